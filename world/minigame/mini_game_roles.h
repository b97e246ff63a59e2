#pragma once

#include <cstddef>

// The special nodes and the worker subclasses of a mini-game level.
namespace minigame {

constexpr size_t kHeroEntry = 1;      // the hero's node
constexpr size_t kTargetEntry = 3;    // where the eagles strike
constexpr size_t kLauncherEntry = 12; // the eagles' launcher

constexpr int kHeroSubclass = 1;
constexpr int kWalkerSubclass = 12; // creatures and eagles

} // namespace minigame
