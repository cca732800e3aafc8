// Hands draw lists to SDL's OpenGL renderer, and keeps the textures that they need on the graphics card.
#pragma once

#include <chrono>
#include <unordered_map>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Renderer {
public:
    // Throws std::runtime_error.
    explicit Renderer(SDL_Window* window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    IVec2 OutputSize() const;
    void Present(const DrawList& list);
    Bitmap Capture(const DrawList& list);
    // Drops the textures that the list does not use, once they are old or too many.
    void Trim(const DrawList& list);
    std::size_t TextureBytes() const;

private:
    using Clock = std::chrono::steady_clock;
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        Clock::time_point lastUsed;
    };

    void Draw(const DrawList& list);
    SDL_Texture* Upload(const Texture& texture);

    SDL_Renderer* renderer;
    std::unordered_map<std::uint64_t, Uploaded> textures;
};

}  // namespace engine
