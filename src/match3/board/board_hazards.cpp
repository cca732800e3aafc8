// What the board does by itself between moves: gingerbread, pests, pollution and magic boxes. The pieces that these
// replace are removed without a hit, so they neither count nor fire.
#include "match3/board/board.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

constexpr float ClimbSeconds = 0.2f, PestJumpSeconds = 0.35f, CookieFlightSeconds = 0.4f;
constexpr int MostGingerbreadSkips = 2;
constexpr int CookiesPerBox = 4;

// The piece that one on this cell would climb past, across any holes. Against something that cannot move it is the
// cell's own piece; at the top, or blocked beyond a hole, there is none.
Item* GetUpperItem(const Node& node) {
    const Node* last = &node;
    for (const Node* above = node.TopNeighbor(); above; above = above->TopNeighbor()) {
        if (Tile::TileNode(above)) return above->item && above->item->Movable() ? above->item : last->item;
        last = above;
    }
    return nullptr;
}

void Crumble(Node& cell, ItemType into) {
    if (cell.item) cell.item->ShowCrumbs();
    cell.ChangeNodeItemToTargetType(into);
}

// The traveller flies to the cell, where a new piece of its kind takes the place of whatever is there by then.
Tween FlyOnto(Item& traveller, Node& cell, float seconds) {
    return traveller.SlideTo(cell.Position(), seconds).OnComplete(&traveller, [&traveller, target = Ref(&cell)] {
        Crumble(*target, traveller.type);
        traveller.Remove();
    });
}

Ref<Item> TakeRandom(Items& pool) {
    const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    const Ref<Item> piece = *drawn;
    pool.erase(drawn);
    return piece;
}

}  // namespace

Items Board::EdibleItems() const {
    Items pieces = GetListItems();
    std::erase_if(pieces, [](const Item* piece) { return !piece->IsCanEatByPest(); });
    return pieces;
}

bool Board::MoveGingerbread() {
    if (!levelLoader.ContainsTargetTypeInTargets(TargetType::Gingerbread)) return false;
    const Items climbers = ItemsOfKind(kind::IsGingerbread);
    for (Item* climber : climbers) {
        Item* const upper = GetUpperItem(*climber->node);
        if (!upper) {
            GameAudioController::GingerbreadExplodeAudio();
            Crumble(*climber->node, ItemType::CookieRandom);
        } else if (!kind::IsGingerbread(upper->type) && !climber->node->cage) {
            climber->SwapItem(*upper);
            climber->SlideTo(climber->node->Position(), ClimbSeconds);
            upper->SlideTo(upper->node->Position(), ClimbSeconds);
            upper->Picture().order = 0;
        }
    }
    return !climbers.empty();
}

bool Board::GenerateGingerbread() {
    if (AmountLeft(TargetType::Gingerbread) <= 0) return false;
    if (std::ssize(ItemsOfKind(kind::IsGingerbread)) >= levelLoader.MaxGingerbread) return false;
    if (Random::Range(0, 2) == 0 && skipGingerbreadCount < MostGingerbreadSkips) {
        ++skipGingerbreadCount;
        return false;
    }
    skipGingerbreadCount = 0;

    Node& cell = *GetNode(levelLoader.Row - 1, Random::Pick(levelLoader.GingerbreadMarkers));
    if (!cell.item) return false;
    const Item* const upper = GetUpperItem(cell);
    if (!kind::IsGingerbread(cell.item->type) && !(upper && kind::IsGingerbread(upper->type))) {
        GameAudioController::GingerbreadAudio();
        Crumble(cell, levelLoader.RandomGingerbread());
    }
    return true;
}

// Two pests may pick the same piece; the second then lands on the first.
bool Board::DoPestEatAction() {
    const Items pests = ItemsOfKind(kind::IsPest);
    if (pests.empty()) return false;
    if (const Items edible = EdibleItems(); !edible.empty()) {
        for (Item* pest : pests) FlyOnto(*pest, *Random::Pick(edible)->node, PestJumpSeconds);
    }
    return true;
}

bool Board::GeneratePest() {
    if (std::ssize(ItemsOfKind(kind::IsPest)) >= levelLoader.MaxPest) return false;
    const Items edible = EdibleItems();
    if (edible.empty()) return false;
    Crumble(*Random::Pick(edible)->node, ItemType::Pest);
    return true;
}

void Board::GeneratePollution() {
    std::vector<Node*> exposed;
    for (const Item* pollution : ItemsOfKind(kind::IsPollution)) {
        const Node& cell = *pollution->node;
        for (Node* neighbor : {cell.TopNeighbor(), cell.LeftNeighbor(), cell.RightNeighbor(), cell.BottomNeighbor()}) {
            const bool edible = neighbor && neighbor->item && neighbor->item->IsCanEatByPest();
            if (edible && std::ranges::count(exposed, neighbor) == 0) exposed.push_back(neighbor);
        }
    }
    if (!exposed.empty()) Random::Pick(exposed)->ChangeNodeItemToTargetType(ItemType::Pollution);
}

void Board::AddToMagicBoxList(const Item& magicBox) {
    if (std::ranges::count(magicBoxList, magicBox.node.Get(), &Ref<Node>::Get) == 0)
        magicBoxList.push_back(magicBox.node);
}

void Board::GenerateSomeSameColorCookie() {
    const std::vector<Ref<Node>> boxes = std::exchange(magicBoxList, {});
    if (levelLoader.BoxUsingCookies.empty()) return;
    const ItemType gift = Random::Pick(levelLoader.BoxUsingCookies);
    Items pool = EdibleItems();

    for (Node* cell : boxes) {
        // New gingerbread may have taken the box's place since the hit.
        if (!cell->item || !kind::IsMagicBox(cell->item->type)) continue;
        Crumble(*cell, ItemType::None);
        for (int i = 0; i < CookiesPerBox && !pool.empty(); ++i) {
            Item& cookie = *cell->GenerateItem(gift);
            cookie.GetObject()->SetLocalPosition({Random::Range(-0.5f, 0.5f), Random::Range(0.0f, 0.5f)});
            FlyOnto(cookie, *TakeRandom(pool)->node, CookieFlightSeconds).SetEase(Ease::InCubic);
        }
        cell->GenerateItem(ItemType::MagicBox3);
    }
}

}  // namespace match3
