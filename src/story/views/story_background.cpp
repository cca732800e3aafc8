/*
 * Shows full-screen pictures behind the story and removes them through a white fade.
 * ShowBackground starts any sound, keeps the old picture underneath and lets FadeIn bring up the
 * new one before continuing. HideBackGround goes through FadeThroughWhite, which also returns the
 * controls and undoes a music change by way of onHideBg.
 */
#include "story/views/story_background.h"

#include "engine/assets/template.h"
#include "engine/assets/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/resources/resources.h"
#include "framework/ui/stack/ui_mod.h"
#include "home/room/room_manager.h"
#include "story/home_screen/main_board.h"
#include "story/plot/plot_actions.h"

namespace story {

using namespace framework;

namespace {

constexpr int LanePicture = 1, DoorPicture = 2;
constexpr int LaneMusic = 5;
constexpr float DoorSoundTime = 2, FadeInTime = 0.5f, WhiteFadeTime = 0.8f;

}  // namespace

void StoryBackground::Describe(Type<StoryBackground>& type) {
    type.Field("background", &StoryBackground::background);
    type.Field("previous", &StoryBackground::previous);
    type.Field("emptyWhite", &StoryBackground::emptyWhite);
}

StoryBackground& StoryBackground::Ins() {
    static Ref<StoryBackground> instance;
    if (!instance) instance = Instantiate("Plot/Background", ModPlot::Ins()->GetObject())->Get<StoryBackground>();
    return *instance;
}

bool StoryBackground::IsShown() const {
    return background->GetObject()->IsActiveSelf();
}

void StoryBackground::ShowBackground(const BackgroundAction* step, Action next) {
    MainBoard::SlideControls(false, 0);
    const float wait = OnShowBg(step);
    previous->sprite = background->sprite;
    // IsShown has to be asked before FadeIn activates the background; on a first showing there is
    // no old picture to keep underneath.
    previous->GetObject()->SetActive(IsShown());
    if (step) background->sprite = UResources::Load<Sprite>(fmt::format("Background/Background_{}", step->Background));
    Start(FadeIn(wait, std::move(next)));
}

float StoryBackground::OnShowBg(const BackgroundAction* step) {
    // The door holds the story for 2 seconds after the 0.5 second fade, so the next step comes at
    // 2.5.
    if (step && step->Background == DoorPicture) {
        AudioManager::Ins()->PlaySfx("Audio/OpenDoor1");
        return DoorSoundTime;
    }
    if (step && step->Background == LanePicture) {
        AudioManager::Ins()->PlayMusic(LaneMusic);
        // Kept until the background is hidden, even if other pictures follow this one in between.
        onHideBg = [] { home::RoomManager::Ins()->PlayMusic(); };
    }
    return 0;
}

Routine StoryBackground::FadeIn(float wait, Action next) {
    tween::KillAll(background);
    // Made clear before it is activated, so that the new picture doesn't flash up at full
    // strength.
    background->color.a = 0;
    background->GetObject()->SetActive(true);
    co_await tween::Fade(background, 1, FadeInTime).SetEase(Ease::OutCubic);
    previous->GetObject()->SetActive(false);
    if (wait > 0) co_await Seconds(wait);
    if (next) next();
}

void StoryBackground::HideBackGround(Action coverDone, Action onDone) {
    MainBoard::SlideControls(false);
    Start(FadeThroughWhite(std::move(coverDone), std::move(onDone)));
}

Routine StoryBackground::FadeThroughWhite(Action coverDone, Action onDone) {
    emptyWhite->GetObject()->SetActive(true);
    co_await tween::Fade(emptyWhite, 1, WhiteFadeTime);
    // The picture goes while white covers it, and coverDone can change the room unseen before the
    // white clears.
    background->GetObject()->SetActive(false);
    if (coverDone) coverDone();
    co_await tween::Fade(emptyWhite, 0, WhiteFadeTime);
    emptyWhite->GetObject()->SetActive(false);

    MainBoard::SlideControls(true);
    // Emptied as it is taken, so a later hide without the lane picture leaves the music alone.
    if (const Action handBack = std::exchange(onHideBg, {})) handBack();
    if (onDone) onDone();
}

}  // namespace story
