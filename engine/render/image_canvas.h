#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/byte_order.h"

struct DecodedImage;

// The side of a texture for n texels: n, or the smallest power of two not
// below n when powerOfTwo is set.
int PaddedSide(int n, bool powerOfTwo);

// Sets up image as a zeroed four-byte B, G, R, A texture (native index,
// with alpha) for a width x height picture. The texture is padded by
// PaddedSide except for composite-source sizes, which keep the picture's
// size. False when a side is not within 1..kMaxImageSide.
bool PrepareCanvas(DecodedImage& image, int width, int height, bool powerOfTwo);

// The first byte of texel row y of a four-byte canvas.
uint8_t* CanvasRow(DecodedImage& image, int y);
