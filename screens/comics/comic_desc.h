#pragma once

#include <string>
#include <vector>

#include "engine/math/vectors.h"

class GUIPic;

// A picture of a comic layer: its sprite, lower-left corner relative to the
// comic's origin (y counting downwards) and first alpha; the control is
// made when the sprite exists.
struct ComicPicture
{
    std::string sprite;
    Vec2 pos;
    int alpha = 255;
    GUIPic* control = nullptr;
};

// Pictures that slide left together; speed is a factor (1 = 100 %).
struct ComicLayer
{
    int id = 0;
    float speed = 1.0f;
    std::vector<ComicPicture> pictures;
};

// A stretch of the comic at one speed factor; duration in clock units
// (milliseconds / 100).
struct ComicPhase
{
    float speed = 1.0f;
    float duration = 100.0f;
};

enum ComicEventType : int
{
    kComicFadeLayer = 0,
    kComicLayerSpeed = 1,
    kComicSubtitle = 2,
    kComicVoice = 3,
};

// A timed action on a layer; time in clock units. speed: the target alpha
// (0-1) of a fade, the new factor of a speed change.
struct ComicEvent
{
    int type = kComicFadeLayer;
    int layer = 0;
    float speed = 0.0f;
    float time = 0.0f;
};

struct ComicDesc
{
    std::vector<ComicLayer> layers;
    std::vector<ComicPhase> phases;
    std::vector<ComicEvent> events;
};

// The file "com_<comic>_desc": its layers, phases and events, each in file
// order. A missing or malformed file gives an empty description.
ComicDesc ReadComicDesc(int comic);
