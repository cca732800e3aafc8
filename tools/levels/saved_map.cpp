/*
 * Parses a map, turns its lists into objects keyed by name or id, and prints it again. A map
 * already in object style skips both conversions but is still printed anew, so its spacing may
 * change.
 */
#include "levels/saved_map.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/json/json.h"

namespace levels {

using framework::JObject;
using framework::JToken;

std::string InObjectStyle(std::string_view text) {
    JToken map = JToken::OptParse(text);
    if (!map.IsObject()) return std::string(text);

    if (const JToken properties = map["properties"]; properties.IsArray()) {
        JObject byName;
        // A property with name "a" and value 3 becomes the entry "a": 3; its other fields are
        // dropped.
        for (const JToken& property : properties) byName.Set(property["name"].AsString(), property["value"].Copy());
        map.Set("properties", byName);
    }
    if (JToken tilesets = map["tilesets"]; tilesets.IsArray() && tilesets.Count() > 0) {
        if (const JToken tiles = tilesets[0]["tiles"]; tiles.IsArray()) {
            JObject byId;
            for (const JToken& tile : tiles) byId.Set(tile["id"].ToString(), tile.Copy());
            // Nothing sets tilesets back on map, so this relies on the token referring into the
            // map.
            tilesets[0].Set("tiles", byId);
        }
    }
    if (const JToken layers = map["layers"]; layers.IsArray()) {
        for (const JToken& layer : layers) {
            // A layer without an encoding passes, as does "csv"; "base64" throws.
            if (layer.IsObject() && layer["encoding"].IsValid() && layer["encoding"] != JToken("csv")) {
                throw std::runtime_error(
                    fmt::format("the layer \"{}\" is compressed: save it with the tile layer format CSV",
                                layer["name"].ToString()));
            }
        }
    }
    return map.ToString();
}

}  // namespace levels
