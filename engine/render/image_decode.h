#pragma once

#include <cstddef>
#include <cstdint>

struct DecodedImage;

// Decodes a file of one of the texture file formats as it is stored, with
// no composite rearrangement.
bool DecodeImageFormat(const uint8_t* bytes, size_t size, int format, bool powerOfTwo,
                       DecodedImage& image);

// Decodes a file of one of the texture file formats (TextureFileFormat) and
// rearranges a wide background picture into its composite layout.
// powerOfTwo pads jpg, jpa and png textures to power-of-two sides. False
// when the bytes are not a valid picture of that format.
bool DecodeImage(const uint8_t* bytes, size_t size, int format, bool powerOfTwo,
                 DecodedImage& image);
