// Keeps on the graphics card the textures that are being drawn. A large picture would hold a frame up, so its draft is
// shown while it is decoded on another thread and then sent up a band at a time.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* owner) : renderer(owner) {}

    // The batch's picture in full, however long that takes.
    SDL_Texture* Full(const DrawList::Batch& batch);
    // The best version that can be had at once. One that is drawn small never gets more than its draft.
    SDL_Texture* Quick(const DrawList::Batch& batch);
    // Does a frame's share of the waiting work. True when a picture has taken over from its draft.
    bool Advance();

    // Drops the textures that the list does not use, once they are old or too many.
    void Trim(const DrawList& list);
    std::size_t Bytes() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };
    using Handle = std::unique_ptr<SDL_Texture, Destroy>;

    // A picture on its way up.
    struct Transfer {
        std::future<std::optional<Bitmap>> decoding;
        IVec2 size{};
        Bitmap pixels;
        Handle target;
        int rowsSent = 0;
    };
    struct Entry {
        Handle texture;
        bool isDraft = false, hasMipmaps = false;
        std::optional<Transfer> transfer;
        std::size_t bytes = 0;
        Clock::time_point lastUsed;
    };

    Handle Create(IVec2 size) const;
    void Install(Entry& entry, const Bitmap& pixels, bool isDraft) const;
    bool SendBand(Entry& entry) const;

    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace engine
