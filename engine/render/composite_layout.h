#pragma once

#include <cstdint>

struct DecodedImage;

// True for the two sizes of a wide background picture, 1280 x 768 and
// 2560 x 1536.
bool IsCompositeSize(int width, int height);

// Rearranges a wide background of (1280k) x (768k) pixels into the square
// layout of side S = 1024k (E = 128k, H = 768k):
// - source columns E..E+S-1 of row r go to row E + r;
// - the left strip (column c < E, row r) goes to row S - E + c, column
//   H - 1 - r;
// - the right strip (column S + E + c, row r) goes to row c, column H - 1 - r;
// everything else is zero. Source rows are sourcePitch bytes apart,
// destination rows S * bytesPerPixel; the destination holds S x S pixels.
void ArrangeComposite(const uint8_t* source, int sourcePitch, int bytesPerPixel, int k,
                      uint8_t* destination);

// Rearranges a decoded picture of a composite size in place (sizes become
// S x S and it is flagged composite); other pictures are left alone. False
// when its texture rows are shorter than its picture.
bool ArrangeCompositeImage(DecodedImage& image);
