// Finding lines, and choosing the pieces that they turn into specials.
#include "match3/board/board.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

// A lone line of three makes three groups; only with more can two lines cross.
constexpr std::size_t FewestGroupsOfAShape = 4;

bool HasSpecialChosen(const Items& line) {
    return std::ranges::any_of(line, [](const Item* piece) { return piece->next != ItemType::None; });
}

bool IsHorizontal(const Items& line) {
    return line[0]->node->row == line[1]->node->row;
}

// The leftmost or the topmost piece.
Item& Anchor(const Items& line) {
    return **std::ranges::min_element(line, {}, [](const Item* piece) { return piece->node->OrderOnBoard(); });
}

void SetColRowBreakerCombine(const Items& line) {
    if (HasSpecialChosen(line)) return;
    Item& anchor = Anchor(line);
    anchor.next = IsHorizontal(line) ? kind::GetColumnBreaker(anchor.type) : kind::GetRowBreaker(anchor.type);
}

void SetRainbowCombine(const Items& line) {
    if (HasSpecialChosen(line)) return;
    (IsHorizontal(line) ? *line[2] : Anchor(line)).next = ItemType::CookieRainbow;
}

// Whether the two lines through a junction make a plus or a T, as against an L. On the grid's top and bottom rows
// every shape counts as an L.
bool IsPlusOrT(const Node& junction, const Items& row, const Items& column) {
    if (!junction.TopNeighbor() || !junction.BottomNeighbor()) return false;
    const auto holds = [](const Items& line, const Node* cell) {
        return cell && std::ranges::any_of(line, [&](const Item* piece) { return piece->node == cell; });
    };
    return (holds(column, junction.TopNeighbor()) && holds(column, junction.BottomNeighbor())) ||
           (holds(row, junction.LeftNeighbor()) && holds(row, junction.RightNeighbor()));
}

void SetBombBreakerOrXBreakerCombine(const std::vector<Items>& rows) {
    for (const Items& row : rows) {
        for (Item* piece : row) {
            const Items column = piece->node->FindMatches(FindDirection::Column);
            if (column.empty() || piece->next != ItemType::None) continue;
            if (IsPlusOrT(*piece->node, row, column)) {
                piece->next = kind::GetXBreaker(piece->type);
                return;
            }
            piece->next = kind::GetBombBreaker(piece->type);
        }
    }
}

}  // namespace

std::vector<Items> Board::GetMatches(FindDirection direction, int matches) const {
    std::vector<Items> groups;
    for (const Node* node : nodes) {
        if (Items group = node->FindMatches(direction, matches); !group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

// A hit piece drops out of later searches at once, so the first of a shape's groups decides what it becomes.
void Board::DestroyGroups(const std::vector<Items>& groups) {
    for (const Items& group : groups) {
        if (group.size() >= 5) {
            SetRainbowCombine(group);
        } else if (group.size() == 4) {
            SetColRowBreakerCombine(group);
        } else if (groups.size() >= FewestGroupsOfAShape) {
            SetBombBreakerOrXBreakerCombine(GetMatches(FindDirection::Row));
        }
        const bool grass = std::ranges::any_of(group, [](const Item* piece) { return piece->NeedGenerateFloor(); });
        for (Item* piece : group) piece->Destroy(false, grass);
    }
}

}  // namespace match3
