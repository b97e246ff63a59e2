// One frame of N small textured, vertex-coloured quads, two textures taking
// turns every 64 quads, drawn through Renderer and through SDL's own
// renderer (SDL_RenderGeometry on its OpenGL driver) on the same offscreen
// GL. Reports quads per second of each and the ratio ours / SDL's.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kQuadSize = 8;
constexpr int kRun = 64;  // quads drawn with one texture before switching
constexpr int kTextureSide = 32;

uint32_t QuadColour(int i)
{
    return 0xC0000000u | static_cast<uint32_t>((i * 40503) & 0xFFFFFF);
}

// The top-left corner of quad i in pixels.
void QuadPosition(int i, int& x, int& y)
{
    x = (i * 37) % (kWidth - kQuadSize);
    y = (i * 53) % (kHeight - kQuadSize);
}

std::vector<uint32_t> Checker(uint32_t a, uint32_t b)
{
    std::vector<uint32_t> pixels(kTextureSide * kTextureSide);
    for (int y = 0; y < kTextureSide; ++y)
        for (int x = 0; x < kTextureSide; ++x)
            pixels[y * kTextureSide + x] = ((x / 4 + y / 4) & 1) ? a : b;
    return pixels;
}

// Both renderers, made once for the whole run.
struct Scene
{
    Scene()
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            Fail("SDL");
        renderer = new Renderer();
        renderer->SetAspectMode(kAspect16x9);
        if (!CreateMainWindow(kWidth, kHeight, false) || !renderer->Init(false))
            Fail("Renderer");
        ourContext = SDL_GL_GetCurrentContext();
        const std::vector<uint32_t> pixels[2] = {Checker(0xFFFF8040u, 0x80FFFFFFu),
                                                 Checker(0xFF40FF80u, 0x80000000u)};
        for (int t = 0; t < 2; ++t)
        {
            Texture& texture = ourTextures[t];
            texture.m_flags = kTextureHasAlpha;
            texture.m_pixelFormat = kPixelFormatNative;
            texture.m_textureWidth = texture.m_imageWidth = kTextureSide;
            texture.m_textureHeight = texture.m_imageHeight = kTextureSide;
            renderer->CreateTexture(texture, reinterpret_cast<const uint8_t*>(pixels[t].data()));
        }

        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        sdlWindow = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        sdlRenderer = sdlWindow ? SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED)
                                : nullptr;
        if (!sdlRenderer)
            Fail("SDL_Renderer");
        for (int t = 0; t < 2; ++t)
        {
            sdlTextures[t] = SDL_CreateTexture(sdlRenderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, kTextureSide,
                                               kTextureSide);
            SDL_UpdateTexture(sdlTextures[t], nullptr, pixels[t].data(), kTextureSide * 4);
            SDL_SetTextureBlendMode(sdlTextures[t], SDL_BLENDMODE_BLEND);
        }
        sdlVertices.resize(kRun * 4);
        for (int q = 0; q < kRun; ++q)
        {
            const int corners[6] = {0, 2, 3, 0, 1, 2};
            for (int k : corners)
                sdlIndices.push_back(4 * q + k);
        }
    }

    [[noreturn]] static void Fail(const char* what)
    {
        std::fprintf(stderr, "%s could not start: %s\n", what, SDL_GetError());
        std::exit(1);
    }

    void DrawOurs(int quads)
    {
        SDL_GL_MakeCurrent(GetMainWindow(), ourContext);
        const float left = -renderer->GetHalfWidth();
        const float top = renderer->GetHalfHeight(true);
        const Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
        renderer->BeginScene();
        renderer->Clear(0xFF000000u);
        for (int i = 0; i < quads; ++i)
        {
            if (i % kRun == 0)
                renderer->BindTexture(&ourTextures[(i / kRun) & 1], 0);
            int x = 0;
            int y = 0;
            QuadPosition(i, x, y);
            const float x1 = left + static_cast<float>(x);
            const float y1 = top - static_cast<float>(y);
            renderer->DrawQuad({x1, y1, x1 + kQuadSize, y1 - kQuadSize}, uv, QuadColour(i));
        }
        renderer->EndScene();
        renderer->Present();
    }

    void DrawSdl(int quads)
    {
        SDL_SetRenderDrawColor(sdlRenderer, 0, 0, 0, 255);
        SDL_RenderClear(sdlRenderer);
        for (int first = 0; first < quads; first += kRun)
        {
            const int count = std::min(kRun, quads - first);
            for (int q = 0; q < count; ++q)
            {
                int x = 0;
                int y = 0;
                QuadPosition(first + q, x, y);
                const uint32_t c = QuadColour(first + q);
                const SDL_Color colour{static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                                       static_cast<Uint8>(c), static_cast<Uint8>(c >> 24)};
                const float x1 = static_cast<float>(x);
                const float y1 = static_cast<float>(y);
                SDL_Vertex* v = &sdlVertices[4 * q];
                v[0] = {{x1, y1}, colour, {0.0f, 0.0f}};
                v[1] = {{x1 + kQuadSize, y1}, colour, {1.0f, 0.0f}};
                v[2] = {{x1 + kQuadSize, y1 + kQuadSize}, colour, {1.0f, 1.0f}};
                v[3] = {{x1, y1 + kQuadSize}, colour, {0.0f, 1.0f}};
            }
            SDL_RenderGeometry(sdlRenderer, sdlTextures[(first / kRun) & 1], sdlVertices.data(),
                               4 * count, sdlIndices.data(), 6 * count);
        }
        SDL_RenderPresent(sdlRenderer);
    }

    Renderer* renderer = nullptr;
    SDL_GLContext ourContext = nullptr;
    Texture ourTextures[2];
    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    SDL_Texture* sdlTextures[2] = {};
    std::vector<SDL_Vertex> sdlVertices;
    std::vector<int> sdlIndices;
};

Scene& TheScene()
{
    static Scene* scene = new Scene();
    return *scene;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_QuadFrame(benchmark::State& state)
{
    Scene& scene = TheScene();
    const int quads = static_cast<int>(state.range(0));
    std::chrono::steady_clock::duration ours{};
    std::chrono::steady_clock::duration sdl{};
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        scene.DrawOurs(quads);
        const auto middle = std::chrono::steady_clock::now();
        scene.DrawSdl(quads);
        const auto end = std::chrono::steady_clock::now();
        ours += middle - start;
        sdl += end - middle;
    }
    const double frames = static_cast<double>(state.iterations());
    const double oursRate = frames * quads / Seconds(ours);
    const double sdlRate = frames * quads / Seconds(sdl);
    state.counters["ours_quads_per_s"] = oursRate;
    state.counters["sdl_quads_per_s"] = sdlRate;
    state.counters["ratio_ours_to_sdl"] = oursRate / sdlRate;
}

} // namespace

BENCHMARK(BM_QuadFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
