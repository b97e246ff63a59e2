/*
 * Copies the built fixture into a test's folder as packages, loose folders or both. It stops at
 * the first failure and leaves what was already copied.
 */
#include "tests/support/fixture_game.h"

#include <system_error>

std::filesystem::path FixtureGameBuild()
{
    return KALVERIN_FIXTURE_GAME_DIR;
}

bool MakeFixtureGame(const std::filesystem::path& folder, const FixtureGameOptions& options)
{
    namespace fs = std::filesystem;
    const fs::path build = FixtureGameBuild();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return false;
    for (const char* name : {"content", "music"}) {
        // Both conditions are exclusions, so that FixtureLayout::Both passes each of them.
        if (options.layout != FixtureLayout::Loose) {
            // concat adds no separator: "content" becomes "content.pak".
            const fs::path package = fs::path(name).concat(".pak");
            if (!fs::copy_file(build / package, folder / package,
                               fs::copy_options::overwrite_existing, error))
                return false;
        }
        if (options.layout != FixtureLayout::Packed) {
            // This call returns nothing, so a failure shows only in the error code.
            fs::copy(build / name, folder / name,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
            if (error)
                return false;
        }
    }
    return true;
}
