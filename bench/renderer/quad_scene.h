#pragma once

#include <cstdint>
#include <vector>

// The scene both renderers draw: N small textured, vertex-coloured quads on a
// 1280 x 720 back buffer, cleared to black, two checker textures taking turns
// every kRun quads, alpha blended and sampled linearly.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kQuadSize = 8;
constexpr int kRun = 64; // quads drawn with one texture before switching
constexpr int kTextureSide = 32;

// ARGB.
uint32_t QuadColour(int i);
// The top-left corner of quad i in pixels from the top-left corner, y down.
void QuadPosition(int i, int& x, int& y);
// Texture 0 or 1: kTextureSide x kTextureSide ARGB values, top row first.
std::vector<uint32_t> CheckerTexture(int index);

// Blocks until the current GL context has finished every command given to it.
void FinishDrawing();
// The current GL context's renderer string.
const char* GlRendererName();

// Two read-backs of the back buffer (ARGB, alpha ignored) side by side.
struct PixelComparison
{
    int differing = 0; // pixels with a channel further apart than the tolerance
    int largest = 0;   // largest channel difference seen
    int drawn = 0;     // pixels of the first image that are not the black clear colour
    int firstX = -1;   // the first differing pixel
    int firstY = -1;
};
PixelComparison ComparePixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                              int tolerance);
