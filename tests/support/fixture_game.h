#pragma once
// A small game folder built from tests/support/fixture_game/ by the same
// content pipeline as the demo game (target "fixture_game"). A test program
// that uses it adds that dependency:
//   add_dependencies(<test target> fixture_game)

#include <filesystem>

enum class FixtureLayout
{
    Packed, // content.pak and music.pak only
    Loose,  // the content and music folders only
    Both,
};

struct FixtureGameOptions
{
    FixtureLayout layout = FixtureLayout::Packed;
};

// The folder the build made.
std::filesystem::path FixtureGameBuild();

// Copies the fixture game into `folder` (made when missing) in the chosen
// layout; a test then mounts "content" and "music" with `folder` as its
// working directory. False when the build's fixture is missing or a copy
// fails.
bool MakeFixtureGame(const std::filesystem::path& folder, const FixtureGameOptions& options = {});
