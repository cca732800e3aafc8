// How the page answers good play: words of praise, the cat's hop, and coins for the saving pot.
#include "client/core/services.h"
#include "economy/inventory/misc_config.h"
#include "economy/pot/saving_pot_service.h"
#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/tween/tween.h"
#include "framework/common/timer.h"
#include "framework/common/utils.h"
#include "framework/text/localized_util.h"
#include "framework/ui/dialogs/common_tip.h"
#include "framework/ui/stack/ui_mod.h"
#include "match3/board/board_asset_path.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/page/game_board.h"

namespace match3 {

namespace {

// Serves twice: as the life of a praise text, and as the time in which ShowInspiringText starts no
// second one.
constexpr float PraiseTime = 1.5f;
constexpr float TextRise = 1.4f, TextSink = 0.3f;
constexpr int MostCoins = 5;
constexpr float CoinFlightFactor = 2.5f, CoinFlightTime = 1;

void FillPot(int coins, Object* pot) {
    // The money is added before the pot is looked at, because the page and its pot may be gone by
    // the time the coins land.
    client::Services::SavingPot->AddMoney(coins * economy::MiscConfig::CombineReward);
    if (!pot) return;
    // Two combos can land close together. From() grows the pot from 1.1 back to its current scale,
    // so a pulse cut off halfway must be reset to 1 first, or the pot would settle at the wrong
    // size.
    tween::KillAll(pot);
    pot->SetLocalScale(1);
    tween::Scale(pot, 1.1f, 0.2f).From();
}

}  // namespace

void GameBoard::DoCatTween(const std::string& trigger) {
    catHeadAnimator->SetTrigger(trigger);
}

// A dropTime of 3 gives Great, 4 gives Amazing, and any other value Excellent. The sound plays on
// each call, but the words are skipped while an earlier popup is running.
void GameBoard::ShowInspiringText(int dropTime) {
    SpecialTextType textType = SpecialTextType::Excellent;
    if (dropTime == 3) {
        textType = SpecialTextType::Great;
        GameAudioController::greatAudio();
    } else if (dropTime == 4) {
        textType = SpecialTextType::Amazing;
        GameAudioController::amazingAudio();
    } else {
        GameAudioController::exellentAudio();
    }
    if (!inspiringPopup.IsRunning()) inspiringPopup = Start(Praise(textType));
}

Routine GameBoard::Praise(SpecialTextType textType) {
    ShowSpecialTextByType(textType);
    // Nothing follows the wait; it keeps the routine alive so that IsRunning stays true while the
    // text is up.
    co_await Seconds(PraiseTime);
}

void GameBoard::ShowSpecialTextByType(SpecialTextType textType) {
    DoCatTween(Jump);
    Object* text = Instantiate(BoardAssetPath::GetSpecialTextPath(textType), GetObject());
    text->SetPosition(specialTextPos->Position());
    // The text climbs 1.4 above its anchor and sinks back 0.3, so it rests 1.1 above it.
    const float top = text->Position().y + TextRise;
    Sequence(text)
        .AppendInterval(0.2f)
        .Append(tween::MoveY(text, top, 0.3f).SetEase(Ease::Linear))
        .Append(tween::MoveY(text, top - TextSink, 0.2f));
    // The tweens end after 0.7 seconds, which leaves 0.8 for the text to stand still and be read.
    text->Destroy(PraiseTime);
}

void GameBoard::ShowTip(std::string_view textKey) {
    CommonTip::Show(LocalizedUtil::T(textKey));
}

void GameBoard::CombineReward(Vec2 position, int groups) {
    if (!savingPot->IsActiveSelf()) return;
    // The cap limits the pay as well as the picture: 8 groups fly 5 coins and bank 5 times
    // CombineReward.
    const int coins = std::min(groups, MostCoins);
    for (int i = 0; i < coins; ++i) {
        // The coins hang on ModPlot's object and are moved by the Timer, so they don't depend on
        // the page staying open.
        Object* coin = Instantiate("UI/Coin", ModPlot::Ins()->GetObject());
        coin->SetPosition(position);
        Timer::RunRoutine(Utils::MoveToTarget(coin, savingPot->Position(), CoinFlightFactor));
    }
    // The coins are earned even if the player leaves while they fly.
    Timer::Schedule([coins, pot = savingPot] { FillPot(coins, pot); }, CoinFlightTime);
}

}  // namespace match3
