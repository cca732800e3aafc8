// Hits that are dealt across the board over a time.
#include "engine/animation/effect_pool.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

// Deals hits one by one, all together after a fuse, or column by column. The Board methods choose
// the pieces and pass a routine to RunSweep, which locks swapping, counts the sweep while it runs
// and then calls FindMatches.
constexpr float SweepInterval = 0.08f, FuseSeconds = 0.4f;

void Zap(Item& piece, bool grass) {
    EffectPool::Spawn(BoardAssetPath::RainbowExplosion(), piece.Position());
    piece.Destroy(false, grass);
}

Routine StartDestroySameColorList(Items pieces, bool grass) {
    for (const Ref<Item>& piece : pieces) {
        // The list was fixed at the start, so a piece may have gone or been hit since. Skipping it
        // costs no time: with three of ten gone, the sweep takes 7 × 0.08 = 0.56 s.
        if (!piece || piece->destroying) continue;
        Zap(*piece, grass);
        co_await Seconds(SweepInterval);
    }
}

Routine StartDestroyChangingList(Items pieces, bool grass) {
    co_await Seconds(FuseSeconds);
    for (Item* piece : pieces) {
        if (piece) piece->Destroy(false, grass);
    }
}

Routine DestroyWholeBoard(Ref<Board> board, bool grass) {
    for (int column = 0; column < board->levelLoader.Column; ++column) {
        for (Item* piece : board->ColumnItems(column)) {
            if (piece->Destroyable()) Zap(*piece, grass);
        }
        co_await Seconds(SweepInterval);
    }
}

}  // namespace

// Several can run at once. The first to end starts the turn, which lets nothing fall until the last has.
Routine Board::RunSweep(Routine sweep) {
    lockSwap = true;
    ++runningSweeps;
    co_await sweep;
    // Counted down before FindMatches, so that the last sweep's call finds none running.
    --runningSweeps;
    FindMatches();
}

void Board::DestroySameColorList(int color, bool grass) {
    Items pieces = GetListItems();
    std::erase_if(pieces, [&](const Item* piece) { return piece->color != color; });
    Start(RunSweep(StartDestroySameColorList(std::move(pieces), grass)));
}

void Board::DestroyChangingList(Items changed, bool grass) {
    Start(RunSweep(StartDestroyChangingList(std::move(changed), grass)));
}

void Board::DoubleRainbowDestroy(bool grass) {
    Start(RunSweep(DestroyWholeBoard(this, grass)));
}

}  // namespace match3
