// A hit on a piece. It comes in three steps: the mark at once; the count, the neighbours and the blast when the piece
// begins to shrink at the next update; and whatever takes its place when it has gone.
#include "engine/animation/effect_pool.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"
#include "match3/board/configure.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/level/player_record.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

void PlayBirthSound(ItemType special) {
    if (kind::IsRainbow(special)) {
        GameAudioController::RainbowAudio();
    } else if (kind::IsColRowBreaker(special)) {
        GameAudioController::ColRowBreakerAudio();
    } else {
        GameAudioController::BombBreakerAudio();
    }
}

}  // namespace

void Item::Destroy(bool forced, bool floorInSwap) {
    // Force overrides the piece's kind, but not the mark: a piece already hit ignores forced hits
    // too.
    if (destroying || (!forced && !Destroyable())) return;
    destroying = true;

    if (node->IsCovered()) {
        // The cover takes the hit and the piece stays. Under both a cage and ice the cage goes
        // first, and the mark is held for DestroyTime so that overlapping blasts count once.
        node->cage ? node->CageExplode() : node->FreezeExplode();
        Start(ResetDestroying());
        return;
    }

    if (floorInSwap) node->GrassGenerate();
    // Flag and counter move together: Remove lowers the counter just when the flag is set.
    shrinking = true;
    ++board->destroyingItems;
    if (kind::IsPollution(type)) board->isPollutionExploreThisTime = true;
    SetAnimated(false);
    tween::Scale(GetObject(), 0.0f, Configure::DestroyTime)
        .SetEase(Ease::Linear)
        .OnStart(this, [this] { OnStartDestroy(); })
        .OnComplete(this, [this] { OnCompleteDestroy(); });
}

// Only the hit that set the mark starts this, so it can never clear the mark of another.
Routine Item::ResetDestroying() {
    co_await Seconds(Configure::DestroyTime);
    destroying = false;
}

void Item::OnStartDestroy() {
    node->WaffleExplode();
    board->CollectItem(*this);
    DestroyNeighborSpecialItem();
    if (kind::IsBreaker(type)) {
        Blast();
    } else {
        Explode();
    }
}

void Item::DestroyNeighborSpecialItem() {
    // A piece of another kind passes no hit on, and neither does any piece during
    // PreWinAutoPlaying.
    if (!(kind::IsBiscuit(type) || kind::IsPest(type)) || board->state == GameState::PreWinAutoPlaying) return;
    for (Node* neighbor : {node->TopNeighbor(), node->RightNeighbor(), node->BottomNeighbor(), node->LeftNeighbor()}) {
        if (!neighbor) continue;
        if (neighbor->freeze) {
            // Ice is struck in place of the piece under it, which gets no mark from this.
            neighbor->FreezeExplode();
        } else if (neighbor->item && kind::IsHitByNeighbor(neighbor->item->type, color)) {
            // The hit is not forced, so a neighbour that Destroyable refuses stays, and grass does
            // not spread this way.
            neighbor->item->Destroy(false, false);
        }
    }
}

void Item::Explode() {
    if (kind::IsCookie(type)) {
        GameAudioController::CookieCrushAudio();
        ShowCrumbs();
    } else if (kind::IsGingerbread(type)) {
        GameAudioController::GingerbreadExplodeAudio();
        ShowCrumbs();
    } else if (kind::IsRockCandy(type)) {
        GameAudioController::RockCandyExplodeAudio();
        ShowCrumbs();
    } else if (kind::IsMarshmallow(type) || kind::IsPollution(type)) {
        GameAudioController::MarshmallowExplodeAudio();
        EffectPool::Spawn(BoardAssetPath::MarshmallowExplosion(), Position());
    } else if (kind::IsChocolate(type)) {
        GameAudioController::ChocolateExplodeAudio();
        EffectPool::Spawn(BoardAssetPath::ChocolateExplosion(), Position());
    } else if (kind::IsRainbow(type)) {
        GameAudioController::RainbowExplodeAudio();
        EffectPool::Spawn(BoardAssetPath::RainbowExplosion(), Position());
    } else if (kind::IsCollectible(type)) {
        GameAudioController::CollectibleExplodeAudio();
    }
}

void Item::OnCompleteDestroy() {
    // The successor goes onto the cell while this piece still holds its node and type, and before
    // Remove lowers the count that the board waits on.
    LeaveCell();
    if (kind::IsCookie(type)) player::CountClearedCookie(color);
    if (player::HasEnergyBall(board->levelLoader.Level)) board->Host().AddEnergyToBall();
    Remove();
}

void Item::LeaveCell() {
    // A special earned by a match wins over what the piece's own kind would leave.
    if (next != ItemType::None) {
        PlayBirthSound(next);
        node->GenerateItem(next);
    } else if (kind::IsChocolate(type)) {
        // Chocolate 3 leaves chocolate 2: one hit takes off one layer.
        node->InstantiateItem(kind::Chocolate(kind::Chocolate.NumberOf(type) - 1));
    } else if (type == ItemType::MagicBox3) {
        board->AddToMagicBoxList(*this);
        // The box puts a new one of its own type back, so a hit does not clear its cell.
        node->InstantiateItem(type);
    } else if (type == ItemType::Add5Moves) {
        // The board gets the cell and not the piece, which is about to go.
        board->AddMovesItemDestroy(*node);
    }
}

}  // namespace match3
