/*
 * Draws a small picture from a shape name and returns it as a PNG. The name is looked up once and
 * yields a function giving the coverage at a point; PaintFrame then samples that function at each
 * pixel centre and stores the result as alpha, with one colour for the whole picture. An unknown
 * name yields an empty function, which PaintFrame turns into an empty result.
 */
#include "tools/effectgen/frame_painter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/imagelib/png_writer.h"

namespace {

// Coverage 0..1 at (x, y) in [-1, 1]^2.
using Coverage = std::function<float(float x, float y)>;

Coverage CoverageOf(const std::string& shape)
{
    if (shape == "soft_dot")
        return [](float x, float y) {
            const float d = std::sqrt(x * x + y * y);
            // Squaring makes the glow fall off quickly: halfway out the coverage is 0.25, and from
            // d = 1 on it is 0.
            return std::pow(std::max(0.0f, 1.0f - d), 2.0f);
        };
    if (shape == "disc")
        return [](float x, float y) {
            // Full up to d = 0.875, then a ramp over the outer eighth smooths the edge; d = 0.9375
            // gives 0.5.
            return std::clamp((1.0f - std::sqrt(x * x + y * y)) * 8.0f, 0.0f, 1.0f);
        };
    if (shape == "ring")
        return [](float x, float y) {
            const float d = std::sqrt(x * x + y * y);
            // Brightest at d = 0.75 and gone one sixth to either side, at about 0.58 and 0.92.
            return std::max(0.0f, 1.0f - std::fabs(d - 0.75f) * 6.0f);
        };
    if (shape == "star")
        return [](float x, float y) {
            // The smaller of |x| and |y| is the distance to the nearer axis, so the four rays lie
            // along the axes.
            const float ray = std::max(0.0f, 1.0f - std::min(std::fabs(x), std::fabs(y)) * 6.0f);
            const float fade = std::max(0.0f, 1.0f - std::sqrt(x * x + y * y));
            return std::min(1.0f, ray * fade + fade * fade * fade);
        };
    if (shape == "flake")
        return [](float x, float y) {
            const float d = std::sqrt(x * x + y * y);
            const float a = std::atan2(y, x);
            // The sine is zero at each multiple of 60 degrees, which makes six arms; the factor d
            // keeps them from widening outwards.
            const float arm = std::fabs(std::sin(3.0f * a)) * d; // distance from the nearest arm
            return d > 1.0f ? 0.0f : std::clamp(1.0f - arm * 8.0f, 0.0f, 1.0f) * (1.0f - d * 0.5f);
        };
    return nullptr;
}

} // namespace

std::vector<uint8_t> PaintFrame(const std::string& shape, int size, uint8_t r, uint8_t g, uint8_t b)
{
    const Coverage coverage = CoverageOf(shape);
    if (!coverage || size < 1 || size > 512)
        return {};
    RgbaImage image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half pixel moves the sample to the pixel centre and keeps the picture symmetric:
            // at size 2 the samples lie at -0.5 and 0.5.
            const float fx =
                (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float fy =
                (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float alpha = std::clamp(coverage(fx, fy), 0.0f, 1.0f);
            image.Set(x, y, r, g, b, static_cast<uint8_t>(std::lround(alpha * 255.0f)));
        }
    return EncodePng(image);
}
