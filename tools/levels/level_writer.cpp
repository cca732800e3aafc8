#include "levels/level_writer.h"

#include <fmt/ranges.h>

#include "match3/level/level_names.h"

namespace levels {

using namespace match3;

namespace {

// One number for each of the six colours: the weight of a colour in the bag, else 0.
std::string ByColor(const std::vector<int>& colors, const std::vector<int>& weights = {}) {
    std::array<int, ColorCount> numbers{};
    for (std::size_t i = 0; i < colors.size(); ++i) numbers[colors[i] - 1] = weights.empty() ? 1 : weights[i];
    return fmt::to_string(fmt::join(numbers, ","));
}

std::vector<int> ColorsOf(const std::vector<ItemType>& pieces) {
    std::vector<int> colors;
    std::ranges::transform(pieces, std::back_inserter(colors), kind::ColorOf);
    return colors;
}

std::string TargetText(const LevelLoader& level, std::size_t index) {
    if (index >= level.LevelTargets.size()) return "";
    const auto& [type, amount, color] = level.LevelTargets[index];
    return fmt::format("{},{}", static_cast<int>(type), amount) + (color > 0 ? fmt::format(",{}", color) : "");
}

std::vector<std::string> PropertyLines(const LevelLoader& level) {
    std::vector<std::string> lines{
        fmt::format(R"("moves": {}, "cookies": "{}", "cookies_weight": "{}")", level.Moves, ByColor(level.UsingColors),
                    ByColor(level.UsingColors, level.CookieWeight)),
        fmt::format(R"("target_1": "{}", "target_2": "{}", "target_3": "{}", "target_4": "{}")", TargetText(level, 0),
                    TargetText(level, 1), TargetText(level, 2), TargetText(level, 3))};
    const auto number = [&](std::string_view name, int value) {
        if (value > 0) lines.push_back(fmt::format(R"("{}": {})", name, value));
    };
    const auto text = [&](std::string_view name, const auto& value) {
        lines.push_back(fmt::format(R"("{}": "{}")", name, value));
    };
    const auto markers = [&](std::string_view name, const std::vector<int>& list) {
        if (!list.empty()) text(name, fmt::to_string(fmt::join(list, ",")));
    };

    if (!level.BoxUsingCookies.empty()) text("box_cookies", ByColor(ColorsOf(level.BoxUsingCookies)));
    if (const std::vector<int> colors = ColorsOf(level.UsingGingerbreads); !colors.empty()) {
        text("gingerbread", ByColor(colors));
        text("gingerbread_weight", ByColor(colors, level.GingerbreadWeight));
    }
    number("gingerbread_max_on_board", level.MaxGingerbread);
    markers("gingerbread_generate_marker", level.GingerbreadMarkers);
    number("max_pest", level.MaxPest);
    markers("collectible_collect_marker", level.CollectibleCollectColumnMarkers);
    markers("collectible_collect_node_marker", level.CollectibleCollectNodeMarkers);
    markers("collectible_generate_marker", level.CollectibleGenerateMarkers);
    number("collectible_max_on_board", level.CollectibleMaxOnBoard);
    number("marshmallow_more_than_target", level.MarshmallowMoreThanTarget);
    return lines;
}

// The layers, and a tileset of just the pictures that they use.
class TileMap {
public:
    explicit TileMap(int mapColumns) : columns(mapColumns) {}

    template <class Kind>
    void AddLayer(std::string_view name, const std::vector<Kind>& cells, const auto& kindNames) {
        if (std::ranges::count(cells, Kind::None) == std::ssize(cells)) return;
        std::vector<int> values;
        for (const Kind cell : cells)
            values.push_back(cell == Kind::None ? 0 : ValueOf(kindNames[static_cast<int>(cell)]));
        const int width = std::ranges::max(values) > 9 ? 2 : 1;
        std::vector<std::string> rows;
        for (auto row = values.begin(); row != values.end(); row += columns)
            rows.push_back(fmt::format("{:{}}", fmt::join(row, row + columns, ","), width));
        layers.push_back(
            fmt::format("{{\"name\": \"{}\", \"data\": [\n      {}]}}", name, fmt::join(rows, ",\n      ")));
    }

    std::string Tiles() const {
        constexpr std::size_t TilesPerLine = 3;
        std::string text;
        for (std::size_t id = 0; id < pictures.size(); ++id) {
            if (id > 0) text += id % TilesPerLine == 0 ? ",\n    " : ", ";
            text += fmt::format(R"("{}": {{"image": "{}"}})", id, pictures[id]);
        }
        return text;
    }

    std::string Layers() const { return fmt::to_string(fmt::join(layers, ",\n    ")); }

private:
    int ValueOf(std::string_view picture) {
        if (std::ranges::count(pictures, picture) == 0) pictures.push_back(picture);
        return static_cast<int>(std::ranges::find(pictures, picture) - pictures.begin()) + 1;
    }

    int columns;
    std::vector<std::string_view> pictures;
    std::vector<std::string> layers;
};

}  // namespace

std::string ToJson(const LevelLoader& level) {
    TileMap map(level.Column);
    map.AddLayer("tile_layer", level.TileLayerData, TileNames);
    map.AddLayer("item_layer", level.ItemLayerData, ItemNames());
    map.AddLayer("grass_layer", level.FloorLayerData, GrassNames);
    map.AddLayer("waffle_layer", level.WaffleLayerData, WaffleNames);
    map.AddLayer("freeze_layer", level.FreezeLayerData, FreezeNames);
    map.AddLayer("cage_layer", level.CageLayerData, CageNames);
    map.AddLayer("fence_layer", level.FenceLayerData, FenceNames);
    return fmt::format(R"({{
  "width": {},
  "height": {},
  "properties": {{
    {}
  }},
  "tilesets": [{{"tiles": {{
    {}
  }}}}],
  "layers": [
    {}
  ]
}}
)",
                       level.Column, level.Row, fmt::join(PropertyLines(level), ",\n    "), map.Tiles(), map.Layers());
}

}  // namespace levels
