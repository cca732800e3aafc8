// LevelLoader::Parse: from the JSON of a tile map to a level.
#include <stdexcept>

#include "framework/common/number_text.h"
#include "framework/json/json.h"
#include "match3/level/level_check.h"
#include "match3/level/level_loader.h"
#include "match3/level/level_names.h"

namespace match3 {
namespace {

using namespace framework;

// All four must be present in the file, from target_1 to target_4; one that is not used has fewer
// than two parts.
constexpr int MostTargets = 4;

// From a tile's id to the name of its picture.
using PropNames = std::map<int, std::string>;

// For members that a level cannot do without; the optional ones are tested with Properties::Has
// first.
JToken Member(const JToken& object, std::string_view name) {
    const JToken member = object[name];
    if (member.IsNone()) throw std::runtime_error(fmt::format("\"{}\" is missing", name));
    return member;
}

std::string TextMember(const JToken& object, std::string_view name) {
    if (auto text = Member(object, name).GetString()) return *std::move(text);
    throw std::runtime_error(fmt::format("\"{}\" is not a text", name));
}

int Number(std::string_view text, std::string_view name) {
    if (const auto number = ParseInt(text)) return *number;
    throw std::runtime_error(fmt::format("\"{}\" in \"{}\" is not a whole number", text, name));
}

// Goes by the token's text and not by its type.
int NumberMember(const JToken& object, std::string_view name) {
    return Number(Member(object, name).ToString(), name);
}

// The colours that a list of flags turns on, each with its weight.
struct Bag {
    // These two run in parallel, and colours count from 1.
    std::vector<int> colors, weights;

    std::vector<ItemType> Kinds(kind::Family family) const {
        std::vector<ItemType> kinds;
        std::ranges::transform(colors, std::back_inserter(kinds), family);
        return kinds;
    }
};

// Reads the map's own settings, where lists are written as one text with commas between the parts.
class Properties {
public:
    explicit Properties(const JToken& object) : members(object) {}

    // An empty text counts as absent.
    bool Has(std::string_view name) const { return !members[name].IsNone() && members[name] != JToken(""); }
    // Absent and empty give 0, but a text that is not a number still throws.
    int OptionalNumber(std::string_view name) const { return Has(name) ? NumberMember(members, name) : 0; }

    // An absent list is empty, and empty parts are skipped, so "3,,5" gives 3 and 5.
    std::vector<int> Markers(std::string_view name) const {
        std::vector<int> markers;
        if (!Has(name)) return markers;
        // The loop keeps the text in a variable of its own, because the parts are views into it.
        for (const std::string text = TextMember(members, name); const std::string_view part : Split(text, ',')) {
            if (!part.empty()) markers.push_back(Number(part, name));
        }
        return markers;
    }

    // Unlike Markers, this skips no part, since the place of a number in the list tells which
    // colour it belongs to.
    std::vector<int> Numbers(std::string_view name) const {
        std::vector<int> numbers;
        for (const std::string text = TextMember(members, name); const std::string_view part : Split(text, ',')) {
            numbers.push_back(Number(part, name));
        }
        return numbers;
    }

    // Flags "1,0,1" with weights "10,20,30" give colours 1 and 3 with weights 10 and 30. Without a
    // list of weights the flags stand in for them, so each chosen colour weighs 1.
    Bag ReadBag(std::string_view flagsName, std::string_view weightsName = {}) const {
        const std::vector<int> flags = Numbers(flagsName);
        const std::vector<int> weights = weightsName.empty() ? flags : Numbers(weightsName);
        // Extra weights are ignored, but a missing one would be read past the end of the list
        // below.
        if (weights.size() < flags.size()) throw std::runtime_error(fmt::format("\"{}\" is too short", weightsName));

        Bag bag;
        // Flags beyond the known colours are ignored.
        for (int i = 0; i < std::min<int>(std::ssize(flags), ColorCount); ++i) {
            if (flags[i] != 1) continue;
            bag.colors.push_back(i + 1);
            bag.weights.push_back(weights[i]);
        }
        return bag;
    }

    // "type,amount" or "type,amount,colour".
    std::optional<LevelTarget> Target(std::string_view name) const {
        const std::string text = TextMember(members, name);
        const auto parts = Split(text, ',');
        // A text with a single part marks an unused target and is not a fault.
        if (parts.size() < 2) return std::nullopt;
        // The type is cast unchecked here; CheckTarget refuses one that is out of range. A colour
        // that is not given becomes 0.
        return LevelTarget{static_cast<TargetType>(Number(parts[0], name)), Number(parts[1], name),
                           parts.size() == 3 ? Number(parts[2], name) : 0};
    }

private:
    JToken members;
};

PropNames ReadPropNames(const JToken& tiles) {
    PropNames names;
    for (const JToken& tile : tiles.AsObject()) {
        const std::string image = TextMember(tile, "image");
        // Keeps the bare name, so "tiles/light_tile.png" becomes "light_tile". Without a slash,
        // rfind gives npos, which wraps to 0 when 1 is added, and the whole text is kept.
        const std::string file = image.substr(image.rfind('/') + 1);
        names.emplace(Number(tile.Name(), "tiles"), file.substr(0, file.find('.')));
    }
    return names;
}

// A picture that does not belong to the layer leaves the cell without anything.
template <class Kind>
void ReadLayer(const JToken& data, const PropNames& propNames, const auto& kindNames, std::vector<Kind>& cells) {
    for (const JToken& token : data.AsArray()) {
        const int value = Number(token.ToString(), "data");
        // The cell is added before anything is looked up, so the list keeps one entry for each
        // token even where nothing is recognised.
        Kind& cell = cells.emplace_back();
        if (value == 0) continue;
        // Cells store a tile's id plus one, because 0 means empty: a 5 stands for the tile with id
        // 4. Negative values go the same way as unknown ones and throw.
        const auto tile = value > 0 ? propNames.find(value - 1) : propNames.end();
        if (tile == propNames.end()) throw std::runtime_error(fmt::format("the tileset has no tile for {}", value));
        const auto name = std::ranges::find(kindNames, tile->second);
        // The position of the name becomes the enumeration's value, so the lists of names must
        // keep its order. "waffle_2" is at position 2 and gives Waffle2.
        if (name != kindNames.end()) cell = static_cast<Kind>(name - kindNames.begin());
    }
}

// Tiles are looked up in the first tileset alone. A layer with an unknown name is passed over,
// though it still needs a name and data. A second layer of the same name adds to the first, and
// CheckLayers then refuses the length.
void ReadLayers(const JToken& map, LevelLoader& level) {
    const PropNames names = ReadPropNames(Member(Member(map, "tilesets")[0], "tiles"));
    for (const JToken& layer : Member(map, "layers").AsArray()) {
        const std::string name = TextMember(layer, "name");
        const JToken data = Member(layer, "data");
        if (name == "tile_layer") ReadLayer(data, names, TileNames, level.TileLayerData);
        if (name == "item_layer") ReadLayer(data, names, ItemNames(), level.ItemLayerData);
        if (name == "grass_layer") ReadLayer(data, names, GrassNames, level.FloorLayerData);
        if (name == "waffle_layer") ReadLayer(data, names, WaffleNames, level.WaffleLayerData);
        if (name == "freeze_layer") ReadLayer(data, names, FreezeNames, level.FreezeLayerData);
        if (name == "cage_layer") ReadLayer(data, names, CageNames, level.CageLayerData);
        if (name == "fence_layer") ReadLayer(data, names, FenceNames, level.FenceLayerData);
    }
}

void ReadProperties(const JToken& members, LevelLoader& level) {
    const Properties properties(members);
    level.Moves = NumberMember(members, "moves");

    // All three lists come from one bag, which keeps them in step for Draw.
    const Bag cookies = properties.ReadBag("cookies", "cookies_weight");
    level.UsingCookies = cookies.Kinds(kind::Cookie);
    level.UsingColors = cookies.colors;
    level.CookieWeight = cookies.weights;
    if (properties.Has("box_cookies")) level.BoxUsingCookies = properties.ReadBag("box_cookies").Kinds(kind::Cookie);

    // With either list absent, the level has no gingerbread to draw, and RandomGingerbread gives
    // None.
    if (properties.Has("gingerbread") && properties.Has("gingerbread_weight")) {
        const Bag gingerbread = properties.ReadBag("gingerbread", "gingerbread_weight");
        level.UsingGingerbreads = gingerbread.Kinds(kind::Gingerbread);
        level.GingerbreadWeight = gingerbread.weights;
    }
    level.MaxGingerbread = properties.OptionalNumber("gingerbread_max_on_board");
    level.GingerbreadMarkers = properties.Markers("gingerbread_generate_marker");
    level.MaxPest = properties.OptionalNumber("max_pest");

    // The targets keep the order of their numbers, and unused ones leave no gap.
    for (int i = 1; i <= MostTargets; ++i) {
        if (const auto target = properties.Target(fmt::format("target_{}", i))) level.LevelTargets.push_back(*target);
    }

    level.CollectibleCollectColumnMarkers = properties.Markers("collectible_collect_marker");
    level.CollectibleCollectNodeMarkers = properties.Markers("collectible_collect_node_marker");
    level.CollectibleGenerateMarkers = properties.Markers("collectible_generate_marker");
    level.CollectibleMaxOnBoard = properties.OptionalNumber("collectible_max_on_board");
    level.MarshmallowMoreThanTarget = properties.OptionalNumber("marshmallow_more_than_target");
}

}  // namespace

// Any missing or malformed part throws on the way, so a caller gets a whole level or none.
LevelLoader LevelLoader::Parse(int level, std::string_view json) {
    const JToken map = JToken::Parse(json);
    LevelLoader loader;
    loader.Level = level;
    loader.Column = NumberMember(map, "width");
    loader.Row = NumberMember(map, "height");
    ReadLayers(map, loader);
    ReadProperties(Member(map, "properties"), loader);
    // Comes last, because it compares the layers, the markers and the targets with one another and
    // with the size.
    CheckLevel(loader);
    return loader;
}

}  // namespace match3
