/*
 * Turns raw pixels into sprites, derives colourless copies of them and looks sprites up by name
 * for content values. A grey copy is built at the first request and cached in the shared
 * SpriteData, so copies of a sprite share it, yet its pixels are worked out only when its texture
 * is loaded.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Rect WholeTexture{{0, 1}, {1, 0}};

// A screen greys many sprites of one page at a time; this spares decoding the page for each.
struct LastPage {
    std::uint64_t id = 0;
    Bitmap pixels;
};

Bitmap GreyCopy(const Texture& page, IVec2 corner, IVec2 size) {
    auto& last = PerRun<LastPage>();
    if (last.id != page.Id()) last = {page.Id(), page.Load()};
    Bitmap copy = last.pixels.Crop(corner, size);
    // The weights add up to 256, so white stays 255 and no premultiplied channel rises above its
    // alpha, which is left as it is.
    for (Pixel& p : copy.pixels) p.r = p.g = p.b = (p.r * 77 + p.g * 150 + p.b * 29) >> 8;
    return copy;
}

}  // namespace

Sprite::Sprite(Bitmap pixels) {
    const Rect box = Rect::Around({}, pixels.size);
    data = std::make_shared<SpriteData>(
        SpriteData{{}, std::make_shared<Texture>(std::move(pixels)), box, box, WholeTexture});
}

Sprite Sprite::Grey() const {
    if (!data) return {};
    if (!data->grey) {
        const Vec2 pageSize = data->texture->Size();
        // v is smallest at uv.max, so this is the top left texel of the ink.
        const IVec2 corner = glm::round(Vec2(data->uv.min.x, data->uv.max.y) * pageSize);
        const IVec2 size = glm::round(glm::abs(data->uv.Size()) * pageSize);
        SpriteData grey = *data;
        grey.uv = WholeTexture;
        grey.texture = std::make_shared<Texture>(
            size, [page = data->texture, corner, size] { return GreyCopy(*page, corner, size); });
        data->grey = std::make_shared<SpriteData>(std::move(grey));
    }
    return Sprite(data->grey);
}

void Sprite::ReleaseGreyScratch() {
    PerRun<LastPage>() = {};
}

Sprite ValueParser<Sprite>::Parse(std::string_view name) {
    Sprite sprite = Assets::FindSprite(name);
    if (!sprite) throw ContentError(fmt::format("there is no picture \"{}\"", name));
    return sprite;
}

}  // namespace engine
