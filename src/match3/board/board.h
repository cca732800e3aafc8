// The match-three board of one level: its cells, moves and targets, and the turns played on it.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/common/singleton.h"
#include "match3/board/board_host.h"
#include "match3/board/node.h"
#include "match3/boosters/booster_type.h"
#include "match3/level/level_loader.h"

namespace match3 {

enum class GameState {
    PreparingLevel,
    WaitingUserSwap,
    PreWinAutoPlaying,
    OpeningPopup,
    NoMatchesRegenerating,
    RefreshBoard,
};

class Board : public Singleton<Board> {
public:
    static void Describe(Type<Board>& type);

    // ---- Building and cells (board.cpp)
    // The host must last as long as the board.
    void Init(LevelLoader level, BoardHost& boardHost, std::vector<StartProp> chosenProps = {});
    BoardHost& Host() const { return *host; }

    static constexpr float NodeSize() { return 0.96f; }
    int NodeOrder(int row, int column) const { return column + row * levelLoader.Column; }
    Vec2 NodeLocalPosition(int row, int column) const;
    // Null outside the grid.
    Node* GetNode(int row, int column) const;
    const std::vector<Ref<Node>>& Nodes() const { return nodes; }

    // Lists of pieces are row by row from the top left.
    Items GetListItems() const;
    Items ItemsOfKind(bool (*isOfKind)(ItemType)) const;
    Items ColumnItems(int column) const;
    Items RowItems(int row) const;
    Items ItemAround(const Node& node) const;
    Items XCrossItems(const Node& node) const;

    // ---- Input (board_input.cpp)
    bool CheckCanOperate() const;
    bool IsPointerOverInterface() const;
    // What the press that begins a move does: the cascade count and the pollution mark start afresh.
    void ResetBoard();

    // ---- Matches (board_matches.cpp)
    // One group for each matched cell, so a line of three comes three times.
    std::vector<Items> GetMatches(FindDirection direction = FindDirection::None, int matches = 3) const;

    // ---- Turns (board_turn.cpp)
    // After the target pop-up: BeginGame for a tutorial, which calls SetGameProp at its end; else OnTargetDialogClose.
    void BeginGame() { state = GameState::WaitingUserSwap; }
    void OnTargetDialogClose();
    void SetGameProp();
    void SpendMove();
    // Starts the turn cycle, unless it is running.
    void FindMatches();
    bool IsLevelCompleted() const;

    // ---- Hints and reshuffles (board_hints.cpp)
    void HideHint();
    void RefreshBoard();

    // ---- Boosters and extra moves (board_boosters.cpp)
    void DestroyBoosterItems(Item& boosterItem);
    void RevivalByAddMoves();
    void AddMovesItemDestroy(const Node& itemNode);

    // ---- Sweeps (board_sweeps.cpp). `grass` spreads grass to the cells that they clear.
    void DestroySameColorList(int color, bool grass);
    void DestroyChangingList(Items changed, bool grass);
    void DoubleRainbowDestroy(bool grass);

    // ---- Targets (board_targets.cpp)
    void CollectItem(const Item& item);
    void CollectCage(const Cage& cage);
    void CollectWaffle(const Waffle& waffle);
    void CollectGrass(const Floor& floor);
    // Flies an icon from a place in the world to a target, which counts it only if `update` is set.
    void GenerateCollectItemByIndex(Vec2 start, Sprite sprite, int index, bool update);

    // ---- Hazards (board_hazards.cpp)
    void AddToMagicBoxList(const Item& magicBox);

    LevelLoader levelLoader;
    GameState state = GameState::PreparingLevel;
    // Set from the start of a move to the end of its turn.
    bool lockSwap = false;
    int moveLeft = 0;
    // What each of the level's targets still needs. It falls at the hit; the page follows when the icon lands.
    std::vector<int> targetLefts;
    BoosterType booster = BoosterType::None;
    // The cascade passes of this turn.
    int dropTime = 0;
    // What the turn waits for: pieces that shrink, pieces that fall, icons that fly.
    int destroyingItems = 0, droppingItems = 0, flyingItems = 0;
    bool isPollutionExploreThisTime = false;
    Items hintItems;

    // Dims all but the pieces.
    Ref<Object> boardMask;
    Ref<Object> nodesParent;

private:
    void GenerateNodes();
    void GenerateBoard();
    void GenerateNoMatches();

    void OnUpdate() override;
    void OnPointerDown();

    void DestroyGroups(const std::vector<Items>& groups);

    Routine DestroyMatches();
    Routine RunHazards();
    Routine ResolveHazard(float seconds);
    Routine ClearBoardMatches();
    Routine WaitForHits();
    Routine WaitForZero(const int& counter);
    Routine CheckWin();
    Routine PreWinAutoPlay();
    void ShowWinPopup();
    Routine ShowRevivalDialog();
    Routine ShowLoseDialog();

    // ---- Gravity (board_gravity.cpp)
    void Drop();
    void SetDropTargets();
    void GenerateNewItems(std::optional<Vec2> above);
    void Move();
    void DropItems();
    std::optional<Vec2> ColumnFirstItemPosition(int column) const;
    ItemType DrawRefill(const Node& node, bool mayBeMarshmallow) const;
    std::vector<ItemType> CheckGenerateCollectible() const;
    bool CheckGenerateMarshmallow() const;

    Routine CheckHint();
    void ShowHint();
    Routine RegenerateUntilMove();
    void NoMoveRegenerate();
    Routine RefreshTween();

    void SetStartProps();
    Routine ChangeItemByStartProp();
    void Add5MovesByStartProp();
    void Add_5Moves(Vec2 startPos, float delay);

    Routine RunSweep(Routine sweep);

    void GenerateCollectibleBoxes();
    bool Collect(TargetType type, int color, const SpriteRenderer& picture);
    int GetCollectTargetIndex(TargetType type, int color);
    int AmountLeft(TargetType type) const;
    bool CollectCollectible();
    Routine CollectItemAnim(Ref<Object> icon, int index, bool update);

    bool MoveGingerbread();
    bool GenerateGingerbread();
    bool DoPestEatAction();
    bool GeneratePest();
    void GeneratePollution();
    void GenerateSomeSameColorCookie();
    Items EdibleItems() const;

    BoardHost* host = nullptr;
    std::vector<Ref<Node>> nodes;
    std::vector<StartProp> startProps;
    Ref<Item> dragged;
    bool isMatching = false, hasRevival = false, startPropsPending = false;
    // Sweeps and boosters that have hits still to deal.
    int runningSweeps = 0;
    // Gifts of five moves on their way to the counter.
    int flyingMoves = 0;
    int skipGingerbreadCount = 0;
    std::vector<Ref<Node>> magicBoxList;
    // Its own, so that idling never changes what falls next.
    RandomSource hintRandom;
};

}  // namespace match3
