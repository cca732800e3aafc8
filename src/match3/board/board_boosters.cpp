// The boosters that are used on a piece or chosen before the level, and the gifts of five moves.
#include "economy/inventory/item.h"
#include "engine/animation/effect_pool.h"
#include "engine/assets/template.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"
#include "match3/board/configure.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/level/player_record.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

// A booster's effect winds up for this long before it strikes.
constexpr float WindUpSeconds = 0.5f;
constexpr float StrikePause = 0.3f, LinePause = 0.2f;
constexpr float EffectTilt = -80;
constexpr Vec2 HammerOffset{0.5f, -0.7f};
// Line effects start at a fixed place on one axis and take the other from the piece: a column
// effect its x, a row effect its y.
constexpr float ColumnEffectStart = -7, RowEffectStart = -5.5f;
constexpr float StartPropDelay = 0.2f, FiveMovesSeconds = 0.8f;

void ShowTilted(std::string_view effectPath, Vec2 position) {
    // Without an effect the tilt is skipped and the booster strikes all the same.
    if (Object* effect = EffectPool::Spawn(effectPath, position)) effect->SetLocalAngle(EffectTilt);
}

Routine DestroyingBoxBooster(Ref<Item> piece) {
    ShowTilted(BoardAssetPath::BoxPropEffect(), piece->Position());
    co_await Seconds(WindUpSeconds);
    // The position is read again, because the wind-up lies between the two effects. Colour 1 is
    // blue, whatever the piece's own colour.
    ShowTilted(BoardAssetPath::BreakerExplosion(1), piece->Position());
    piece->BombBreakerDestroy();
    // The routine outlasts its hit, so it ends 0.5 + 0.3 = 0.8 seconds after it began.
    co_await Seconds(StrikePause);
}

Routine DestroySingleBooster(Ref<Item> piece) {
    ShowTilted(BoardAssetPath::HammerEffect(), piece->Position() + HammerOffset);
    co_await Seconds(WindUpSeconds);
    GameAudioController::SingleBoosterAudio();
    piece->Destroy(false, false);
    co_await Seconds(StrikePause);
}

Routine DestroyColumnBooster(Ref<Item> piece) {
    GameAudioController::ColumnBoosterAudio();
    EffectPool::Spawn(BoardAssetPath::ColumnPropEffect(), {piece->Position().x, ColumnEffectStart});
    co_await Seconds(WindUpSeconds);
    piece->ColumnDestroy();
    co_await Seconds(LinePause);
}

Routine DestroyRowBooster(Ref<Item> piece) {
    GameAudioController::RowBoosterAudio();
    EffectPool::Spawn(BoardAssetPath::RowPropEffect(), {RowEffectStart, piece->Position().y});
    co_await Seconds(WindUpSeconds);
    piece->RowDestroy();
    co_await Seconds(LinePause);
}

Routine BoosterRoutine(BoosterType booster, Item& piece) {
    // Only picks the routine and hands it back for the caller to start; None gives an empty one.
    switch (booster) {
        case BoosterType::BoxBreaker: return DestroyingBoxBooster(&piece);
        case BoosterType::SingleBreaker: return DestroySingleBooster(&piece);
        case BoosterType::ColumnBreaker: return DestroyColumnBooster(&piece);
        case BoosterType::RowBreaker: return DestroyRowBooster(&piece);
        case BoosterType::None: break;
    }
    return {};
}

// None for the booster that changes no cookie.
ItemType StartPropPiece(economy::ItemType prop, ItemType cookie) {
    // Breakers are made from the cookie's own kind, while the rainbow piece is the same for every
    // cookie.
    switch (prop) {
        case economy::ItemType::ClearCross: return kind::GetXBreaker(cookie);
        case economy::ItemType::Rainbow: return ItemType::CookieRainbow;
        case economy::ItemType::Bomb: return kind::GetBombBreaker(cookie);
        default: return ItemType::None;
    }
}

}  // namespace

void Board::DestroyBoosterItems(Item& boosterItem) {
    host->HideHelp();
    // A piece that cannot be destroyed leaves the booster chosen and unspent, so the player can
    // pick another; the help is hidden either way.
    if (!boosterItem.Destroyable()) return;
    Start(RunSweep(BoosterRoutine(booster, boosterItem)));
    player::SpendBooster(booster);
    host->HidePropMask();
    // Cleared last, because both the choice of routine and the spending read it.
    booster = BoosterType::None;
}

void Board::SetStartProps() {
    if (!startProps.empty()) Start(ChangeItemByStartProp());
}

Routine Board::ChangeItemByStartProp() {
    // Stays set through both waits and the loop, until the last prop has been dealt with.
    startPropsPending = true;
    co_await Seconds(StartPropDelay);
    // A tutorial's last step can end in the middle of a turn.
    while (lockSwap) co_await NextFrame();

    // Gathered after the waits, so that the list shows the board as it is now and not as it was
    // before a turn.
    Items cookies = ItemsOfKind(kind::IsCookie);
    // The exchange empties the member, so a later SetStartProps starts nothing. If the cookies run
    // out, the remaining props are neither applied nor spent.
    for (const StartProp& prop : std::exchange(startProps, {})) {
        if (cookies.empty()) break;
        const auto drawn = cookies.begin() + Random::Range(0, static_cast<int>(cookies.size()));
        if (const ItemType special = StartPropPiece(prop.type, (*drawn)->type); special != ItemType::None) {
            const Item& made = *(*drawn)->node->ChangeNodeItemToTargetType(special);
            EffectPool::Spawn(BoardAssetPath::RainbowExplosion(), made.Position());
        } else {
            Add5MovesByStartProp();
        }
        player::SpendStartProp(prop);
        // A drawn cookie leaves the list, so two props cannot fall on the same one. This holds for
        // the gift of moves too, which changes no cookie.
        cookies.erase(drawn);
    }
    startPropsPending = false;
}

void Board::RevivalByAddMoves() {
    // Play is open again at once, but the moves arrive only when the gift lands, 0.2 + 0.8 = 1
    // second later.
    state = GameState::WaitingUserSwap;
    Add5MovesByStartProp();
}

void Board::Add5MovesByStartProp() {
    Add_5Moves({}, StartPropDelay);
}

void Board::AddMovesItemDestroy(const Node& itemNode) {
    // Starts from the cell itself and without a delay, unlike the gift from a prop or a revival.
    Add_5Moves(itemNode.Position(), 0);
}

void Board::Add_5Moves(Vec2 startPos, float delay) {
    // Raised here and lowered on landing. In between, moveLeft does not hold the new moves yet,
    // and this counter is the sign that they are coming.
    ++flyingMoves;
    const Ref<Object> gift = Instantiate(BoardAssetPath::FiveMoves(), GetObject());
    gift->SetPosition(startPos);
    tween::Move(gift, host->MovesPosition(), FiveMovesSeconds).SetDelay(delay).OnComplete(this, [this, gift] {
        gift->Destroy();
        --flyingMoves;
        // The board's own count and the host's display are raised separately, so both must get the
        // same number.
        moveLeft += Configure::PlusMoves;
        host->ShowSpecialTextByType(SpecialTextType::Plus5Moves);
        host->SetAddMoves(Configure::PlusMoves);
    });
}

}  // namespace match3
