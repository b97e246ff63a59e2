#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/imagelib/rgba_image.h"

// Reads a picture in any of the game's four-byte formats (chosen by the
// extension: zif, jpa, jpg, png, tga) as the game decodes it, at its
// picture size; a wide background stays unarranged. False when it cannot
// be read or decoded.
bool ReadImageFile(const std::string& path, RgbaImage& image);

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes);
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
