#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/render_device_texture.h"

class Renderer;

// The scene drawn through Renderer on the game's GL device in the main
// window, shown as SDL's is. SDL video must be initialised first.
class OurQuads
{
public:
    OurQuads();
    ~OurQuads();
    OurQuads(const OurQuads&) = delete;
    OurQuads& operator=(const OurQuads&) = delete;

    // One frame of the first `quads` quads, not yet presented.
    void Draw(int quads);
    void Present();
    // The back buffer as ARGB values, top row first.
    std::vector<uint32_t> ReadBack();

private:
    Renderer* m_renderer = nullptr;
    void* m_context = nullptr; // the device's GL context
    Texture m_textures[2];
};
