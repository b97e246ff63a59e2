/*
 * Picks one of five virtual screen sizes from the desktop's height/width ratio and looks up that
 * size in two tables indexed by the mode.
 */
#include "engine/platform/virtual_screen_size.h"

namespace {

constexpr float kWidths[kAspectModeCount] = {kBaseScreenWidth, 1080.0f, 1280.0f, 1280.0f, 1280.0f};
constexpr float kHeights[kAspectModeCount] = {kBaseScreenHeight, 720.0f, 768.0f, 720.0f, 800.0f};

// Modes outside the tables, kAspectModeCount included, fall back to 4x3.
int Index(AspectMode mode)
{
    return mode >= 0 && mode < kAspectModeCount ? mode : kAspect4x3;
}

} // namespace

float AspectModeWidth(AspectMode mode)
{
    return kWidths[Index(mode)];
}

float AspectModeHeight(AspectMode mode)
{
    return kHeights[Index(mode)];
}

AspectMode AspectModeForDesktop(int desktopWidth, int desktopHeight)
{
    if (desktopWidth <= 0 || desktopHeight <= 0)
        return kAspect4x3;
    // 1920x1080 gives 0.5625, so 16x9; 1920x1200 gives 0.625, so 16x10.
    const float r = static_cast<float>(desktopHeight) / static_cast<float>(desktopWidth);
    if (r < 0.58f)
        return kAspect16x9;
    if (r <= 0.63f)
        return r <= 0.62f ? kAspect15x9 : kAspect16x10;
    if (r <= 0.7f)
        return kAspect3x2;
    return kAspect4x3;
}
