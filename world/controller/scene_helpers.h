#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/vectors.h"
#include "world/objects/level_object.h"

// The signs the controller draws over the level, made from the helper
// table the first time they are asked for: the queue badge, the seven
// selector frames (0 the general one, 1-6 by kind) and the ornament.
class ObjectBehaviour;

class SceneHelpers
{
public:
    static constexpr int kSelectors = 7;

    // Null when the table has none (or its picture is missing).
    LevelObject* Queue();
    // The frame of the slot, or the general one when the slot has none.
    LevelObject* Selector(int slot);
    // The ornament placed around the point: `half` its half width before
    // the pulse; null when there is none.
    LevelObject* Ornament(Vec2 centre, float half);

    // Selectors with a turning period turn, the ornament turns and pulses
    // in size and alpha by the application's milliseconds, the queue badge's
    // frames run.
    void Animate(float frameTime, uint32_t applicationMs);

private:
    void Make();

    bool m_made = false;
    std::unique_ptr<LevelObject> m_queue;
    std::array<std::unique_ptr<LevelObject>, kSelectors> m_selectors;
    std::unique_ptr<LevelObject> m_ornament;
    float m_ornamentPulse = 1.0f;
};

// The selector's colour (ARGB) for the fill (0..1, the share of the costs
// in stock) and whether a worker is ready: red to yellow at alpha 128 while
// short, green when the job can be done, faded to alpha 104 while no worker
// is ready.
uint32_t SelectorColour(float fill, bool ready);

// The ornament's alpha at that application time, 64 to 192.
uint8_t OrnamentAlpha(uint32_t applicationMs);
// Draws the sign with its animation frame moved on by the shift (wrapping
// at its frame count), then puts its frame and timer back.
void DrawShiftedFrame(LevelObject& sign, int shift, ObjectBehaviour& behaviour);
