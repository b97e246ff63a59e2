#pragma once

struct DecodedImage;

// Stops the run (as a crash the fuzzer records) when a reader hands back
// something its callers cannot use safely.
void FuzzAssert(bool condition, const char* what);

// A decoded picture's sizes agree with its pixel buffer: picture within
// texture, sides 1..kMaxImageSide, pixels exactly texture size times the
// format's bytes per pixel.
void CheckDecodedImage(const DecodedImage& image);
