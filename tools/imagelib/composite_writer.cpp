/*
 * Turns a wide background into its square form by handing the pixels to the engine's own arranging
 * routine.
 */
#include "tools/imagelib/composite_writer.h"

#include "engine/render/composite_layout.h"

RgbaImage ArrangeCompositeSource(const RgbaImage& wide)
{
    if (!IsCompositeSize(wide.width, wide.height))
        return {};
    // A 2560 wide picture gives 2, hence a 2048 square.
    const int k = wide.width / 1280;
    RgbaImage square(1024 * k, 1024 * k);
    ArrangeComposite(wide.pixels.data(), wide.width * 4, 4, k, square.pixels.data());
    return square;
}
