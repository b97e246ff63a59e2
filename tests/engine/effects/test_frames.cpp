/*
 * Builds inputs for effect tests in memory: a one-colour picture encoded as PNG bytes, and a shape
 * that takes such pictures as its frames in the order given.
 */
#include "tests/engine/effects/test_frames.h"

#include "tools/imagelib/png_writer.h"

std::vector<uint8_t> SolidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y, r, g, b, a);
    return EncodePng(image);
}

PyroShape ShapeOf(uint32_t id, const std::vector<std::vector<uint8_t>>& pictures)
{
    PyroShape shape;
    shape.id = id;
    shape.name = "shape";
    for (const auto& picture : pictures)
        shape.frames.push_back({picture, {}});
    return shape;
}
