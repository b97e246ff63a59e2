/*
 * Walks a folder tree for ten fixed level file names and returns the numbers found.
 */
#include "tests/support/autoplayer/demo_levels.h"

#include <cstdio>
#include <set>
#include <string>

std::vector<int> FindDemoLevels(const std::filesystem::path& gameFolder)
{
    constexpr int kLevels = 10;
    std::vector<std::string> names;
    for (int level = 1; level <= kLevels; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "level_01_%02d.xml", level);
        names.push_back(name);
    }
    // A set, since a name can turn up in several folders and the walk has no fixed order.
    std::set<int> found;
    // With the error code given, a missing folder yields an empty result instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(gameFolder, error))
        for (int level = 1; level <= kLevels; ++level)
            if (entry.path().filename() == names[level - 1])
                found.insert(level);
    return {found.begin(), found.end()};
}
