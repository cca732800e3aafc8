// Keeps on the graphics card the textures that are being drawn, at the size at which they are drawn: a window that
// shows the art at half its size holds it at half its width, in a quarter of the memory. A large picture would hold a
// frame up, so its draft is shown while it is decoded on another thread and then sent up a band at a time.
#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureCache {
public:
    // How a picture is held: its width in eighths of the whole, and whether it has smaller copies for where it is
    // drawn smaller still.
    struct Shape {
        int eighths = 8;
        bool hasMipmaps = false;
    };
    // The picture first, then its mipmaps.
    using Levels = std::vector<Bitmap>;

    explicit TextureCache(SDL_Renderer* owner) : renderer(owner) {}

    // The batch's picture, sharp, however long that takes.
    SDL_Texture* Full(const DrawList::Batch& batch);
    // The best version that can be had at once. One that is drawn small never gets more than its draft.
    SDL_Texture* Quick(const DrawList::Batch& batch);
    // Does a frame's share of the waiting work.
    void Advance();
    // The textures whose pixels on the card have changed since this was last asked: taken over by a sharper or a
    // larger copy, or written to.
    std::vector<std::uint64_t> TakeRenewed() { return std::exchange(renewed, {}); }

    // Drops the textures that the list has not used for a moment, or, without `keepsRecent`, all that it does not use.
    void Trim(const DrawList& list, bool keepsRecent = true);
    std::size_t Bytes() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };
    using Handle = std::unique_ptr<SDL_Texture, Destroy>;

    // One of the few pictures that may be on their way up at once. The decoding thread waits for one, unless its
    // transfer is given up first.
    struct Slot {
        ~Slot();
        // False when given up.
        bool Take();

        std::atomic<bool> isGivenUp = false;
        bool isTaken = false;
    };
    // A picture on its way up. Its slot goes last, after the decoding thread has finished.
    struct Transfer {
        Transfer() = default;
        Transfer(const Transfer&) = delete;
        ~Transfer() { slot->isGivenUp = true; }
        Transfer& operator=(const Transfer&) = delete;

        std::unique_ptr<Slot> slot = std::make_unique<Slot>();
        std::future<Levels> decoding;
        Shape shape;
        Levels levels;
        Handle target;
        int rowsSent = 0;
    };
    struct Entry {
        Handle texture;
        bool isDraft = false;
        Shape shape;
        std::unique_ptr<Transfer> transfer;
        std::size_t bytes = 0;
        Clock::time_point lastUsed;
    };

    Handle Create(IVec2 size) const;
    void Install(Entry& entry, std::span<const Bitmap> levels, Shape shape, bool isDraft) const;
    void StartTransfer(Entry& entry, const Texture& texture, Shape shape) const;
    bool SendBand(Entry& entry) const;

    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::vector<std::uint64_t> renewed;
};

}  // namespace engine
