// Closing the gaps. Every piece is given its final cell at once, and only then do they all set off.
#include "match3/board/board.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

bool CoinToss() {
    return Random::Range(0, 2) == 1;
}

// The lowest free cell straight below; null when the piece rests already.
Node* LandingCell(const Node& start) {
    Node* landing = nullptr;
    for (Node* below = start.BottomNeighbor(); below && below->CanGoThrough() && !below->item;
         below = below->BottomNeighbor()) {
        if (below->CanStoreItem()) landing = below;
    }
    return landing;
}

}  // namespace

void Board::Drop() {
    SetDropTargets();
    GenerateNewItems(std::nullopt);
    Move();
    DropItems();
}

void Board::SetDropTargets() {
    for (int column = 0; column < levelLoader.Column; ++column) {
        for (int row = levelLoader.Row - 1; row >= 0; --row) {
            const Node& node = *GetNode(row, column);
            if (!node.item || !node.item->Movable()) continue;
            if (Node* landing = LandingCell(node)) landing->Receive(*node.item);
        }
    }
}

// The new pieces of a column wait in a stack over the board, or else one cell over the point given.
void Board::GenerateNewItems(std::optional<Vec2> above) {
    bool madeMarshmallow = false;
    for (int column = 0; column < levelLoader.Column; ++column) {
        int stackHeight = 0;
        for (int row = levelLoader.Row - 1; row >= 0; --row) {
            Node& node = *GetNode(row, column);
            if (!node.CanGenerateNewItem()) continue;
            stackHeight = std::max(stackHeight, row + 1);
            const Vec2 start = above ? *above + Vec2(0, NodeSize())
                                     : node.Position() + Vec2(0, static_cast<float>(stackHeight) * NodeSize());

            const ItemType type = DrawRefill(node, !madeMarshmallow);
            madeMarshmallow |= kind::IsMarshmallow(type);
            node.GenerateItem(type)->EnterFrom(start);
        }
    }
}

ItemType Board::DrawRefill(const Node& node, bool mayBeMarshmallow) const {
    const std::vector<int>& entrances = levelLoader.CollectibleGenerateMarkers;
    if (node.row == 0 && (entrances.empty() || std::ranges::count(entrances, node.column) > 0)) {
        const std::vector<ItemType> wanted = CheckGenerateCollectible();
        if (!wanted.empty() && CoinToss()) return Random::Pick(wanted);
    }
    if (mayBeMarshmallow && CheckGenerateMarshmallow() && CoinToss()) return ItemType::Marshmallow;
    return ItemType::CookieRandom;
}

// One entry for each collectible that is still needed and not on the board yet.
std::vector<ItemType> Board::CheckGenerateCollectible() const {
    std::vector<ItemType> wanted;
    if (AmountLeft(TargetType::Collectible) <= 0) return wanted;
    const Items present = ItemsOfKind(kind::IsCollectible);
    if (std::ssize(present) >= levelLoader.CollectibleMaxOnBoard) return wanted;

    for (std::size_t i = 0; i < targetLefts.size(); ++i) {
        const LevelTarget& target = levelLoader.LevelTargets[i];
        if (target.TargetType != TargetType::Collectible) continue;
        const ItemType type = kind::Collectible(target.TargetColor);
        const auto missing = targetLefts[i] - std::ranges::count(present, type, &Item::type);
        if (missing > 0) wanted.insert(wanted.end(), missing, type);
    }
    return wanted;
}

bool Board::CheckGenerateMarshmallow() const {
    return levelLoader.ContainsTargetTypeInTargets(TargetType::Marshmallow) &&
           std::ssize(ItemsOfKind(kind::IsMarshmallow)) - AmountLeft(TargetType::Marshmallow) <
               levelLoader.MarshmallowMoreThanTarget;
}

// The cells that nothing can fall into straight are filled by pieces that slide in from the side.
void Board::Move() {
    for (int row = levelLoader.Row - 1; row >= 0; --row) {
        for (int column = 0; column < levelLoader.Column; ++column) {
            Node& node = *GetNode(row, column);
            if (!node.CanStoreItem()) continue;
            const std::vector<Node*> path = node.GetMovePath();
            if (path.empty()) continue;

            const std::optional<Vec2> refillPoint = ColumnFirstItemPosition(path.front()->column);
            Item& piece = *path.front()->item;
            node.Receive(piece);
            for (const Node* cell : path) piece.dropPath.push_back(cell->Position());
            SetDropTargets();
            GenerateNewItems(refillPoint);
        }
    }
}

void Board::DropItems() {
    for (int column = 0; column < levelLoader.Column; ++column) {
        for (int row = levelLoader.Row - 1; row >= 0; --row) {
            if (Item* piece = GetNode(row, column)->item) piece->Drop();
        }
    }
}

std::optional<Vec2> Board::ColumnFirstItemPosition(int column) const {
    for (int row = 0; row < levelLoader.Row; ++row) {
        if (const Item* piece = GetNode(row, column)->item) return piece->Position();
    }
    return std::nullopt;
}

}  // namespace match3
