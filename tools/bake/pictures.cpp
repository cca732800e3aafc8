/*
 * Draws the sprites, packs them into atlas pages and writes the pages with one index of where each
 * sprite lies. The steps pass their results on through the cache: DrawMissingSprites stores
 * pixels, PackAtlas reads them back and stores pages and index lines, and BakePictures copies
 * those to the output. Keys are digests of content, so unchanged work is found again rather than
 * redone. What failed is not in the cache, and the later steps leave it out.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "jobs.h"
#include "packer.h"
#include "sheet.h"
#include "stages.h"
#include "text_utils.h"

namespace bake {
namespace {

// Part of every atlas's key: raise it when the packing or the index changes.
constexpr int AtlasVersion = 2;
// A page of this many pixels takes too long to load within a frame, and gets a draft to be shown in the meantime.
constexpr int DraftFromPixels = 1 << 19;
constexpr int DraftShrink = 4;

struct Atlas {
    std::string name;
    // These point into the Sprites map, which must therefore outlive the atlas.
    std::vector<const Sprite*> sprites;
    /// Where the cache keeps the atlas's lines of the index.
    std::string key;

    // A page's key starts with the atlas's key, so pages of different contents never share one.
    // With the key "K.atlas" the page "ui-0" is kept as "K.atlas.ui-0.qoi".
    std::string PageKey(const std::string& page) const { return key + "." + page + ".qoi"; }
};

void DrawMissingSprites(const Sprites& sprites, Context& context) {
    std::vector<const Sprite*> missing;
    for (const auto& [name, sprite] : sprites) {
        if (!context.cache.Has(sprite.key)) missing.push_back(&sprite);
    }
    // The largest go first, or the last of them would keep one core busy while the others rest.
    std::stable_sort(missing.begin(), missing.end(), [](const Sprite* a, const Sprite* b) {
        // Sides are at most 4096 pixels, so the product is at most 16777216 and fits an int.
        // Sprites of equal area stay in name order.
        return a->pixelWidth * a->pixelHeight > b->pixelWidth * b->pixelHeight;
    });
    std::vector<Job> jobs;
    for (const Sprite* sprite : missing) {
        const auto draw = [sprite, &cache = context.cache] {
            if (cache.Has(sprite->key)) return;  // Another bake has drawn it meanwhile.
            cache.Write(sprite->key, Image::FromSvg(sprite->document, sprite->pixelWidth, sprite->pixelHeight).ToQoi());
        };
        jobs.push_back({sprite->place, draw});
    }
    RunJobs("Drawing sprites", jobs, context.problems);
}

// Both maps are sorted by name, so the same sprites give the same order, and the same digest, on
// every run. A slash in an atlas name becomes a dot, since the name becomes part of keys and file
// names: "ui/icons" gives pages such as "ui.icons-0". A sprite that could not be drawn is left
// out, which also changes the key, so the atlas is packed again once that sprite exists.
std::vector<Atlas> GroupIntoAtlases(const Sprites& sprites, const Cache& cache) {
    std::map<std::string, std::vector<const Sprite*>> groups;
    for (const auto& [name, sprite] : sprites) {
        if (cache.Has(sprite.key)) groups[ReplaceAll(sprite.atlas, "/", ".")].push_back(&sprite);
    }
    std::vector<Atlas> atlases;
    for (const auto& [name, members] : groups) {
        std::string content = fmt::format("{} {}", AtlasVersion, name);
        // A sprite's key covers its whole document, with its name, box and slice, so a change to
        // any of these packs the atlas anew.
        for (const Sprite* sprite : members) content += sprite->key;
        atlases.push_back({name, members, Digest(content) + ".atlas"});
    }
    return atlases;
}

// Writes twenty columns: name, page, six whole numbers in pixels, then box, ink and slice with
// four numbers each. The ink is measured in the sprite's own pixels and turned into units of the
// box. A box 32 units wide drawn at 64 pixels has 0.5 units to a pixel, so ink that starts at
// pixel 10 starts 5 units right of the box's edge. The two directions have their own factors
// because each side is rounded up to whole pixels separately.
std::string IndexLine(const Sprite& sprite, const Area& ink, const std::string& pageName, const PageLayout& page,
                      const Placement& at) {
    const Box& box = sprite.box;
    const double unitsAcross = box.width / sprite.pixelWidth;
    const double unitsDown = box.height / sprite.pixelHeight;
    const std::array pixels{page.width, page.height, at.x, at.y, ink.width, ink.height};
    const std::array boxUnits{box.x, box.y, box.width, box.height};
    const std::array inkUnits{box.x + ink.x * unitsAcross, box.y + ink.y * unitsDown, ink.width * unitsAcross,
                              ink.height * unitsDown};
    return fmt::format("{}\t{}\t{}\t{:.7g}\t{:.7g}\t{:.7g}\n", sprite.name, pageName, fmt::join(pixels, "\t"),
                       fmt::join(boxUnits, "\t"), fmt::join(inkUnits, "\t"), fmt::join(sprite.slice, "\t"));
}

void PackAtlas(const Atlas& atlas, const Cache& cache) {
    const auto load = [&](size_t item) { return Image::FromQoi(cache.Read(atlas.sprites[item]->key)); };

    // Each picture is read twice: holding them all, untrimmed, would take hundreds of megabytes.
    std::vector<Area> inks;
    for (size_t item = 0; item < atlas.sprites.size(); ++item) {
        const Sprite& sprite = *atlas.sprites[item];
        // A sliced sprite is never trimmed, so its ink in the index equals its box. The list runs
        // parallel to the atlas's sprites, because Pack answers with positions in it, and those
        // then serve for both.
        inks.push_back(sprite.isSliced ? Area{0, 0, sprite.pixelWidth, sprite.pixelHeight} : load(item).Ink());
    }

    std::string index;
    int pageNumber = 0;
    for (const PageLayout& layout : Pack(inks)) {
        // Numbers follow the order of Pack, which puts the pages of single large sprites first.
        const std::string pageName = fmt::format("{}-{}", atlas.name, pageNumber++);
        Image page(layout.width, layout.height);
        for (const Placement& at : layout.placements) {
            // The placement already lies inside the border, so the same x and y serve for pasting
            // and for the index.
            page.Paste(load(at.item), inks[at.item], at.x, at.y, layout.border);
            index += IndexLine(*atlas.sprites[at.item], inks[at.item], pageName, layout, at);
        }
        cache.Write(atlas.PageKey(pageName), page.ToQoi());
        // A page of 1024 by 512 pixels just reaches the limit and gets a draft; one of 512 by 512
        // does not.
        if (layout.width * layout.height >= DraftFromPixels) {
            cache.Write(atlas.PageKey(pageName + ".draft"), page.Shrunk(DraftShrink).ToQoi());
        }
    }
    // Written last, it stands for the whole atlas.
    cache.Write(atlas.key, index);
}

std::set<std::string> PageNames(const std::string& index) {
    std::set<std::string> pages;
    // The page is the second column, and the set drops its repeats. Without the trim, the newline
    // at the end could leave an empty last line, which has no second column.
    for (const std::string_view line : Split(Trim(index), '\n')) pages.emplace(Split(line, '\t').at(1));
    return pages;
}

}  // namespace

Sprites ReadSprites(Context& context) {
    Sprites sprites;
    for (const fs::path& file : ListFiles(context.source / "art", ".svg")) {
        // A sheet that throws adds no sprites at all, but the other sheets are still read.
        context.problems.Guard({file}, [&] {
            for (Sprite& sprite : ReadSheet(file)) {
                if (const auto first = sprites.find(sprite.name); first != sprites.end()) {
                    context.problems.Report({sprite.place, fmt::format("the sprite \"{}\" is also at {}", sprite.name,
                                                                       first->second.place.Text())});
                } else {
                    // The key is a copy of the name, made before the sprite is moved into the map.
                    sprites.emplace(std::string(sprite.name), std::move(sprite));
                }
            }
        });
    }
    return sprites;
}

void BakePictures(Context& context, const Sprites& sprites) {
    const Cache& cache = context.cache;
    DrawMissingSprites(sprites, context);

    const std::vector<Atlas> atlases = GroupIntoAtlases(sprites, cache);
    std::vector<Job> jobs;
    for (const Atlas& atlas : atlases) {
        // An atlas has at least one sprite, so front() is valid; its place stands for the whole
        // atlas. The job refers to the atlas, so the list must stay unchanged until the jobs are
        // done.
        if (!cache.Has(atlas.key)) jobs.push_back({atlas.sprites.front()->place, [&] { PackAtlas(atlas, cache); }});
    }
    RunJobs("Packing atlases", jobs, context.problems);

    std::string index;
    for (const Atlas& atlas : atlases) {
        // An atlas that failed to pack has no key in the cache, so neither its pages nor its lines
        // reach the output.
        if (!cache.Has(atlas.key)) continue;
        const std::string lines = cache.Read(atlas.key);
        for (const std::string& page : PageNames(lines)) {
            for (const std::string& name : {page, page + ".draft"}) {
                const std::string key = atlas.PageKey(name);
                // Small pages have no draft, so its absence is normal.
                if (cache.Has(key)) context.output.CopyCached("pictures/" + name + ".qoi", cache.File(key));
            }
        }
        index += lines;
    }
    context.output.Write("pictures/index.tsv", index);
}

}  // namespace bake
