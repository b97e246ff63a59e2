#pragma once

#include <cstdint>
#include <vector>

// Bytes per pixel of a pixel-format index the device can create; 0 for an
// index it has no format for.
int DeviceBytesPerPixel(int pixelFormat);

// Box-filters a source image of srcWidth x srcHeight pixels into one of
// max(1, srcWidth / 2) x max(1, srcHeight / 2). Every channel of the pixel
// format is averaged over its 2 x 2 block and rounded down; a side of 1 is
// averaged with itself. Pitches are in bytes.
void HalveImage(const uint8_t* source, int srcWidth, int srcHeight, int srcPitch,
                uint8_t* destination, int dstPitch, int pixelFormat);

// The number of levels of a full mip chain down to 1 x 1.
int MipLevelCount(int width, int height);

// Levels 1 and below of the mip chain of a tightly packed level 0, each
// tightly packed, down to 1 x 1.
std::vector<std::vector<uint8_t>> BuildMipChain(const uint8_t* level0, int width, int height,
                                                int pixelFormat);
