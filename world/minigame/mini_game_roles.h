#pragma once

#include <cstddef>

// The phase types, the special nodes and the worker subclasses of a
// mini-game level.
namespace minigame {

constexpr size_t kHeroEntry = 1;      // the hero's node
constexpr size_t kTargetEntry = 3;    // where the eagles strike
constexpr size_t kLauncherEntry = 12; // the eagles' launcher

// Phase types.
enum PhaseType
{
    kAttackers = 0,
    kPopUps = 1,
    kCreatures = 2,
    kHeroWalks = 3,
    kEagles = 4,
    kHeroFetches = 5,
    kNumberedTargets = 6,
};

constexpr int kHeroSubclass = 1;
constexpr int kWalkerSubclass = 12; // creatures and eagles

} // namespace minigame
