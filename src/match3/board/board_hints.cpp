// Hints for an idle player, and the two reshuffles: when no move is left, and on request.
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "match3/board/board.h"
#include "match3/board/configure.h"
#include "match3/board/hint_search.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

// Counts idle time until a hint is due, then animates the pieces of a possible move, or reshuffles
// the cookies when none is found. ShowHint and RegenerateUntilMove fill hintItems, and HideHint
// empties it. Both reshuffles set lockSwap and leave WaitingUserSwap, which holds the idle count
// at zero, and they replace cookies only while these are out of sight.
constexpr int RegenerateTries = 4;
constexpr float AnnounceSeconds = 1.5f, SlideSeconds = 0.5f, SlidePause = 0.6f;

// A refresh: the pieces spin away, then rain down one after another and fly to their cells.
constexpr float VanishSeconds = 0.3f, VanishPause = 0.4f;
constexpr float RainInterval = 0.02f, RainSeconds = 1, ReturnSeconds = 0.5f;
constexpr float RainHalfWidth = 4, RainLowestStart = 4, RainHighestStart = 5, RainEnd = -6, RainScale = 1.5f;

void Vanish(Item& piece) {
    piece.Settle();
    piece.SetAnimated(false);
    tween::Scale(piece.GetObject(), 0.0f, VanishSeconds);
    tween::Rotate(piece.GetObject(), 360, VanishSeconds);
}

// Scale 0 hides the piece until its delay is over. Settling it and stopping its animation happen
// here again because a cookie replaced since Vanish is a new piece. The closing local move to zero
// returns it to its parent's origin.
void RainDown(Item& piece, float delay) {
    Object* const object = piece.GetObject();
    const auto across = [] { return Random::Range(-RainHalfWidth, RainHalfWidth); };
    piece.Settle();
    piece.SetAnimated(false);
    object->SetLocalScale(0);
    object->SetPosition({across(), Random::Range(RainLowestStart, RainHighestStart)});
    Sequence(object)
        .AppendInterval(delay)
        .AppendCallback([object] { object->SetLocalScale(1); })
        .Append(tween::Move(object, {across(), RainEnd}, RainSeconds).SetEase(Ease::Linear))
        .Join(tween::Scale(object, RainScale, RainSeconds))
        .Append(tween::LocalMove(object, {}, ReturnSeconds))
        .Join(tween::Scale(object, 1.0f, ReturnSeconds));
}

}  // namespace

Routine Board::CheckHint() {
    // The continue below still passes through this co_await, so each pass takes a frame.
    for (float idle = 0;; co_await NextFrame()) {
        idle = state == GameState::WaitingUserSwap && !lockSwap ? idle + Time::Delta() : 0;
        if (idle < Configure::HintDelay) continue;
        idle = 0;
        ShowHint();
    }
}

void Board::ShowHint() {
    HideHint();
    if (moveLeft <= 0) return;
    hintItems = GetHintByRainbowItem(*this);
    if (hintItems.empty()) hintItems = GetHintByBreaker(*this);
    if (hintItems.empty()) hintItems = GetHintByColor(*this, hintRandom);
    if (hintItems.empty()) Start(RegenerateUntilMove());
    for (Item* piece : hintItems) piece->DoHintTween();
}

void Board::HideHint() {
    // The list is emptied before the walk, and an entry may be null by now.
    for (Item* piece : std::exchange(hintItems, {})) {
        if (piece) piece->ResetHintTween();
    }
}

Routine Board::RegenerateUntilMove() {
    state = GameState::NoMatchesRegenerating;
    lockSwap = true;
    GameAudioController::PopupNoMatchesAudio();
    host->ShowSpecialTextByType(SpecialTextType::NoMatch);
    co_await Seconds(AnnounceSeconds);
    tween::LocalMoveX(nodesParent, -Camera::View().Size().x, SlideSeconds).SetEase(Ease::OutBack);
    co_await Seconds(SlidePause);

    // hintItems is empty on entry, as ShowHint starts this routine only when its searches fail.
    // The first reshuffle that yields a move ends the loop; after four without one the level is
    // lost, with the board still slid away.
    for (int tries = 0; tries < RegenerateTries && hintItems.empty(); ++tries) {
        NoMoveRegenerate();
        hintItems = GetHintByColor(*this, hintRandom);
    }
    if (hintItems.empty()) {
        host->ShowTip("Level_NoMatchCandy");
        state = GameState::OpeningPopup;
        co_await ShowLoseDialog();
        co_return;
    }

    co_await Seconds(SlidePause);
    for (Item* piece : hintItems) piece->DoHintTween();
    co_await tween::LocalMoveX(nodesParent, 0, SlideSeconds).SetEase(Ease::OutBack);
    state = GameState::WaitingUserSwap;
    FindMatches();
}

void Board::NoMoveRegenerate() {
    for (Item* cookie : ItemsOfKind(kind::IsCookie)) {
        if (cookie->Movable()) cookie->node->ChangeNodeItemToTargetType(ItemType::CookieRandom);
    }
}

void Board::RefreshBoard() {
    HideHint();
    Start(RefreshTween());
}

Routine Board::RefreshTween() {
    lockSwap = true;
    state = GameState::RefreshBoard;
    for (Item* piece : GetListItems()) Vanish(*piece);
    co_await Seconds(VanishPause);

    NoMoveRegenerate();
    // Listed only after the reshuffle, so that it holds the new cookies and not those they
    // replaced.
    const Items pieces = GetListItems();
    float delay = 0;
    for (Item* piece : pieces) RainDown(*piece, std::exchange(delay, delay + RainInterval));
    // Ten pieces start at 0 to 0.18 s and leave delay at 0.2: the wait is 1.7 s, and the last
    // piece is home at 1.68 s.
    co_await Seconds(delay + RainSeconds + ReturnSeconds);

    for (Item* piece : pieces) piece->SetAnimated(true);
    state = GameState::WaitingUserSwap;
    host->OnRefreshEnded();
    FindMatches();
}

}  // namespace match3
