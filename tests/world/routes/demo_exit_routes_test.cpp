// Every normal demo level has a way from the workers' home to the exit the
// workers leave by once the level is won.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/level/level.h"
#include "world/objects/path_node.h"
#include "world/routes/route_search.h"

namespace {

// Index of the exit among the special nodes of the level.
constexpr size_t kExitEntry = 12;

class DemoExitRouteTest : public testing::TestWithParam<const char*>
{};

TEST_P(DemoExitRouteTest, TheWorkersHomeLeadsToTheExit)
{
    std::ifstream file(std::string(KALVERIN_CONTENT_SOURCE) + "/levels/" + GetParam(),
                       std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // A file that cannot be opened reads as empty text, so a wrong path stops here and not as a
    // parse error.
    ASSERT_FALSE(text.empty());
    Level level;
    ASSERT_TRUE(level.ReadXml(text.data(), text.size())) << level.GetError();
    // The special nodes are read only after the level has been parsed and then prepared.
    ASSERT_TRUE(level.Prepare()) << level.GetError();
    ASSERT_TRUE(level.IsNormalMode());
    const PathNode* exit = level.specialNodes[kExitEntry];
    // This has to stop the test, because the search below reads the waypoint through this pointer.
    ASSERT_NE(exit, nullptr);
    std::vector<int> route;
    // The search starts at special entry 0, the workers' home. Only the existence of a route
    // matters; its waypoints are not checked.
    EXPECT_TRUE(FindRouteFromSpecial(level, 0, exit->waypoint, route));
    level.Reset();
}

INSTANTIATE_TEST_SUITE_P(NormalLevels, DemoExitRouteTest,
                         testing::Values("level_01_01.xml", "level_01_02.xml", "level_01_03.xml",
                                         "level_01_05.xml", "level_01_06.xml", "level_01_07.xml",
                                         "level_01_09.xml", "level_01_10.xml"));

} // namespace
