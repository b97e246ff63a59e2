#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/shapes.h"

// Pieces of the level backgrounds: a valley seen from above at a slant,
// with a strip of sky and far hills at the top and the ground the level is
// played on below. Heights are fractions of the area's height.

// A small deterministic random sequence, so a picture is the same on every build.
class Scatter
{
public:
    explicit Scatter(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    // Uniform in [0, 1).
    float Next();
    float Range(float low, float high) { return low + (high - low) * Next(); }

private:
    uint32_t m_state;
};

void DrawValleySky(RgbaImage& image, const Box& area, Colour top, Colour bottom, float horizon);
void DrawClouds(RgbaImage& image, const Box& area, float height, int count, Scatter& scatter);
// A band of rolling hills whose crest lies around `base`.
void DrawHillBand(RgbaImage& image, const Box& area, float base, float amplitude, float waves,
                  float phase, Colour top, Colour bottom);
// Jagged peaks around `base`, their tops `snow`-capped when snow has alpha.
void DrawPeaks(RgbaImage& image, const Box& area, float base, float height, int count, Colour rock,
               Colour snow, Scatter& scatter);
// The ground from `horizon` down, far colour to near colour, with soft
// lighter and darker patches.
void DrawGround(RgbaImage& image, const Box& area, float horizon, Colour far, Colour near,
                Scatter& scatter);
// A band that winds from the left edge to the right one (a path or a river):
// its middle runs through the given heights, one a fifth of the width apart.
void DrawWindingBand(RgbaImage& image, const Box& area, const std::vector<float>& heights,
                     float width, Colour edge, Colour middle);
// A row of tree crowns along `line`: pines or round trees.
void DrawTreeLine(RgbaImage& image, const Box& area, float line, float size, int count, bool pines,
                  const std::vector<Colour>& crowns, Scatter& scatter);
// One tree standing at (cx, foot), h pixels tall: a pine or a round tree.
void DrawTree(RgbaImage& image, float cx, float foot, float h, bool pine, Colour crown,
              float outline);
void ScatterTufts(RgbaImage& image, const Box& area, float from, int count, Colour colour,
                  Scatter& scatter);
void ScatterFlowers(RgbaImage& image, const Box& area, float from, int count,
                    const std::vector<Colour>& colours, Scatter& scatter);
// Four petals of radius r round an amber middle.
void DrawFlower(RgbaImage& image, float x, float y, float r, Colour petal);
// Flat stones lying on the ground.
void ScatterStones(RgbaImage& image, const Box& area, float from, int count, Colour colour,
                   Scatter& scatter);
// A still pond or lake with a lighter shore.
void DrawWater(RgbaImage& image, float cx, float cy, float rx, float ry, Colour water);
