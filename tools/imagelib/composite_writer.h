#pragma once

#include "tools/imagelib/rgba_image.h"

// The square composite layout of a wide background picture of 1280 x 768
// (or 2560 x 1536) pixels, as the game arranges it at load; such a texture
// is stored under the name "_<name>_comp". An empty image for other sizes.
RgbaImage ArrangeCompositeSource(const RgbaImage& wide);
