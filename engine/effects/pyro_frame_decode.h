#pragma once

#include <cstdint>
#include <vector>

struct DecodedImage;

// The largest side of a particle picture, in pixels.
constexpr int kMaxFrameSide = 4096;

// Decodes an embedded picture (PNG, JPEG or TGA, told apart by their first
// bytes) into four bytes R, G, B, A per pixel, image-sized. False for other
// formats, undecodable bytes or a side above kMaxFrameSide.
bool DecodeFramePicture(const std::vector<uint8_t>& bytes, DecodedImage& image);
