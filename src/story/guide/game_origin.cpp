/*
 * Fades out one part of the letter when it is clicked and then ends the guide step through the
 * HideGuideByClick on the same object. The envelope's click fades only the letter, while the
 * page's click fades the whole object. Nothing clears isLeaving, so an instance leaves only once.
 */
#include "story/guide/game_origin.h"

#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "framework/ui/motion/typing.h"
#include "story/guide/hide_guide_by_click.h"
#include "story/views/story_background.h"

namespace story {

using namespace framework;

namespace {

constexpr float EnvelopeFadeTime = 0.5f, PageFadeTime = 1;

}  // namespace

void GameOrigin::Describe(Type<GameOrigin>& type) {
    type.Field("letter", &GameOrigin::letter);
    type.Handler("OnLetterClick", &GameOrigin::OnLetterClick);
    type.Handler("OnLetterOpenClick", &GameOrigin::OnLetterOpenClick);
}

void GameOrigin::OnLetterClick() {
    if (!isLeaving) Start(FadeAndClose(letter, EnvelopeFadeTime));
}

void GameOrigin::OnLetterOpenClick() {
    if (isLeaving) return;
    const Tween& typing = letter->GetObject()->GetInChildren<AutoDoText>()->TextTw();
    // The first click during the typing only completes the text; it takes another to leave the
    // page.
    if (typing.IsActive()) return typing.Complete();

    StoryBackground::Ins().ShowBackground(nullptr, {});
    Start(FadeAndClose(GetObject()->GetOrAdd<AlphaGroup>(), PageFadeTime));
}

Routine GameOrigin::FadeAndClose(AlphaGroup* what, float seconds) {
    // Set before the wait, so that further clicks during the fade cannot end the step twice.
    isLeaving = true;
    co_await tween::Fade(what, 0, seconds);
    GetObject()->Get<HideGuideByClick>()->OnClick();
}

}  // namespace story
