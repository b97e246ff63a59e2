// One frame of a level of 300 objects and 11 walking workers on the GL
// device: motion, update and drawing (the renderer's batching) as the game
// runs them. Reports the CPU time of that work on the calling thread per
// frame and the draw calls per frame; the driver's drawing after the last
// call is not counted (glFinish after each frame keeps frames apart).
//
// Runs offscreen unless SDL_VIDEODRIVER says otherwise. On a shared
// machine pin it, e.g. taskset -c 10-14 env LP_NUM_THREADS=0 bench_level.

#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "world/behaviour/level_behaviour.h"
#include "world/level/level.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kObjects = 300;
constexpr int kHomeIndex = 120; // objects before it lie under the workers
constexpr int kWalkers = 11;
constexpr int kAtlasSide = 512;
constexpr int kAtlasCells = 4; // 4 x 4 pictures of 128 texels
constexpr float kFrameTime = 16.0f;

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// A level as the game lays one out: a ground picture, decorations from
// one atlas, animated and shadowed objects, swaying plants, pulsing
// targets, one highlighted target, and workers from a sheet of their own.
class LevelScene
{
public:
    LevelScene()
    {
        if (!std::getenv("SDL_VIDEODRIVER"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        m_renderer = std::make_unique<Renderer>();
        m_renderer->SetAspectMode(kAspect16x9);
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || !CreateMainWindow(kWidth, kHeight, false) ||
            !m_renderer->Init(false, false)) {
            std::fprintf(stderr, "Renderer could not start: %s\n", SDL_GetError());
            std::exit(1);
        }
        MakeTexture(m_atlas, 0x80C040u);
        MakeTexture(m_workerSheet, 0x4060E0u);
        for (int i = 0; i < kAtlasCells * kAtlasCells; ++i) {
            Sprite& sprite = m_sprites[i];
            const float cell = 1.0f / kAtlasCells;
            sprite.m_texture = &m_atlas;
            sprite.m_u1 = static_cast<float>(i % kAtlasCells) * cell;
            sprite.m_v1 = static_cast<float>(i / kAtlasCells) * cell;
            sprite.m_u2 = sprite.m_u1 + cell;
            sprite.m_v2 = sprite.m_v1 + cell;
            sprite.m_width = sprite.m_height = 128.0f;
        }
        m_workerSprite.m_texture = &m_workerSheet;
        m_workerSprite.m_u2 = m_workerSprite.m_v2 = 1.0f;
        m_workerSprite.m_width = m_workerSprite.m_height = 512.0f;
        Build();
        m_level.SetBehaviour(&m_behaviour);
    }

    ~LevelScene()
    {
        m_level.Reset();
        m_renderer->ReleaseTexture(m_atlas);
        m_renderer->ReleaseTexture(m_workerSheet);
        m_renderer->ReleaseDevice();
        m_renderer.reset();
        DestroyMainWindow();
        SDL_Quit();
    }

    // Motion, update and drawing of one frame; the draw calls it took.
    int Frame()
    {
        Walk();
        m_level.MoveObjects(kFrameTime);
        m_level.Update(kFrameTime);
        m_level.gameTime += static_cast<int>(kFrameTime);
        m_renderer->BeginScene();
        m_renderer->Clear(0xFF000000u);
        m_level.Draw(kFrameTime);
        m_renderer->EndScene();
        return m_renderer->GetDrawCallCount();
    }

    void Present()
    {
        m_renderer->Present();
        using FinishFunction = void (*)();
        static const auto finish =
            reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
        if (finish)
            finish();
    }

private:
    void MakeTexture(Texture& texture, uint32_t rgb)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(kAtlasSide) * kAtlasSide);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xFF000000u | (rgb ^ static_cast<uint32_t>((i * 2654435761u) & 0x1F1F1Fu));
        texture.m_flags = kTextureHasAlpha;
        texture.m_pixelFormat = kPixelFormatNative;
        texture.m_textureWidth = texture.m_imageWidth = kAtlasSide;
        texture.m_textureHeight = texture.m_imageHeight = kAtlasSide;
        m_renderer->CreateTexture(texture, reinterpret_cast<const uint8_t*>(pixels.data()));
    }

    void Build()
    {
        LevelObject& ground = m_level.objects.Create("", 1, {});
        ground.box.sprite = &m_sprites[0];
        ground.box.uv = {0.0f, 0.0f, 0.25f, 0.25f};
        ground.box.Set({}, {640.0f, 360.0f}, 0.0f);
        for (int i = 1; i < kObjects; ++i) {
            LevelObject& object = m_level.objects.Create("", i + 1, {});
            const float x = static_cast<float>((i * 97) % 1200 - 600);
            const float y = static_cast<float>((i * 61) % 680 - 340);
            Sprite& sprite = m_sprites[1 + i % (kAtlasCells * kAtlasCells - 1)];
            object.box.sprite = &sprite;
            object.box.uv = {sprite.m_u1, sprite.m_v1, sprite.m_u2, sprite.m_v2};
            object.box.Set({x, y}, {24.0f + static_cast<float>(i % 5) * 8.0f, 32.0f}, 0.0f);
            if (i == kHomeIndex) {
                object.objectClass = ObjectClass::Waypoint;
                object.subclass = 1;
            } else if (i % 6 == 0) {
                object.flags = kFlagAnimated | kFlagShadow;
                object.animation = std::make_unique<ObjectAnimation>(
                    ObjectAnimation::FromSheet({4, 4, 80, 0, 0, 0}));
                object.animTime = {20, 60, 0};
            } else if (i % 10 == 1) {
                object.flags = kFlagSway;
                object.texSpeed = {20.0f, 10.0f};
                object.respawn = {0, 10};
            } else if (i % 25 == 3) {
                object.objectClass = ObjectClass::Respawning;
                object.flags = kFlagPulsing;
            } else if (i == 7) {
                object.objectClass = ObjectClass::Respawning;
                object.flags = kFlagReachable | kFlagPulsing; // the one under the cursor: a glow
            }
        }
        m_level.objectCount = kObjects;
        m_level.workerLayer = kHomeIndex + 1;
        for (int w = 0; w < kWalkers; ++w) {
            LevelObject& worker = m_level.workers.Create("", 500 + w, {});
            worker.objectClass = ObjectClass::Worker;
            worker.flags = kFlagAnimated | kFlagShadow;
            worker.box.sprite = &m_workerSprite;
            worker.box.Set({}, {24.0f, 32.0f}, 0.0f);
            worker.animation =
                std::make_unique<ObjectAnimation>(ObjectAnimation::FromSheet({8, 8, 60, 0, 8, 0}));
        }
    }

    // The workers walk circles around the home.
    void Walk()
    {
        m_clock += kFrameTime * 0.001f;
        for (size_t w = 0; w < m_level.workers.Size(); ++w) {
            const float phase = m_clock + static_cast<float>(w) * 0.57f;
            const float radius = 80.0f + static_cast<float>(w) * 22.0f;
            m_level.workers[w].box.centre = {radius * std::cos(phase),
                                             radius * 0.5f * std::sin(phase)};
        }
    }

    std::unique_ptr<Renderer> m_renderer;
    Texture m_atlas;
    Texture m_workerSheet;
    Sprite m_sprites[kAtlasCells * kAtlasCells];
    Sprite m_workerSprite;
    Level m_level;
    LevelBehaviour m_behaviour{m_level};
    float m_clock = 0.0f;
};

void BM_LevelFrame(benchmark::State& state)
{
    static LevelScene scene;
    double cpu = 0.0;
    int calls = 0;
    for (auto _ : state) {
        const double start = ThreadCpuMs();
        calls = scene.Frame();
        cpu += ThreadCpuMs() - start;
        scene.Present();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["update_draw_cpu_ms"] = cpu / frames;
    state.counters["draw_calls"] = calls;
}

BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
