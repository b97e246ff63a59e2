#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

// The scene drawn through SDL's own renderer (its default accelerated
// driver, batching on) in a second window. Made after OurQuads, the
// window takes the same GL framebuffer attributes as the main window.
class SdlQuads
{
public:
    SdlQuads();
    ~SdlQuads();
    SdlQuads(const SdlQuads&) = delete;
    SdlQuads& operator=(const SdlQuads&) = delete;

    // One frame of the first `quads` quads, not yet presented.
    void Draw(int quads);
    void Present();
    // The back buffer as ARGB values, top row first.
    std::vector<uint32_t> ReadBack();
    // The driver SDL chose.
    const char* DriverName() const;

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_textures[2] = {};
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};
