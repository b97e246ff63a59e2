#pragma once
// What our particle simulation makes of the effect-file fields that the
// format names only by position. The authoring tool (tools/effectgen) writes
// the same meanings. Everything not listed is read, kept and written back,
// and has no effect.
//
// Space: the kit works in a y-down space. The emitter's transform (the
// effect's Y flip) maps it to the screen, so kit y = -screen y and pictures
// keep their top edge at the smaller kit y.
//
// Emitter prototype
//   C1, C2     emitter offset x / y over emitter time (seconds)
//   C13, C14   width / height of the emission rectangle over emitter time,
//              centred on the emitter (older files stored a half-size: the
//              reader doubles it)
//   flags      bit 0 = enabled; a disabled emitter emits and draws nothing
//
// Layer
//   shape              the particle picture; its frames animate at the
//                      shape's rate (frames per second, 0 = still)
//   startsActive       the layer emits from the start
//   blendSource/Dest   blend factor codes: 0 zero, 1 one, 2 source colour,
//                      3 inverse source colour, 4 source alpha, 5 inverse
//                      source alpha. Authored pairs: (4,5) alpha, (4,1)
//                      additive by alpha, (1,1) additive
//   frameLoop          the frame animation wraps (else it holds the last)
//   randomStartFrame   each particle starts on a random frame
//   emissionDuration   seconds of emission; loop = emit for ever. A layer is
//                      active while (loop or emitter time < duration), it
//                      started active and nobody stopped it
//   colour             RGBA (0..1) over normalised particle life; with
//                      repeat > 1 the life wraps repeat times over the keys
//   L1                 particles per second over emitter time, times the
//                      emitter's parameter
//   L2 / L17           life min / max in seconds at birth (emitter time)
//   L4 / L5            speed and its random variation (units per second)
//   L6 / L7            direction and spread in degrees, 0 = +x, 90 = +y
//                      (down on screen)
//   L8                 birth size in units (default 16)
//   L9 / L18           width / height scale over normalised life (default 1)
//   L11                spin in degrees per second over normalised life
//   L13 / L19          force x / y over normalised life (units per second²)
//   L27                drag per second over normalised life (neutral 0)
//   sub-emitters       parsed and kept, not spawned
//
// Curve times are emitter seconds for curves "over emitter time" and 0..1
// for curves "over normalised life". A curve with no keys evaluates to the
// default given above, or to 0.

#include "engine/effects/pyro_model.h"

// Layer curve positions (L1 is index 0).
enum PyroLayerCurve
{
    kLayerEmissionRate = 0,   // L1
    kLayerLifeMin = 1,        // L2
    kLayerSpeed = 3,          // L4
    kLayerSpeedVariation = 4, // L5
    kLayerDirection = 5,      // L6
    kLayerSpread = 6,         // L7
    kLayerSize = 7,           // L8
    kLayerWidthScale = 8,     // L9
    kLayerSpin = 10,          // L11
    kLayerForceX = 12,        // L13
    kLayerLifeMax = 16,       // L17
    kLayerHeightScale = 17,   // L18
    kLayerForceY = 18,        // L19
    kLayerDrag = 26,          // L27
};

// Emitter curve positions (C1 is index 0).
enum PyroEmitterCurve
{
    kEmitterOffsetX = 0, // C1
    kEmitterOffsetY = 1, // C2
    kEmitterWidth = 12,  // C13
    kEmitterHeight = 13, // C14
};

constexpr uint32_t kEmitterEnabled = 1u;
constexpr float kDefaultParticleSize = 16.0f;

// Blend factor codes.
enum PyroBlendFactor
{
    kBlendFactorZero = 0,
    kBlendFactorOne = 1,
    kBlendFactorSourceColour = 2,
    kBlendFactorInverseSourceColour = 3,
    kBlendFactorSourceAlpha = 4,
    kBlendFactorInverseSourceAlpha = 5,
};
