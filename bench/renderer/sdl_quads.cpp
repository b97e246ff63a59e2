/*
 * Draws the quad scene through SDL's own renderer, in a window of its own. The constructor
 * prepares the textures and an index list that serves every batch; Draw then refills one vertex
 * array for each run of quads sharing a texture and submits it as a single SDL_RenderGeometry
 * call. ReadBack belongs between Draw and Present, as the back buffer's content is not guaranteed
 * after presenting.
 */
#include "sdl_quads.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "quad_scene.h"

SdlQuads::SdlQuads()
{
    // A renderer asked for by name would batch only when told to; the hint
    // keeps batching on whichever driver SDL picks.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Shown: SDL's renderer skips presenting while its window is hidden.
    m_window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    // A failed window also leaves the renderer null, so the one check below covers both.
    m_renderer = m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!m_renderer) {
        std::fprintf(stderr, "SDL's renderer could not start: %s\n", SDL_GetError());
        std::exit(1);
    }
    for (int t = 0; t < 2; ++t) {
        const std::vector<uint32_t> pixels = CheckerTexture(t);
        m_textures[t] = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, kTextureSide, kTextureSide);
        SDL_UpdateTexture(m_textures[t], nullptr, pixels.data(), kTextureSide * 4);
        SDL_SetTextureBlendMode(m_textures[t], SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(m_textures[t], SDL_ScaleModeLinear);
    }
    // Room for one full run: 256 vertices and 384 indices. Quad 1 adds the indices 4, 6, 7, 4, 5,
    // 6, two triangles sharing the diagonal from top left to bottom right.
    m_vertices.resize(kRun * 4);
    for (int q = 0; q < kRun; ++q) {
        const int corners[6] = {0, 2, 3, 0, 1, 2};
        for (int k : corners)
            m_indices.push_back(4 * q + k);
    }
}

SdlQuads::~SdlQuads()
{
    // Textures go first, because destroying the renderer would free them too and leave these
    // pointers dangling.
    for (SDL_Texture* texture : m_textures)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

void SdlQuads::Draw(int quads)
{
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    for (int first = 0; first < quads; first += kRun) {
        // The last run may be short: 2000 quads make 31 runs of 64 and one of 16.
        const int count = std::min(kRun, quads - first);
        for (int q = 0; q < count; ++q) {
            int x = 0;
            int y = 0;
            QuadPosition(first + q, x, y);
            const uint32_t c = QuadColour(first + q);
            const SDL_Color colour{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                                   static_cast<Uint8>(c), static_cast<Uint8>(c >> 24)};
            const float x1 = static_cast<float>(x);
            const float y1 = static_cast<float>(y);
            SDL_Vertex* v = &m_vertices[4 * q];
            v[0] = {{x1, y1}, colour, {0.0f, 0.0f}};
            v[1] = {{x1 + kQuadSize, y1}, colour, {1.0f, 0.0f}};
            v[2] = {{x1 + kQuadSize, y1 + kQuadSize}, colour, {1.0f, 1.0f}};
            v[3] = {{x1, y1 + kQuadSize}, colour, {0.0f, 1.0f}};
        }
        // SDL copies the vertices into its queue, so the next run may overwrite the array even
        // though nothing has been drawn yet.
        SDL_RenderGeometry(m_renderer, m_textures[(first / kRun) & 1], m_vertices.data(), 4 * count,
                           m_indices.data(), 6 * count);
    }
    // With batching on, the calls above are only queued; this hands them to the driver now instead
    // of at the present.
    SDL_RenderFlush(m_renderer);
}

void SdlQuads::Present()
{
    SDL_RenderPresent(m_renderer);
}

std::vector<uint32_t> SdlQuads::ReadBack()
{
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             kWidth * 4) != 0)
        std::fill(pixels.begin(), pixels.end(), 0u);
    // Alpha is forced to opaque, so a failed read comes back as a wholly black image.
    for (uint32_t& p : pixels)
        p |= 0xFF000000u;
    return pixels;
}

const char* SdlQuads::DriverName() const
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(m_renderer, &info) == 0 ? info.name : "unknown";
}
