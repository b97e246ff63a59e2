/*
 * Checks the route search on small waypoint networks built in memory. The tests list waypoints by
 * id, hang targets on some of them, then ask for a route, a hop count or a blocking object. Routes
 * come back as node indices, which RouteGraph::Ids turns into waypoint ids, and they run from the
 * target back to the start. Targets go in after the graph is built, since Target looks up the
 * waypoint it hangs on.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/routes/route_graph.h"
#include "world/routes/route_search.h"

namespace {

struct RouteCase
{
    std::string name;
    // The position in this list is the node index, and back links are filled in the same order, so
    // reordering entries can change both ties and which links are two-way.
    std::vector<WaypointSpec> graph;
    std::vector<int> unfinished; // waypoints whose target is not done
    int from = 0;
    int to = 0;
    std::vector<int> route; // waypoint ids; empty: no route
};

void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << c.name;
}

class RouteShapes : public testing::TestWithParam<RouteCase>
{};

TEST_P(RouteShapes, FindsTheExpectedRouteOrNone)
{
    const RouteCase& c = GetParam();
    RouteGraph graph(c.graph);
    for (int id : c.unfinished)
        graph.Target(id);
    // The stale 42 is past the end of every graph here, so it must be gone after the search, found
    // or not, before Ids uses it as a node index.
    std::vector<int> out = {42};
    const bool found = FindRoute(graph.level, &graph.Waypoint(c.from), &graph.Waypoint(c.to), out);
    EXPECT_EQ(found, !c.route.empty());
    EXPECT_EQ(graph.Ids(out), c.route);
}

// UnfinishedTargetEndsARoute and UnfinishedTargetIsNoPassage share a graph and differ in the goal:
// 2 may be reached but not walked through. DetourAroundUnfinishedTarget adds a way round, so
// 1-4-5-3 is taken although 1-2-3 is shorter. The id 99 in BrokenLink names no waypoint, which
// leaves 1 without neighbours.
INSTANTIATE_TEST_SUITE_P(
    Graphs, RouteShapes,
    testing::Values(
        RouteCase{"Chain", {{1, 1, {2}}, {2, 0, {3}}, {3, 0, {4}}, {4}}, {}, 1, 4, {4, 3, 2, 1}},
        // 3 is the lower slot of 1, 2 the lower node index: the index wins,
        // and 4 keeps the predecessor found first.
        RouteCase{"TieGoesToLowerIndex",
                  {{1, 1, {3, 2}}, {2, 0, {4}}, {3, 0, {4}}, {4}},
                  {},
                  1,
                  4,
                  {4, 2, 1}},
        RouteCase{"BackLinkIsWalkable", {{1}, {2, 0, {1}}}, {}, 1, 2, {2, 1}},
        // 5 has three back slots: the fourth waypoint linking to it is one-way.
        RouteCase{"FourthIncomingLinkIsOneWay",
                  {{1, 0, {5}}, {2, 0, {5}}, {3, 0, {5}}, {4, 0, {5}}, {5}},
                  {},
                  5,
                  4,
                  {}},
        RouteCase{"ThirdIncomingLinkIsTwoWay",
                  {{1, 0, {5}}, {2, 0, {5}}, {3, 0, {5}}, {4, 0, {5}}, {5}},
                  {},
                  5,
                  3,
                  {3, 5}},
        RouteCase{"CycleWithoutTarget", {{1, 0, {2}}, {2, 0, {3}}, {3, 0, {1}}, {4}}, {}, 1, 4, {}},
        RouteCase{"SelfLink", {{1, 0, {1, 2}}, {2}}, {}, 1, 2, {2, 1}},
        RouteCase{"SelfLinkWithoutTarget", {{1, 0, {1}}, {2, 0, {2}}}, {}, 1, 2, {}},
        RouteCase{"BrokenLink", {{1, 0, {99}}, {2, 0, {3}}, {3}}, {}, 1, 3, {}},
        RouteCase{"StartIsTarget", {{1, 0, {2}}, {2}}, {}, 1, 1, {}},
        RouteCase{"UnfinishedTargetEndsARoute", {{1, 0, {2}}, {2, 0, {3}}, {3}}, {2}, 1, 2, {2, 1}},
        RouteCase{"UnfinishedTargetIsNoPassage", {{1, 0, {2}}, {2, 0, {3}}, {3}}, {2}, 1, 3, {}},
        RouteCase{"DetourAroundUnfinishedTarget",
                  {{1, 0, {2, 4}}, {2, 0, {3}}, {3}, {4, 0, {5}}, {5, 0, {3}}},
                  {2},
                  1,
                  3,
                  {3, 5, 4, 1}}),
    [](const testing::TestParamInfo<RouteCase>& param) { return param.param.name; });

TEST(FindRoute, FinishedTargetAndHiddenWaypointArePassages)
{
    RouteGraph graph({{1, 0, {2}}, {2, 0, {3}}, {3}});
    graph.Target(2).flags |= kFlagDone;
    graph.Waypoint(2).flags |= kFlagHidden;
    std::vector<int> out;
    EXPECT_TRUE(FindRoute(graph.level, &graph.Waypoint(1), &graph.Waypoint(3), out));
    EXPECT_EQ(graph.Ids(out), (std::vector<int>{3, 2, 1}));
}

TEST(FindRoute, RemovedWaypointBreaksTheChain)
{
    RouteGraph graph({{1, 0, {2}}, {2, 0, {3}}, {3}});
    // Nodes are numbered from 0 in the order given, so index 1 is waypoint 2, the sole connection
    // between 1 and 3.
    graph.level.pathNodes[1]->waypoint = nullptr; // as the level leaves a deleted waypoint's node
    std::vector<int> out;
    EXPECT_FALSE(FindRoute(graph.level, &graph.Waypoint(1), &graph.Waypoint(3), out));
    EXPECT_TRUE(out.empty());
}

TEST(FindRoute, ObjectsWithoutNodeHaveNoRoute)
{
    RouteGraph graph({{1, 0, {2}}, {2}});
    // Target gives its object no path node, so it cannot end a route even though waypoint 2 links
    // to it.
    const LevelObject& target = graph.Target(2);
    std::vector<int> out;
    EXPECT_FALSE(FindRoute(graph.level, &graph.Waypoint(1), &target, out));
    EXPECT_FALSE(FindRoute(graph.level, nullptr, &graph.Waypoint(2), out));
    EXPECT_TRUE(out.empty());
}

TEST(FindRouteFromSpecial, StartsAtTheHomeNodeOfTheType)
{
    // Subclass s is the home of worker type s - 1.
    RouteGraph graph({{1, 1, {3}}, {2, 3, {4}}, {3, 0, {4}}, {4}});
    std::vector<int> out;
    EXPECT_TRUE(FindRouteFromSpecial(graph.level, 0, &graph.Waypoint(4), out));
    EXPECT_EQ(graph.Ids(out), (std::vector<int>{4, 3, 1}));
    EXPECT_TRUE(FindRouteFromSpecial(graph.level, 2, &graph.Waypoint(4), out));
    EXPECT_EQ(graph.Ids(out), (std::vector<int>{4, 2}));
    // Types 1 and 5 would need subclass 2 or 6, which no waypoint here has; -1 and 13 fall outside
    // the 13 special nodes.
    for (int missing : {1, 5, -1, 13}) {
        out = {7};
        EXPECT_FALSE(FindRouteFromSpecial(graph.level, missing, &graph.Waypoint(4), out))
            << missing;
        EXPECT_TRUE(out.empty());
    }
}

TEST(CountHops, CountsNodesOverEveryLink)
{
    RouteGraph graph({{1, 0, {2}}, {2, 0, {3}}, {3, 0, {4}}, {4}, {5, 0, {5}}});
    graph.Target(2); // unfinished targets do not shorten the count
    struct
    {
        // The count includes both ends: 1 to 4 goes over 1, 2, 3, 4 and gives 4. It is 0 when no
        // route exists or both ends are the same node, self link or not.
        int a, b, hops;
    } const cases[] = {{1, 2, 2}, {2, 1, 2}, {1, 4, 4}, {1, 3, 3}, {1, 1, 0}, {1, 5, 0}, {5, 5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CountHops(graph.level, &graph.Waypoint(c.a), &graph.Waypoint(c.b)), c.hops)
            << c.a << " to " << c.b;
}

// Home 1; the direct way 1-2-4 passes the obstacle at 2; the detour
// 1-3-5-4, when there is one, is one hop longer.
RouteGraph BlockingGraph(bool detour)
{
    if (detour)
        return RouteGraph({{1, 1, {2, 3}}, {2, 0, {4}}, {3, 0, {5}}, {4}, {5, 0, {4}}});
    return RouteGraph({{1, 1, {2}}, {2, 0, {4}}, {4}});
}

LevelObject* FindBlocking(RouteGraph& graph)
{
    return FindBlockingObject(graph.level, 0, &graph.Waypoint(4));
}

TEST(FindBlockingObject, ObstacleBlocksOnlyWithoutShortDetour)
{
    RouteGraph withDetour = BlockingGraph(true);
    withDetour.Target(2);
    EXPECT_EQ(FindBlocking(withDetour), nullptr);

    RouteGraph direct = BlockingGraph(false);
    const LevelObject& obstacle = direct.Target(2);
    EXPECT_EQ(FindBlocking(direct), &obstacle);
}

TEST(FindBlockingObject, CheaperOfTwoBlockedWaysGivesItsObstacle)
{
    RouteGraph graph = BlockingGraph(true);
    const LevelObject& direct = graph.Target(2);
    // With 5 blocked as well the detour is no help; the direct way is one hop shorter, so the
    // object at 2 is reported.
    graph.Target(5);
    EXPECT_EQ(FindBlocking(graph), &direct);
}

TEST(FindBlockingObject, DealtWithObstacleDoesNotBlock)
{
    struct
    {
        // Each row sets one flag, and one is enough: assigned or done on the object, or queued on
        // the waypoint it hangs on.
        uint32_t objectFlags, waypointFlags;
    } const cases[] = {{kFlagAssigned, 0}, {kFlagDone, 0}, {0, kFlagQueued}};
    for (const auto& c : cases) {
        RouteGraph graph = BlockingGraph(false);
        graph.Target(2, c.objectFlags);
        graph.Waypoint(2).flags |= c.waypointFlags;
        EXPECT_EQ(FindBlocking(graph), nullptr) << c.objectFlags << " " << c.waypointFlags;
    }
}

TEST(FindBlockingObject, HomeNodeIsExaminedFirst)
{
    RouteGraph graph = BlockingGraph(false);
    graph.Target(2);
    const LevelObject& atHome = graph.Target(1);
    EXPECT_EQ(FindBlocking(graph), &atHome);
}

TEST(FindBlockingObject, TargetsOwnObjectDoesNotBlock)
{
    RouteGraph graph = BlockingGraph(false);
    graph.Target(4);
    EXPECT_EQ(FindBlocking(graph), nullptr);
    graph.Target(2);
    // The object at 2 blocks the way to 4, but not the way to 2 itself.
    EXPECT_EQ(FindBlockingObject(graph.level, 0, &graph.Waypoint(2)), nullptr);
}

TEST(FindBlockingObject, NoneWithoutHomeOrRoute)
{
    RouteGraph graph = BlockingGraph(false);
    graph.Target(2);
    // Type 3 would need a waypoint of subclass 4. In the second call the goal is the home node
    // itself, and a node has no route to itself.
    EXPECT_EQ(FindBlockingObject(graph.level, 3, &graph.Waypoint(4)), nullptr);
    EXPECT_EQ(FindBlockingObject(graph.level, 0, &graph.Waypoint(1)), nullptr);
}

} // namespace
