/*
 * Supplies the scene's quads and textures as pure functions of an index, so that two renderers can
 * draw identical frames without sharing data. It also holds the GL helpers that wait for drawing
 * to end and name the driver, and the comparison that checks two read-backs against each other.
 */
#include "quad_scene.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

uint32_t QuadColour(int i)
{
    // Alpha is fixed at 0xC0, so every quad blends with what lies under it. Quad 1 gets
    // 0xC0009E37. The product must fit an int, which holds for i up to 53020.
    return 0xC0000000u | static_cast<uint32_t>((i * 40503) & 0xFFFFFF);
}

void QuadPosition(int i, int& x, int& y)
{
    // The remainder keeps the whole quad on screen: x is at most 1271 and y at most 711. Quad 35
    // lands at (23, 431).
    x = (i * 37) % (kWidth - kQuadSize);
    y = (i * 53) % (kHeight - kQuadSize);
}

std::vector<uint32_t> CheckerTexture(int index)
{
    const uint32_t a = index == 0 ? 0xFFFF8040u : 0xFF40FF80u;
    const uint32_t b = index == 0 ? 0x80FFFFFFu : 0x80000000u;
    std::vector<uint32_t> pixels(kTextureSide * kTextureSide);
    for (int y = 0; y < kTextureSide; ++y)
        for (int x = 0; x < kTextureSide; ++x)
            pixels[y * kTextureSide + x] = ((x / 4 + y / 4) & 1) ? a : b;
    return pixels;
}

void FinishDrawing()
{
    using FinishFunction = void (*)();
    static const auto finish = reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
    if (finish)
        finish();
}

const char* GlRendererName()
{
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetStringFunction = const unsigned char* (*)(unsigned);
    const auto getString =
        reinterpret_cast<GetStringFunction>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

PixelComparison ComparePixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                              int tolerance)
{
    PixelComparison result;
    // Images of different sizes can't be paired pixel by pixel, so the larger one counts as
    // differing in full.
    if (a.size() != b.size()) {
        result.differing = static_cast<int>(std::max(a.size(), b.size()));
        return result;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if ((a[i] & 0xFFFFFFu) != 0)
            ++result.drawn;
        int channelDifference = 0;
        // Shifts 0, 8 and 16 cover blue, green and red; alpha is left out.
        for (int shift = 0; shift < 24; shift += 8) {
            const int ca = static_cast<int>((a[i] >> shift) & 0xFF);
            const int cb = static_cast<int>((b[i] >> shift) & 0xFF);
            channelDifference = std::max(channelDifference, std::abs(ca - cb));
        }
        result.largest = std::max(result.largest, channelDifference);
        if (channelDifference <= tolerance)
            continue;
        // Only the first differing pixel passes this test; index 1281 is recorded as (1, 1).
        if (result.differing++ == 0) {
            result.firstX = static_cast<int>(i % kWidth);
            result.firstY = static_cast<int>(i / kWidth);
        }
    }
    return result;
}
