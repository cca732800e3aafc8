// A cell's layers: making them, and the damage that they take.
#include "engine/assets/template.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

template <class LayerClass, class Kind>
void MakeLayer(Node& node, Ref<LayerClass>& layer, Kind type, const std::string& path) {
    layer = Instantiate(path, node.GetObject())->Get<LayerClass>();
    layer->type = type;
    layer->node = &node;
}

// Serves both for a first layer and for a change of strength, as the old object goes before the
// new one is made. For None the handle is not assigned; it has to read as empty once its object is
// destroyed. The callers build the path even then, and it goes unused.
template <class LayerClass, class Kind>
void ReplaceLayer(Node& node, Ref<LayerClass>& layer, Kind type, const std::string& path) {
    if (layer) layer->GetObject()->DestroyNow();
    if (type != Kind::None) MakeLayer(node, layer, type, path);
}

template <class Kind>
Kind OneLess(Kind layers) {
    // Relies on the layer kinds being consecutive, with None directly below the last layer. A
    // value of 2 becomes 1, and the hit after that gives None, which removes the layer.
    return static_cast<Kind>(static_cast<int>(layers) - 1);
}

}  // namespace

void Node::SetTile(TileType type) {
    // Holes get a tile object as well, because CanGoThrough and CanStoreItem read `tile` without
    // checking it.
    MakeLayer(*this, tile, type,
              type == TileType::LightTile  ? BoardAssetPath::LightTilePrefab()
              : type == TileType::DarkTile ? BoardAssetPath::DarkTilePrefab()
                                           : BoardAssetPath::NoneTilePrefab());
}

void Node::SetLayer(FloorType type) {
    ReplaceLayer(*this, floor, type, BoardAssetPath::Grass());
}

void Node::SetLayer(WaffleType type) {
    ReplaceLayer(*this, waffle, type, BoardAssetPath::Waffle(static_cast<int>(type)));
}

void Node::SetLayer(FenceType type) {
    ReplaceLayer(*this, fence, type, BoardAssetPath::Fence(type));
}

void Node::SetLayer(FreezeType type) {
    ReplaceLayer(*this, freeze, type, BoardAssetPath::Freeze(static_cast<int>(type)));
}

void Node::SetLayer(CageType type) {
    ReplaceLayer(*this, cage, type, BoardAssetPath::Cage(static_cast<int>(type)));
}

void Node::CageExplode() {
    if (!cage) return;
    // The board is told first, since SetLayer destroys the cage that is passed here.
    board->CollectCage(*cage);
    if (item) item->ShowCrumbs();
    GameAudioController::CageExplodeAudio();
    SetLayer(CageType::None);
}

void Node::FreezeExplode() {
    if (!freeze) return;
    GameAudioController::WaffleExplodeAudio();
    SetLayer(OneLess(freeze->type));
    if (item) item->ShowCrumbs();
}

void Node::WaffleExplode() {
    // Only a biscuit on the cell damages the waffle, so its piece must still be there when this is
    // called.
    if (!waffle || !item || !kind::IsBiscuit(item->type)) return;
    GameAudioController::WaffleExplodeAudio();
    // Each hit reports the waffle and takes one layer off it. The report must come before
    // SetLayer, which destroys this object.
    board->CollectWaffle(*waffle);
    SetLayer(OneLess(waffle->type));
}

void Node::GrassGenerate() {
    // Grass that is already there is not reported again. Unlike the other layers it is collected
    // after SetLayer, because the floor has to exist first.
    if (floor) return;
    GameAudioController::WaffleExplodeAudio();
    SetLayer(FloorType::Grass);
    board->CollectGrass(*floor);
}

}  // namespace match3
