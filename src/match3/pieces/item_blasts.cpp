// What the breakers clear, and how it looks.
#include "engine/animation/effect_pool.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/effects/game_main_camera.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

// A stripe's template stands upright.
constexpr float Upright = 0, Level = 90, Diagonal = 45;

}  // namespace

// Runs when the breaker starts to shrink, so a swap has set `effect` by then. A breaker hit in the
// ordinary way still has Normal and fires by its type.
void Item::Blast() {
    switch (effect) {
        case BreakerEffect::Normal:
            if (kind::IsColumnBreaker(type)) ColumnBreakerExplosion();
            if (kind::IsRowBreaker(type)) RowBreakerExplosion();
            if (kind::IsBombBreaker(type)) BombBreakerExplosion();
            if (kind::IsXBreaker(type)) XBreakerExplosion();
            break;
        case BreakerEffect::BigRowBreaker: BigRowBreakerExplosion(); break;
        case BreakerEffect::BigColumnBreaker: BigColumnBreakerExplosion(); break;
        case BreakerEffect::Cross: CrossBreakerExplosion(); break;
        case BreakerEffect::CrossXBreaker:
            // Pieces where the two shapes overlap are hit twice in this call, and the mark from
            // the first hit makes Destroy ignore the second.
            CrossBreakerExplosion();
            XBreakerExplosion();
            break;
        case BreakerEffect::BombXBreaker:
            BombBreakerExplosion();
            XBreakerExplosion();
            break;
        // The partner in a cross goes without a blast: the dragged piece fires for both.
        case BreakerEffect::None: break;
    }
}

// Hits the area in one pass, while breakers caught in it wait for their own shrinking to start, so
// a chain spreads from update to update instead of recursing. The list may not hold nulls.
void Item::HitArea(const Items& area) {
    // Grass under this piece spreads to the cells that it hits, except where a cover takes the
    // blow.
    const bool grass = NeedGenerateFloor();
    for (Item* piece : area) {
        // Destroying a rainbow clears no colour by itself, so that has to be started here.
        if (kind::IsRainbow(piece->type) && Movable())
            board->DestroySameColorList(board->levelLoader.RandomColor(), grass);
        piece->Destroy(false, grass);
    }
}

void Item::ColumnDestroy(int column) {
    HitArea(board->ColumnItems(column == OwnLine ? node->column : column));
}

void Item::RowDestroy(int row) {
    HitArea(board->RowItems(row == OwnLine ? node->row : row));
}

void Item::BombBreakerDestroy() {
    HitArea(board->ItemAround(*node));
    // The camera can be absent, and then the blast goes without the shake.
    if (GameMainCamera* camera = GameMainCamera::Ins()) camera->Shake();
}

void Item::ShowStripes(const std::string& path, std::initializer_list<float> angles) const {
    EffectPool::Spawn(BoardAssetPath::ColRowBreaker(color), Position());
    for (const float angle : angles) {
        // Spawn may give nothing, in which case the hits still stand and just this stripe is
        // missing.
        if (Object* stripe = EffectPool::Spawn(path, Position())) stripe->SetLocalAngle(angle);
    }
}

void Item::ColumnBreakerExplosion() {
    GameAudioController::ColRowBreakerExplodeAudio();
    ColumnDestroy();
    ShowStripes(BoardAssetPath::ColumnBreakerAnimation(color), {Upright});
}

void Item::RowBreakerExplosion() {
    GameAudioController::ColRowBreakerExplodeAudio();
    RowDestroy();
    ShowStripes(BoardAssetPath::ColumnBreakerAnimation(color), {Level});
}

void Item::BombBreakerExplosion() {
    GameAudioController::BombExplodeAudio();
    BombBreakerDestroy();
    EffectPool::Spawn(BoardAssetPath::BreakerExplosion(color), Position());
}

void Item::XBreakerExplosion() {
    GameAudioController::ColRowBreakerExplodeAudio();
    HitArea(board->XCrossItems(*node));
    ShowStripes(BoardAssetPath::ColumnBreakerAnimation(color), {Diagonal, -Diagonal});
}

void Item::BigColumnBreakerExplosion() {
    GameAudioController::ColRowBreakerExplodeAudio();
    // From column 4 this clears columns 3, 4 and 5.
    for (const int beside : {-1, 0, 1}) ColumnDestroy(node->column + beside);
    ShowStripes(BoardAssetPath::BigColumnBreakerAnimation(color), {Upright});
}

void Item::BigRowBreakerExplosion() {
    GameAudioController::ColRowBreakerExplodeAudio();
    for (const int beside : {-1, 0, 1}) RowDestroy(node->row + beside);
    ShowStripes(BoardAssetPath::BigColumnBreakerAnimation(color), {Level});
}

void Item::CrossBreakerExplosion() {
    GameAudioController::ColRowBreakerExplodeAudio();
    ColumnDestroy();
    // Row and column cross at this piece, which is already marked and so is not hit again.
    RowDestroy();
    ShowStripes(BoardAssetPath::ColumnBreakerAnimation(color), {Upright, Level});
}

}  // namespace match3
