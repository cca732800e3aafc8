// The pictures that a level's tileset shows in the map editor. The game never loads them: it takes only their names.
#include <fmt/core.h>

#include <array>
#include <set>

#include "framework/json/json.h"
#include "image.h"
#include "jobs.h"
#include "stages.h"

namespace bake {
namespace {

// One cell of the board, about a piece's pivot, in the units of the board's sheets; and its pixels in a picture.
constexpr Box Cell{-48, -48, 96, 96};
constexpr int CellPixels = 96;

// Where a level's name for a picture is not that of the board sprite after "Board/".
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> Renamed{{
    {"light_tile", "Board/LightTile"},
    {"dark_tile", "Board/DarkTile"},
    {"generic_gingerbread", "Board/gingerbread_generic"},
    {"generic_rock_candy", "Board/rock_candy_generic"},
    {"blue_gingerbread", "Board/gingerbread_1"},
    {"green_gingerbread", "Board/gingerbread_2"},
    {"orange_gingerbread", "Board/gingerbread_3"},
    {"purple_gingerbread", "Board/gingerbread_4"},
    {"red_gingerbread", "Board/gingerbread_5"},
    {"yellow_gingerbread", "Board/gingerbread_6"},
    {"blue_rock_candy", "Board/rock_candy_1"},
    {"green_rock_candy", "Board/rock_candy_2"},
    {"orange_rock_candy", "Board/rock_candy_3"},
    {"purple_rock_candy", "Board/rock_candy_4"},
    {"red_rock_candy", "Board/rock_candy_5"},
    {"yellow_rock_candy", "Board/rock_candy_6"},
}};

// What the board draws nothing for, or only once the level is dealt, is drawn for the editor alone.
constexpr std::string_view EditorPrefix = "LevelMap/";

const Sprite* SpriteFor(const Sprites& sprites, const std::string& picture) {
    const auto find = [&](const std::string& name) {
        const auto found = sprites.find(name);
        return found == sprites.end() ? nullptr : &found->second;
    };
    for (const auto& [level, board] : Renamed) {
        if (level == picture) return find(std::string(board));
    }
    if (const Sprite* sprite = find(std::string(EditorPrefix) + picture)) return sprite;
    return find("Board/" + picture);
}

// As the game reads them: the file's name up to its first dot. A map that the editor saved lists its tiles.
std::set<std::string> PictureNames(const std::string& map) {
    std::set<std::string> names;
    for (const framework::JToken& tile : framework::JToken::Parse(map)["tilesets"][0]["tiles"]) {
        const std::string image = tile["image"].AsString();
        const std::string file = image.substr(image.rfind('/') + 1);
        names.insert(file.substr(0, file.find('.')));
    }
    return names;
}

}  // namespace

void BakeLevelPictures(Context& context, const Sprites& sprites, const fs::path& folder) {
    std::map<std::string, const Sprite*> shown;
    for (const fs::path& file : ListFiles(context.source / "Levels", ".json")) {
        context.problems.Guard({file}, [&] {
            for (const std::string& name : PictureNames(ReadFile(file))) {
                const Sprite* sprite = SpriteFor(sprites, name);
                if (!sprite) throw std::runtime_error(fmt::format("no board sprite shows the tile \"{}\"", name));
                shown.emplace(name, sprite);
            }
        });
    }

    std::map<std::string, std::string> keys;
    std::vector<Job> jobs;
    for (const auto& [name, sprite] : shown) {
        std::string document = Reframed(*sprite, Cell, CellPixels, CellPixels);
        const std::string& key = keys[name] = Digest(document) + ".cell.png";
        if (context.cache.Has(key)) continue;
        jobs.push_back({sprite->place, [&cache = context.cache, key, document = std::move(document)] {
                            cache.Write(key, Image::FromSvg(document, CellPixels, CellPixels).ToPng());
                        }});
    }
    RunJobs("Drawing level pictures", jobs, context.problems);

    Output pictures(folder);
    for (const auto& [name, key] : keys) {
        if (context.cache.Has(key)) pictures.CopyCached(name + ".png", context.cache.File(key));
    }
}

}  // namespace bake
