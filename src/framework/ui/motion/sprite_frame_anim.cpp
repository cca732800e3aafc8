/*
 * Derives the picture from the time played instead of counting updates, so a slow frame skips
 * pictures and the book keeps its pace. OnStart or Play sets it going, OnUpdate advances the time,
 * and Show swaps the sprite.
 */
#include "framework/ui/motion/sprite_frame_anim.h"

#include "engine/assets/type.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace framework {

void SpriteFrameAnim::Describe(Type<SpriteFrameAnim>& type) {
    type.Field("sprites", &SpriteFrameAnim::sprites);
    type.Field("duration", &SpriteFrameAnim::duration);
    type.Field("coldTime", &SpriteFrameAnim::coldTime);
    type.Field("isLoop", &SpriteFrameAnim::isLoop);
    type.Field("playOnLoad", &SpriteFrameAnim::playOnLoad);
    type.Field("setNativeSize", &SpriteFrameAnim::setNativeSize);
    type.Field("playOnEnable", &SpriteFrameAnim::playOnEnable);
    type.Handler("PlayLoop", &SpriteFrameAnim::PlayLoop);
    type.Handler("PlayOnce", &SpriteFrameAnim::PlayOnce);
}

void SpriteFrameAnim::OnStart() {
    // Play refuses a book with playOnLoad, so this is the one place that starts it.
    if (playOnLoad && !sprites.empty()) isPlaying = true;
}

void SpriteFrameAnim::OnEnable() {
    if (playOnEnable) Play(isLoop);
}

void SpriteFrameAnim::Play(bool loop) {
    if (playOnLoad || sprites.empty()) return;
    playedTime = 0;
    // The choice stays: with playOnEnable, the next enabling plays the same way again.
    isLoop = loop;
    isPlaying = true;
}

void SpriteFrameAnim::OnUpdate() {
    if (!isPlaying) return;
    if (restLeft > 0) {
        restLeft -= Time::Delta();
        return;
    }
    playedTime += Time::Delta();
    // With 0.1 seconds a frame, 0.25 seconds played gives index 2.
    const int index = Truncate(playedTime / duration);
    if (index < std::ssize(sprites)) return Show(index);

    // A loop returns to the first picture and rests on it for coldTime, while a single run stops
    // on the last one.
    playedTime = 0;
    isPlaying = isLoop;
    if (isLoop) restLeft = coldTime;
    Show(isLoop ? 0 : static_cast<int>(sprites.size()) - 1);
}

void SpriteFrameAnim::Show(int index) {
    // The index starts at -1, so the first picture always gets through; a repeated index leaves
    // the components alone.
    if (std::exchange(shownIndex, index) == index) return;
    if (auto* renderer = GetObject()->Get<SpriteRenderer>()) renderer->sprite = sprites.at(index);
    if (auto* image = GetObject()->Get<Image>()) {
        image->sprite = sprites.at(index);
        if (setNativeSize) image->SetNativeSize();
    }
}

}  // namespace framework
