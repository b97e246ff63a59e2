#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Bits of LevelObject::flags. In level files each bit is one letter: a-z
// are bits 0-25, A-F bits 26-31. Several bits mean different things on
// different object kinds; the comment names each meaning and its kind.
enum ObjectFlag : uint32_t
{
    kFlagReachable = 1u << 0,      // a: targets: reachable, drawn highlighted (with e)
    kFlagBackground = 1u << 1,     // b: composite background; the box covers the screen
    kFlagAssigned = 1u << 2,       // c: targets: a worker was sent; with g finished and passable
    kFlagDead = 1u << 3,           // d: removed by the next level update
    kFlagPulsing = 1u << 4,        // e: the alpha pulses; targets: reachable (with a)
    kFlagWorkBar = 1u << 5,        // f: targets: worked with a progress bar
    kFlagDone = 1u << 6,           // g: targets: work finished, routes pass; mini-games: hit
    kFlagSway = 1u << 7,           // h: sways in the wind; never respawns, always fades
    kFlagHidden = 1u << 8,         // i: not drawn
    kFlagKeepVisibility = 1u << 9, // j: animated objects: activation leaves it; plays once
    kFlagDestroyQuest = 1u << 10,  // k: quest object to destroy
    kFlagAtWork = 1u << 11,        // l: workers: at work; animated objects: one-shot ended
    kFlagMessage = 1u << 12,       // m: has a message record
    kFlagAfterDestroy = 1u << 13,  // n: workable only once every k object is gone
    kFlagQuest = 1u << 14,         // o: quest objective
    kFlagBusy = 1u << 15,          // p: objects: being worked; workers: out on a job
    kFlagQueued = 1u << 16,        // q: waypoints: in the command queue
    kFlagDepleted = 1u << 17,      // r: resources: waiting to respawn, drawn as a ghost
    kFlagShadow = 1u << 18,        // s: casts a shadow
    kFlagAnimated = 1u << 19,      // t: frame animation; enables the "<tex>_a" picture
    kFlagFinishing = 1u << 20,     // u: targets: the fade-out before the end of work began
    kFlagHasEffect = 1u << 21,     // v: has an attached effect
    kFlagShownAtEnd = 1u << 22,    // w: objects: hidden when work began; workers: one-shot
                                   //    animation before walking on
    kFlagScroll = 1u << 23,        // x: texture scrolls by tex_speed (set by every sway draw)
    kFlagTiled = 1u << 24,         // y: tiled background, fills the view, scrolls with the camera
    kFlagSpecialReach = 1u << 25,  // z: targets: reachable by a special worker
    kFlagMoving = 1u << 26,        // A: travels by tex_speed
    kFlagUnusedB = 1u << 27,       // B: kept as read
    kFlagAdditive = 1u << 28,      // C: drawn with additive blending
    kFlagUnusedD = 1u << 29,       // D-F: kept as read
    kFlagUnusedE = 1u << 30,
    kFlagUnusedF = 1u << 31,

    kFlagScaleToTarget = kFlagAfterDestroy, // n: helper signs: scaled to cover their target
};

// The bit a flag letter sets: a-z bits 0-25 and A-F bits 26-31; any other
// byte c sets bit (c - 97) mod 32 when c > 96, else (c - 39) mod 32, the
// remainder taken in 0..31.
uint32_t FlagBitOfLetter(unsigned char letter);
// Every letter's bit, or'ed together.
uint32_t ParseObjectFlags(std::string_view letters);
// The letters of the set bits from bit 0 upwards.
std::string FormatObjectFlags(uint32_t flags);
