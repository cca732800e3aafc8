/*
 * Turns a level into the JSON text of a tile map. TileMap translates each layer's kinds into
 * numbers of one shared tileset, while PropertiesOf gathers the settings and targets as named
 * properties, which are written once with their values and once with their types. ToJson adds the
 * layers first and then fits all parts into the outer frame. Layers with nothing on them and
 * optional settings that are zero or empty are left out.
 */
#include "levels/level_writer.h"

#include <fmt/ranges.h>

#include "match3/level/level_names.h"

namespace levels {

using namespace match3;

namespace {

// One number for each of the six colours: the weight of a colour in the bag, else 0.
std::string ByColor(const std::vector<int>& colors, const std::vector<int>& weights = {}) {
    std::array<int, ColorCount> numbers{};
    // Colour 1 goes to the first place: colours 2 and 5 with weights 1 and 3 give "0,1,0,0,3,0".
    // The weights must run in the same order as the colours.
    for (std::size_t i = 0; i < colors.size(); ++i) numbers[colors[i] - 1] = weights.empty() ? 1 : weights[i];
    return fmt::to_string(fmt::join(numbers, ","));
}

// Keeps the order of the pieces, so their weights still match.
std::vector<int> ColorsOf(const std::vector<ItemType>& pieces) {
    std::vector<int> colors;
    std::ranges::transform(pieces, std::back_inserter(colors), kind::ColorOf);
    return colors;
}

// A missing target gives an empty text, so all four properties are always written. Type 4 with
// amount 30 gives "4,30", and with colour 3 "4,30,3".
std::string TargetText(const LevelLoader& level, std::size_t index) {
    if (index >= level.LevelTargets.size()) return "";
    const auto& [type, amount, color] = level.LevelTargets[index];
    return fmt::format("{},{}", static_cast<int>(type), amount) + (color > 0 ? fmt::format(",{}", color) : "");
}

// A property's JSON in "properties" and in "propertytypes", where the editor finds its kind.
struct Property {
    // Both are finished JSON, with the quotes included where the value is a string.
    std::string value, type;
};

// Each inner list is a line of the file.
using PropertyLines = std::vector<std::vector<std::pair<std::string_view, Property>>>;

Property Number(int value) {
    return {fmt::to_string(value), R"("int")"};
}

// Nothing is escaped, so the text must hold no quotes or backslashes. The texts made here consist
// of digits and commas.
Property Text(std::string_view value) {
    return {fmt::format("\"{}\"", value), R"("string")"};
}

PropertyLines PropertiesOf(const LevelLoader& level) {
    PropertyLines lines{{{"moves", Number(level.Moves)},
                         {"cookies", Text(ByColor(level.UsingColors))},
                         {"cookies_weight", Text(ByColor(level.UsingColors, level.CookieWeight))}},
                        {{"target_1", Text(TargetText(level, 0))},
                         {"target_2", Text(TargetText(level, 1))},
                         {"target_3", Text(TargetText(level, 2))},
                         {"target_4", Text(TargetText(level, 3))}}};
    const auto add = [&](std::string_view name, Property property) { lines.push_back({{name, std::move(property)}}); };
    const auto number = [&](std::string_view name, int value) {
        // Zero means that the level does not use the setting.
        if (value > 0) add(name, Number(value));
    };
    const auto markers = [&](std::string_view name, const std::vector<int>& list) {
        if (!list.empty()) add(name, Text(fmt::to_string(fmt::join(list, ","))));
    };

    if (!level.BoxUsingCookies.empty()) add("box_cookies", Text(ByColor(ColorsOf(level.BoxUsingCookies))));
    if (const std::vector<int> colors = ColorsOf(level.UsingGingerbreads); !colors.empty()) {
        add("gingerbread", Text(ByColor(colors)));
        add("gingerbread_weight", Text(ByColor(colors, level.GingerbreadWeight)));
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

// The members of "properties", or of "propertytypes".
std::string Members(const PropertyLines& lines, std::string Property::*part) {
    // The pointer to member chooses which half of each property is printed, so both blocks list
    // the same names in the same order.
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        std::vector<std::string> members;
        for (const auto& [name, property] : line) members.push_back(fmt::format("\"{}\": {}", name, property.*part));
        texts.push_back(fmt::to_string(fmt::join(members, ", ")));
    }
    return fmt::to_string(fmt::join(texts, ",\n    "));
}

// Every picture that a layer can name, in the order in which the board draws the layers. Each level has them all,
// so that a designer can paint any of them, and a picture's number is the same in every level.
std::vector<std::string_view> Palette() {
    std::vector<std::string_view> pictures;
    const auto add = [&](const auto& names) {
        for (const auto& name : names) {
            // A kind without a picture, such as an empty cell, takes no number.
            if (!std::string_view(name).empty()) pictures.push_back(name);
        }
    };
    // The views point into the name tables, which must outlive the map. A name put in the middle
    // shifts the numbers after it, but each file carries its own tileset and stays consistent.
    add(TileNames);
    add(GrassNames);
    add(WaffleNames);
    add(ItemNames());
    add(FreezeNames);
    add(CageNames);
    add(FenceNames);
    return pictures;
}

// The layers, over the one tileset of every level.
class TileMap {
public:
    explicit TileMap(int mapColumns, int mapRows) : columns(mapColumns), rows(mapRows), pictures(Palette()) {}

    template <class Kind>
    void AddLayer(std::string_view name, const std::vector<Kind>& cells, const auto& kindNames) {
        // A layer of nothing but None is not written.
        if (std::ranges::count(cells, Kind::None) == std::ssize(cells)) return;
        std::vector<int> values;
        for (const Kind cell : cells)
            values.push_back(cell == Kind::None ? 0 : ValueOf(kindNames[static_cast<int>(cell)]));
        // Pads the numbers to two places once one has two digits, so that the columns line up for
        // a reader.
        const int width = std::ranges::max(values) > 9 ? 2 : 1;
        std::vector<std::string> lines;
        // Takes one row at a time, so the number of cells must be a multiple of the columns.
        for (auto row = values.begin(); row != values.end(); row += columns)
            lines.push_back(fmt::format("{:{}}", fmt::join(row, row + columns, ","), width));
        // Ids follow the layers actually written, so a layer left out makes no hole in them.
        layers.push_back(
            fmt::format("{{\"name\": \"{}\", \"type\": \"tilelayer\", \"id\": {}, \"x\": 0, \"y\": 0, \"width\": {}, "
                        "\"height\": {},"
                        "\n     \"opacity\": 1, \"visible\": true, \"data\": [\n      {}]}}",
                        name, layers.size() + 1, columns, rows, fmt::join(lines, ",\n      ")));
    }

    std::string Tileset() const {
        std::vector<std::string> tiles;
        // Ids count from 0 here, while the cells count from 1 because of "firstgid"; ValueOf adds
        // that 1.
        for (std::size_t id = 0; id < pictures.size(); ++id) {
            tiles.push_back(fmt::format(R"("{}": {{"image": "{}/{}.png", "imagewidth": {}, "imageheight": {}}})", id,
                                        PictureFolder, pictures[id], TilePixels, TilePixels));
        }
        return fmt::format(R"({{"firstgid": 1, "name": "board", "tilewidth": {}, "tileheight": {}, "tilecount": {},)"
                           "\n    \"columns\": 0, \"margin\": 0, \"spacing\": 0, \"tiles\": {{\n    {}\n  }}}}",
                           TilePixels, TilePixels, tiles.size(), fmt::join(tiles, ",\n    "));
    }

    std::string Layers() const { return fmt::to_string(fmt::join(layers, ",\n    ")); }
    std::size_t LayerCount() const { return layers.size(); }

private:
    // The first picture gives 1, as 0 stands for an empty cell. A name missing from the palette
    // would give a number past the last tile, so every table passed to AddLayer has to be in
    // Palette too.
    int ValueOf(std::string_view picture) const {
        return static_cast<int>(std::ranges::find(pictures, picture) - pictures.begin()) + 1;
    }

    int columns, rows;
    std::vector<std::string_view> pictures;
    std::vector<std::string> layers;
};

}  // namespace

std::string ToJson(const LevelLoader& level) {
    TileMap map(level.Column, level.Row);
    // The order is that of drawing, with the tiles lowest and the fences on top.
    map.AddLayer("tile_layer", level.TileLayerData, TileNames);
    map.AddLayer("grass_layer", level.FloorLayerData, GrassNames);
    map.AddLayer("waffle_layer", level.WaffleLayerData, WaffleNames);
    map.AddLayer("item_layer", level.ItemLayerData, ItemNames());
    map.AddLayer("freeze_layer", level.FreezeLayerData, FreezeNames);
    map.AddLayer("cage_layer", level.CageLayerData, CageNames);
    map.AddLayer("fence_layer", level.FenceLayerData, FenceNames);
    const PropertyLines properties = PropertiesOf(level);
    // Doubled braces print as single ones, and the line breaks and indents go into the file as
    // they stand. The next layer id is one above the last used.
    return fmt::format(R"({{
  "type": "map", "version": 1.1, "orientation": "orthogonal", "renderorder": "right-down", "infinite": false,
  "width": {}, "height": {}, "tilewidth": {}, "tileheight": {}, "nextlayerid": {}, "nextobjectid": 1,
  "properties": {{
    {}
  }},
  "propertytypes": {{
    {}
  }},
  "tilesets": [{}],
  "layers": [
    {}
  ]
}}
)",
                       level.Column, level.Row, TilePixels, TilePixels, map.LayerCount() + 1,
                       Members(properties, &Property::value), Members(properties, &Property::type), map.Tileset(),
                       map.Layers());
}

}  // namespace levels
