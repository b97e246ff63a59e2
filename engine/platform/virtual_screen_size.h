#pragma once

// The five virtual screen sizes.
enum AspectMode : int
{
    kAspect4x3 = 0,   // 1024 x 768
    kAspect3x2 = 1,   // 1080 x 720
    kAspect15x9 = 2,  // 1280 x 768
    kAspect16x9 = 3,  // 1280 x 720
    kAspect16x10 = 4, // 1280 x 800
    kAspectModeCount = 5,
};

// The base virtual screen, of mode kAspect4x3, and its halves: the size
// layouts are made for, and the fallback where no renderer says otherwise.
constexpr float kBaseScreenWidth = 1024.0f;
constexpr float kBaseScreenHeight = 768.0f;
constexpr float kBaseHalfWidth = kBaseScreenWidth / 2.0f;
constexpr float kBaseHalfHeight = kBaseScreenHeight / 2.0f;

float AspectModeWidth(AspectMode mode);
float AspectModeHeight(AspectMode mode);

// The mode whose proportions suit a desktop of the given size.
AspectMode AspectModeForDesktop(int desktopWidth, int desktopHeight);
