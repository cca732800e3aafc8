// Counting for the level's targets, and the icons that fly to them.
#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "match3/board/board.h"
#include "match3/board/board_asset_path.h"
#include "match3/effects/game_audio_controller.h"
#include "match3/pieces/item.h"

namespace match3 {
namespace {

constexpr int AnyColor = 0;

// How far below its cell the mark of an exit stands.
constexpr float ColumnBoxDrop = 0.96f, NodeBoxDrop = 0.76f;

// A flight lasts longer for every icon in the air, which strings a crowd of them out.
constexpr float FlightSeconds = 1, SecondsPerIcon = 0.04f;
// On its way an icon swings out by up to this much to either side, and downwards.
constexpr Vec2 Swerve{2, 1};

const SpriteRenderer& PictureOf(const Component& layer) {
    return *layer.GetObject()->Get<SpriteRenderer>();
}

}  // namespace

void Board::CollectItem(const Item& item) {
    const TargetType type = TargetOf(item.type);
    if (type != TargetType::None) Collect(type, type == TargetType::Cookie ? item.color : AnyColor, item.Picture());
}

void Board::CollectCage(const Cage& cage) {
    Collect(TargetType::Cage, AnyColor, PictureOf(cage));
}

void Board::CollectWaffle(const Waffle& waffle) {
    Collect(TargetType::Waffle, AnyColor, PictureOf(waffle));
}

void Board::CollectGrass(const Floor& floor) {
    Collect(TargetType::Grass, AnyColor, PictureOf(floor));
}

bool Board::Collect(TargetType type, int color, const SpriteRenderer& picture) {
    const int index = GetCollectTargetIndex(type, color);
    if (index >= 0) GenerateCollectItemByIndex(picture.GetObject()->Position(), picture.sprite, index, true);
    return index >= 0;
}

// Counts one for the first unmet target that takes it; -1 when none does.
int Board::GetCollectTargetIndex(TargetType type, int color) {
    for (int i = 0; i < std::ssize(targetLefts); ++i) {
        if (targetLefts[i] <= 0 || !levelLoader.LevelTargets[i].Accepts(type, color)) continue;
        --targetLefts[i];
        return i;
    }
    return -1;
}

int Board::AmountLeft(TargetType type) const {
    int left = 0;
    for (std::size_t i = 0; i < targetLefts.size(); ++i) {
        if (levelLoader.LevelTargets[i].TargetType == type) left += targetLefts[i];
    }
    return left;
}

// Takes one at most. A covered one waits: its cover would absorb the hit, and it would be counted again.
bool Board::CollectCollectible() {
    for (Item* piece : ItemsOfKind(kind::IsCollectible)) {
        const Node& node = *piece->node;
        if (!levelLoader.IsCollectibleExit(node.row, node.column) || node.IsCovered()) continue;
        if (!Collect(TargetType::Collectible, piece->color, piece->Picture())) continue;
        piece->Destroy(true, false);
        return true;
    }
    return false;
}

void Board::GenerateCollectItemByIndex(Vec2 start, Sprite sprite, int index, bool update) {
    Object* const icon = Instantiate(BoardAssetPath::CollectionItem(), GetObject());
    icon->SetPosition(start);
    icon->GetInChildren<SpriteRenderer>()->sprite = sprite;
    Start(CollectItemAnim(icon, index, update));
}

Routine Board::CollectItemAnim(Ref<Object> icon, int index, bool update) {
    const float seconds = FlightSeconds + SecondsPerIcon * static_cast<float>(++flyingItems);
    const Vec2 from = icon->Position(), to = host->TargetPosition(index);
    const Vec2 middle = from + Vec2{Random::Range(-Swerve.x, Swerve.x), Random::Range(-Swerve.y, 0.0f)};
    const Curve x{{{0, from.x}, {seconds / 2, middle.x}, {seconds, to.x}}};
    const Curve y{{{0, from.y}, {seconds / 2, middle.y}, {seconds, to.y}}};

    for (float time = 0; time < seconds; time += Time::Delta()) {
        icon->SetPosition({x.Evaluate(time), y.Evaluate(time)});
        co_await NextFrame();
    }
    icon->Destroy();
    --flyingItems;
    GameAudioController::CollectTargetAudio();
    if (update) host->UpdateTargetAmount(index);
}

void Board::GenerateCollectibleBoxes() {
    if (!levelLoader.ContainsTargetTypeInTargets(TargetType::Collectible)) return;
    const auto place = [](const Node* exit, float drop) {
        Instantiate(BoardAssetPath::CollectibleBox(), exit->GetObject())->SetLocalPosition({0, -drop});
    };
    for (const int column : levelLoader.CollectibleCollectColumnMarkers)
        place(GetNode(levelLoader.Row - 1, column), ColumnBoxDrop);
    for (const int index : levelLoader.CollectibleCollectNodeMarkers) place(nodes[index], NodeBoxDrop);
}

}  // namespace match3
