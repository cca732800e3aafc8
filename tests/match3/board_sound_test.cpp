/*
 * Checks that a burst of board sounds plays once, that sounds play again after a pause, and that
 * the effects player's volume bears on them.
 */
#include "app/game.h"
#include "framework/audio/audio_manager.h"
#include "match3/effects/game_audio_controller.h"
#include "support/stage_fixture.h"

namespace match3 {
namespace {

using BoardSound = support::StageFixture;

TEST_F(BoardSound, IsThrottledAndFollowsTheEffectsChannel) {
    app::RegisterTypes();
    Instantiate("Board/Sounds");
    int played = 0;
    GameAudioController::Ins()->efxSource->played.Add(Unowned(), [&](const AudioClip&) { ++played; });

    for (int i = 0; i < 20; ++i) GameAudioController::RockCandyExplodeAudio();
    GameAudioController::ThunderGenerateAudio();
    EXPECT_EQ(played, 1);

    RunFor(0.35f);
    // Thunder straight after the rock candy above was silent, but rock candy straight after
    // thunder is heard, so the count goes from 1 to 3.
    GameAudioController::ThunderGenerateAudio();
    GameAudioController::RockCandyExplodeAudio();
    EXPECT_EQ(played, 3);

    AudioManager::Ins()->sfxPlayer->SetVol(0.5f);
    GameAudioController::SwapAudio();
    EXPECT_EQ(played, 3);
}

}  // namespace
}  // namespace match3
