/*
 * Turns text drawings into levels and boards back into text, so that a test can state a position
 * before and after a move. DrawLevel builds the loader cell by cell, Lay puts it on a fresh page,
 * and the run methods drive frames until a pass or a turn is over. Picture then writes the board
 * with the same symbols that the drawings use, and LooksLike compares the two. FinishTurn also
 * checks that counters, page and pieces agree once the board is at rest.
 */
#include "match3/board_fixture.h"

#include <fmt/ranges.h>

#include "app/game.h"
#include "match3/level/level_names.h"

namespace match3 {
namespace {

// The order matters in both strings. Colours count from 1, so b is 1, r is 5 and y is 6; fence
// marks become types 1 to 4 in the order written.
constexpr std::string_view ColorLetters = "bgopry", FenceMarks = "^v<>";

std::string Symbol(ItemType type) {
    const int color = kind::ColorOf(type);
    if (kind::IsCollectible(type)) return fmt::format("T{}", color);
    if (kind::IsChocolate(type)) return fmt::format("C{}", kind::Chocolate.NumberOf(type));
    if (kind::IsMagicBox(type)) return fmt::format("B{}", kind::MagicBox.NumberOf(type));
    if (color > 0) {
        const std::string letter(1, ColorLetters[color - 1]);
        if (kind::IsGingerbread(type)) return "G" + letter;
        if (kind::IsRockCandy(type)) return "K" + letter;
        if (kind::IsColRowBreaker(type)) return letter + (kind::IsRowBreaker(type) ? "-" : "|");
        return letter + (kind::IsBombBreaker(type) ? "*" : kind::IsXBreaker(type) ? "x" : "");
    }
    using enum ItemType;
    // A type outside the families above needs an entry here. PieceOf tries the types from 0
    // upwards, and at throws std::out_of_range on the first one that has none, even when a later
    // type would have matched.
    static const std::map<ItemType, std::string> others{
        {None, "_"},        {CookieRandom, "?"},       {CookieRainbow, "@"},
        {Marshmallow, "M"}, {GingerbreadRandom, "G?"}, {RockCandyRandom, "K?"},
        {Pest, "P"},        {Pollution, "%"},          {Add5Moves, "+"}};
    return others.at(type);
}

// Searches for the type that Symbol draws this way, so reading and writing cannot drift apart. If
// two types shared a symbol, the lower one would win.
ItemType PieceOf(std::string_view symbol) {
    for (int i = 0; i < ItemTypeCount; ++i) {
        if (Symbol(ItemType(i)) == symbol) return ItemType(i);
    }
    throw std::invalid_argument(fmt::format("no piece is drawn \"{}\"", symbol));
}

void AddCell(LevelLoader& level, std::string_view cell, int diagonal) {
    // The filler is picked by row plus column, modulo 3. Neighbours in a row or column therefore
    // always differ, and no line of filler can form.
    constexpr std::array Filler{ItemType::Cookie3, ItemType::Cookie4, ItemType::Cookie6};
    // "r-:w2c" splits into the piece "r-" and the layers ":w2c". Without a colon the whole cell is
    // the piece and the layers are empty.
    const std::string_view piece = cell.substr(0, cell.find(':')), layers = cell.substr(piece.size());
    const auto has = [&](char mark) { return layers.find(mark) != layers.npos; };
    // Only the one digit after the mark is read, so "w2" gives 2 and a missing mark gives 0.
    const auto depth = [&](char mark) { return has(mark) ? layers[layers.find(mark) + 1] - '0' : 0; };

    const TileType tile = piece == "#" ? TileType::None : piece == "~" ? TileType::PassThrough : TileType::LightTile;
    level.TileLayerData.push_back(tile);
    // Holes and pass-through cells must be sorted out first, since PieceOf knows no such symbols
    // and would throw.
    level.ItemLayerData.push_back(!IsPlayable(tile) ? ItemType::None
                                  : piece == "."    ? Filler[diagonal % 3]
                                                    : PieceOf(piece));
    level.FloorLayerData.push_back(FloorType(has('g')));
    level.CageLayerData.push_back(CageType(has('c')));
    level.WaffleLayerData.push_back(WaffleType(depth('w')));
    level.FreezeLayerData.push_back(FreezeType(depth('f')));
    const auto fence = std::ranges::find_if(FenceMarks, has);
    level.FenceLayerData.push_back(fence == FenceMarks.end() ? FenceType::None
                                                             : FenceType(fence - FenceMarks.begin() + 1));
}

// Layers are written in the fixed order w, f, c, g, and an expected drawing must keep to it
// because the text is compared as it stands. Fences are left out, so they belong only in the
// drawing that is laid.
std::string CellSymbol(const Node& node) {
    if (node.tile->NoTile()) return node.CanGoThrough() ? "~" : "#";
    std::string layers;
    if (node.waffle) layers += fmt::format("w{}", static_cast<int>(node.waffle->type));
    if (node.freeze) layers += fmt::format("f{}", static_cast<int>(node.freeze->type));
    if (node.cage) layers += 'c';
    if (node.floor) layers += 'g';
    return Symbol(node.item ? node.item->type : ItemType::None) + (layers.empty() ? "" : ":" + layers);
}

// Pieces fall at the very end of a frame, just after this has looked.
struct Watcher : Component {
    void OnLateUpdate() override { look(); }
    Action look;
};

}  // namespace

LevelLoader DrawLevel(std::string_view drawing) {
    LevelLoader level;
    for (const std::string_view row : Split(drawing, '/')) {
        // The column count starts again for each row, so the last row sets the width and all rows
        // must be equally long. In "r g / b ." the dot has row 1 and column 1, which makes it
        // filler 2, yellow.
        level.Column = 0;
        for (const std::string_view cell : Words(row)) AddCell(level, cell, level.Row + level.Column++);
        ++level.Row;
    }
    for (int color = 1; color <= ColorCount; ++color) {
        level.UsingCookies.push_back(kind::Cookie(color));
        level.UsingColors.push_back(color);
        level.CookieWeight.push_back(1);
    }
    level.Level = 1;
    level.Moves = 20;
    level.LevelTargets = {{TargetType::Rainbow, 9999}};
    return level;
}

BoardFixture::BoardFixture() {
    app::RegisterTypes();
}

Board& BoardFixture::Lay(LevelLoader level, std::vector<StartProp> startProps) {
    // The old page is destroyed before the new one is built, so references to an earlier board or
    // its pieces must not be used after this.
    return *page.emplace(std::move(level), std::move(startProps));
}

Board& BoardFixture::Lay(std::string_view drawing, std::vector<LevelTarget> targets) {
    LevelLoader level = DrawLevel(drawing);
    if (!targets.empty()) level.LevelTargets = std::move(targets);
    return Lay(std::move(level));
}

// A watcher redraws the picture late in each frame, so the last one kept is from just before the
// falls that end the loop. The turn must already be locked, or the loop stops after a single
// frame. After 1000 frames it gives up and returns what it has.
std::string BoardFixture::RunFirstPass() {
    std::string picture;
    Object* const watcher = Object::Create("Watcher");
    watcher->Add<Watcher>()->look = [&] { picture = Picture(); };
    const Board& board = TheBoard();
    int frames = 0;
    do {
        RunFrames();
    } while (board.droppingItems == 0 && board.lockSwap && ++frames < 1000);
    // The watcher writes into a local string, so it must be gone before this returns.
    watcher->DestroyNow();
    return picture;
}

void BoardFixture::FinishTurn() {
    page->Settle();
    const Board& board = TheBoard();
    EXPECT_EQ(board.destroyingItems, 0);
    EXPECT_EQ(board.droppingItems, 0);
    EXPECT_EQ(board.flyingItems, 0);
    EXPECT_EQ(page->shownMoves, board.moveLeft);
    EXPECT_EQ(page->shownTargets, board.targetLefts);

    // The last landing may still be shaking.
    RunFor(0.25f);
    if (board.nodesParent->LocalPosition().x != 0) return;
    for (const Node* node : board.Nodes()) {
        const std::vector<Item*> pieces = node->GetObject()->GetAllInChildren<Item>();
        // Looks for stray objects too: a cell with a piece must hold exactly that one child, and
        // an empty cell none.
        ASSERT_EQ(pieces.size(), node->item ? 1u : 0u) << node->OrderOnBoard() << " of " << Picture();
        if (pieces.empty()) {
            EXPECT_FALSE(node->CanGenerateNewItem()) << node->OrderOnBoard() << " of " << Picture();
            continue;
        }
        const Item& piece = *pieces[0];
        const Object& object = *piece.GetObject();
        // A hinted piece may be tilted in its animation, so its angle is not held against it.
        const bool isHinted = std::ranges::count(board.hintItems, &piece, &Ref<Item>::Get) > 0;
        const bool rests = &piece == node->item && piece.node == node && !piece.destroying &&
                           glm::length(object.LocalPosition()) < 0.001f && (object.LocalAngle() == 0 || isHinted) &&
                           object.LocalScale().y > 0.9f && piece.Picture().color.a == 1 && piece.Picture().order == 0;
        EXPECT_TRUE(rests) << node->OrderOnBoard() << " of " << Picture();
    }
}

void BoardFixture::PassTurn() {
    TheBoard().ResetBoard();
    TheBoard().lockSwap = true;
    TheBoard().FindMatches();
    FinishTurn();
}

std::string BoardFixture::Picture() const {
    std::string picture;
    for (const Node* node : TheBoard().Nodes()) {
        // The row break is set at column 0, which relies on the nodes coming row by row.
        if (!picture.empty()) picture += node->column == 0 ? " / " : " ";
        picture += CellSymbol(*node);
    }
    return picture;
}

testing::AssertionResult BoardFixture::LooksLike(std::string_view picture, std::string_view drawing) {
    const auto fits = [](std::string_view seen, std::string_view drawn) {
        // Only the first letter is free. A drawn "." fits "r", and ".:g" fits "r:g", but "." does
        // not fit "r-", because the rest must be equal.
        const bool anyCookie = (drawn[0] == '.' || drawn[0] == '?') && ColorLetters.find(seen[0]) != ColorLetters.npos;
        return seen == drawn || (anyCookie && seen.substr(1) == drawn.substr(1));
    };
    if (std::ranges::equal(Words(picture), Words(drawing), fits)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("\n  is   {}\n  not  {}", picture,
                                                      fmt::join(Words(drawing), " "));
}

}  // namespace match3
