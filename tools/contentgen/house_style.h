/*
 * Gathers the colours that the drawing code shares, as compile-time constants that need no object.
 * Each is red, green, blue and alpha. Drawing code also derives lighter, darker and see-through
 * tones from them with Shade, Mix and WithAlpha, so changing one entry moves its derived tones
 * too.
 */
#pragma once

#include "tools/artgen/colour.h"

// The demo content's palette: warm cream panels with bark-brown borders,
// teal controls, amber and coral accents over a soft sky.
struct HouseStyle
{
    static constexpr Colour kInk{43, 45, 66, 255};
    static constexpr Colour kCream{253, 246, 227, 255};
    static constexpr Colour kSand{242, 226, 192, 255};
    static constexpr Colour kBark{141, 110, 74, 255};
    static constexpr Colour kTeal{58, 142, 140, 255};
    static constexpr Colour kTealLight{91, 192, 190, 255};
    static constexpr Colour kAmber{246, 174, 45, 255};
    static constexpr Colour kCoral{224, 122, 95, 255};
    static constexpr Colour kLeaf{129, 178, 154, 255};
    static constexpr Colour kSky{142, 202, 230, 255};
    static constexpr Colour kHaze{253, 240, 213, 255};
    static constexpr Colour kGrey{168, 168, 168, 255};
    // The only entry that is not opaque: 70 of 255 lets about 73 percent of the ground through.
    static constexpr Colour kShadow{0, 0, 0, 70};
    // Level pictures.
    static constexpr Colour kThatch{222, 178, 92, 255};
    // Serves for any dark opening, such as windows and the oak's hollow, and for the fox's legs.
    static constexpr Colour kDarkDoor{52, 40, 34, 255};
    static constexpr Colour kLamp{255, 214, 120, 255};
    static constexpr Colour kStone{182, 174, 162, 255};
    static constexpr Colour kWater{92, 166, 204, 255};
    static constexpr Colour kPine{62, 124, 92, 255};
    static constexpr Colour kWood{196, 150, 98, 255};
    // Valley ground, paths and flowers.
    static constexpr Colour kGrass{132, 190, 112, 255};
    static constexpr Colour kGrassDeep{88, 150, 84, 255};
    static constexpr Colour kPath{224, 198, 148, 255};
    static constexpr Colour kBloom{250, 250, 244, 255};
    static constexpr Colour kViolet{170, 140, 220, 255};
    static constexpr Colour kOchre{204, 170, 92, 255};
    // With kAmber and kCoral it colours the autumn trees beyond the map's wall.
    static constexpr Colour kRust{196, 104, 60, 255};
};
