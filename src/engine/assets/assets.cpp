/*
 * Answers lookups of files, sprites and templates by path from two layers: the asset folder on
 * disk and files mounted over it in memory. The state sits in three PerRun holders, for mounted
 * contents, sprites and templates. Mounting feeds the sprite index and template files through the
 * same parsers as the built-in ones, then compiles the new templates as a check and puts the old
 * state back on a ContentError. Templates are otherwise compiled on first request and cached by
 * path. Replaced ones are kept, so pointers handed out earlier stay valid.
 */
#include "engine/assets/assets.h"

#include <set>
#include <tuple>

#include "engine/assets/template.h"
#include "engine/assets/template_library.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"

namespace engine {
namespace {

constexpr std::string_view SpriteIndex = "pictures/index.tsv";
constexpr std::string_view TemplateFolder = "templates/", TemplateExtension = ".xml";

struct MountedFiles : StringMap<std::string> {};

// Below this many texels for each design pixel, a picture was baked small on purpose; above, it is only rounding.
constexpr float MostSoftDetail = 0.95f;

// Where the middle of a sliced sprite lies on its page. It is stretched to any size, and so has no detail to keep.
std::optional<Rect> StretchedMiddle(const SpriteData& sprite) {
    const Insets& slice = sprite.slice;
    if (slice == Insets()) return std::nullopt;
    // The page holds only the ink, so the middle is cut to it before being mapped. Slices that
    // leave nothing between them, or a middle without ink, give no area.
    const Rect middle = Rect{{sprite.box.min.x + slice.left, sprite.box.min.y + slice.bottom},
                             {sprite.box.max.x - slice.right, sprite.box.max.y - slice.top}}
                            .Intersection(sprite.ink);
    if (middle.IsEmpty()) return std::nullopt;
    // The ink fills the sprite's uv rectangle exactly, so a point's share of the ink is its share
    // of the uv. With ink from x 2 to 12, a point at x 7 gives 0.5, halfway across.
    const auto toUv = [&](Vec2 point) { return sprite.uv.At((point - sprite.ink.min) / sprite.ink.Size()); };
    return Rect{toUv(middle.min), toUv(middle.max)};
}

// A line holds a name, a page, and then these numbers; the boxes have y down, as they were drawn.
StringMap<Sprite> ParseSpriteIndex(std::string_view index) {
    enum Column { PageSize = 0, Place = 2, Box = 6, Ink = 10, Slice = 14, Count = 18 };
    StringMap<Sprite> sprites;
    StringMap<std::shared_ptr<Texture>> pages;
    for (const std::string_view line : Split(index, '\n')) {
        if (line.empty()) continue;
        const auto cells = Split(line, '\t');
        // Exactly 20 cells are needed, two of text and 18 numbers, so the fixed offsets below stay
        // inside the array.
        if (cells.size() != Count + 2) ThrowBadValue(line, "a line of the sprite index");
        std::array<float, Count> n{};
        std::transform(cells.begin() + 2, cells.end(), n.begin(), ParseValue<float>);
        // Turns x, y, width and height with y down into corners with y up. For 10, 20, 30, 40 the
        // result runs from (10, -60) to (40, -20).
        const auto flipped = [&](int at) {
            return Rect{{n[at], -n[at + 1] - n[at + 3]}, {n[at] + n[at + 2], -n[at + 1]}};
        };

        const Vec2 pageSize(n[PageSize], n[PageSize + 1]);
        // Sprites on the same page share one texture. Its size comes from the first line that
        // names the page, and a separate parse makes textures of its own.
        std::shared_ptr<Texture>& page = pages[std::string(cells[1])];
        if (!page) page = std::make_shared<Texture>(pageSize, fmt::format("pictures/{}", cells[1]));
        // The first corner takes the larger page y, because the sprite's boxes have y up while the
        // page has y down. A 64 by 32 place at the origin of a 128 by 128 page gives (0, 0.25) and
        // (0.5, 0).
        const Rect uv{Vec2(n[Place], n[Place + 1] + n[Place + 3]) / pageSize,
                      Vec2(n[Place] + n[Place + 2], n[Place + 1]) / pageSize};
        const Insets slice{n[Slice], n[Slice + 1], n[Slice + 2], n[Slice + 3]};
        const std::string name(cells[0]);
        auto sprite = std::make_shared<SpriteData>(SpriteData{name, page, flipped(Box), flipped(Ink), uv, slice});
        if (const std::optional<Rect> middle = StretchedMiddle(*sprite)) page->MarkSoft(*middle, 0);
        // The bake stores soft art at less than its size.
        const float detail = std::max(n[Place + 2] / n[Ink + 2], n[Place + 3] / n[Ink + 3]);
        if (detail < MostSoftDetail) page->MarkSoft(uv, detail);
        sprites[name] = Sprite(std::move(sprite));
    }
    return sprites;
}

struct Sprites {
    StringMap<Sprite> byName = ParseSpriteIndex(engine::ReadFile(Assets::Folder() / SpriteIndex).value_or(""));
};

std::optional<std::string_view> TemplatePathOf(std::string_view file) {
    if (!file.starts_with(TemplateFolder) || !file.ends_with(TemplateExtension)) return std::nullopt;
    // "templates/shop/card.xml" becomes "shop/card". The result is a view into the argument, so it
    // must not outlive it.
    return file.substr(TemplateFolder.size(), file.size() - TemplateFolder.size() - TemplateExtension.size());
}

struct Templates {
    TemplateLibrary library;
    StringMap<const Template*> compiled;
    // Also those that a newer file has replaced, since objects may still point at them.
    std::vector<std::unique_ptr<Template>> all;

    Templates() {
        // With an error code, a folder that cannot be opened gives an empty range instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(Assets::Folder() / TemplateFolder, missing)) {
            // Made relative to the data folder, so a file on disk has the same form of path as a
            // mounted one and passes through the same test.
            const std::string file = entry.path().lexically_relative(Assets::Folder());
            if (const auto path = TemplatePathOf(file)) {
                Guarded([&] { library.AddFile(*path, engine::ReadFile(entry.path()).value_or("")); });
            }
        }
    }
};

}  // namespace

const std::filesystem::path& Assets::Folder() {
    return Engine::Get().Setup().assetFolder;
}

void Assets::Mount(StringMap<std::string> files) {
    auto& sprites = PerRun<Sprites>().byName;
    auto& mounted = PerRun<MountedFiles>();
    auto& templates = PerRun<Templates>();
    // A template can only be checked with the pictures and sounds that came with it in place.
    auto before = std::tuple(sprites, mounted, templates.library, templates.compiled);
    try {
        std::set<std::string> added;
        for (auto& [file, content] : files) {
            if (file == SpriteIndex) {
                for (const auto& [name, sprite] : ParseSpriteIndex(content)) sprites[name] = sprite;
            } else if (const auto path = TemplatePathOf(file)) {
                for (std::string& name : templates.library.AddFile(*path, content)) added.insert(std::move(name));
                // Only the lookup is emptied. The templates themselves stay in the owning list,
                // and later requests compile afresh from the changed library.
                templates.compiled.clear();
            }
            // The content is moved last, since both parsers above read it in place.
            mounted[file] = std::move(content);
        }
        // Runs after the last file is in, so the order of the files does not matter. Only new
        // templates that need no parameter are compiled here; the result is dropped, as the call
        // is made for the ContentError it may throw.
        for (const std::string& path : TemplatePaths()) {
            if (added.contains(path)) FindTemplate(path);
        }
    } catch (const ContentError&) {
        std::tie(sprites, mounted, templates.library, templates.compiled) = std::move(before);
        throw;
    }
}

void Assets::Unmount(std::string_view file) {
    MountedFiles& mounted = PerRun<MountedFiles>();
    // Erasing a file that was not mounted does nothing.
    if (const auto found = mounted.find(file); found != mounted.end()) mounted.erase(found);
}

bool Assets::Exists(std::string_view file) {
    std::error_code ignored;
    return PerRun<MountedFiles>().contains(file) || std::filesystem::is_regular_file(Folder() / file, ignored);
}

std::optional<std::string> Assets::ReadFile(std::string_view file) {
    const MountedFiles& mounted = PerRun<MountedFiles>();
    const auto found = mounted.find(file);
    // Mounted content wins over the disk. The namespace must be spelled out, since the bare name
    // would find this member function instead.
    return found != mounted.end() ? found->second : engine::ReadFile(Folder() / file);
}

std::optional<std::filesystem::path> Assets::DiskPath(std::string_view file) {
    if (PerRun<MountedFiles>().contains(file)) return std::nullopt;
    return Folder() / file;
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    return ReadFile(fmt::format("resources/{}.txt", path));
}

std::optional<std::string> Assets::ReadBuiltInText(std::string_view path) {
    // Goes straight to the disk, past the mounted files that ReadText would see first.
    return engine::ReadFile(Folder() / fmt::format("resources/{}.txt", path));
}

Sprite Assets::FindSprite(std::string_view name) {
    const StringMap<Sprite>& sprites = PerRun<Sprites>().byName;
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : found->second;
}

Sprite Assets::GetSprite(std::string_view name) {
    // The empty sprite is still returned after the error is logged, so callers must cope with it.
    Sprite sprite = FindSprite(name);
    if (!sprite) Log::Error("There is no picture \"{}\"", name);
    return sprite;
}

const Template* Assets::FindTemplate(std::string_view path) {
    auto& templates = PerRun<Templates>();
    if (const auto found = templates.compiled.find(path); found != templates.compiled.end()) return found->second;
    if (!templates.library.Has(path)) return nullptr;
    // The template is built before the list or the map changes, so a faulty one that throws is
    // never cached and the next request tries again. The expanded tree is a temporary that lasts
    // through the constructor, which is as long as the compiler needs its pointers into it.
    templates.all.push_back(std::make_unique<Template>(std::string(path), templates.library.Expand(path)));
    return templates.compiled[std::string(path)] = templates.all.back().get();
}

std::vector<std::string> Assets::TemplatePaths() {
    return PerRun<Templates>().library.CompletePaths();
}

void Assets::AddTemplates(std::string_view path, std::string xml) {
    auto& templates = PerRun<Templates>();
    templates.library.AddFile(path, xml);
    // Any other template may be built on these.
    templates.compiled.clear();
}

}  // namespace engine
