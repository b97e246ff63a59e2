#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A particle picture drawn from a name: "soft_dot" (a soft round glow),
// "disc" (a hard round dot), "ring", "star" (four soft rays) or "flake"
// (six thin arms); size x size pixels of the colour with the shape's alpha.
// A PNG; empty for an unknown name or a size outside 1..512.
std::vector<uint8_t> PaintFrame(const std::string& shape, int size, uint8_t r, uint8_t g,
                                uint8_t b);
