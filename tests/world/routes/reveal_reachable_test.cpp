#include <vector>

#include <gtest/gtest.h>

#include "tests/world/routes/route_graph.h"
#include "world/routes/reveal_reachable.h"
#include "world/routes/route_search.h"

namespace {

// Records the ids revealed, in order, and marks them as the level does.
struct RevealLog
{
    std::vector<int> ids;
    RevealObject Fn()
    {
        return [this](LevelObject& object) {
            ids.push_back(object.id);
            if (!object.Is(ObjectClass::Waypoint))
                object.flags |= kFlagReachable | kFlagPulsing;
        };
    }
};

TEST(RevealReachable, RevealsEachReachableTargetDepthFirstInSlotOrder)
{
    // Home 1 links 3 then 2; 3 leads on to 4. Depth first reaches 4 before 2.
    RouteGraph graph({{1, 1, {3, 2}}, {2}, {3, 0, {4}}, {4}});
    graph.Target(2);
    graph.Target(4);
    RevealLog log;
    RevealAllReachable(graph.level, log.Fn());
    EXPECT_EQ(log.ids, (std::vector<int>{4, 104, 2, 102}));
}

TEST(RevealReachable, TargetsEndThePass)
{
    // 1 - 2 (object) - 3 (target): what the object at 2 is decides whether 3 is seen.
    struct
    {
        uint32_t flags;
        ObjectClass kind;
        int objLink;
        bool described;
        std::vector<int> revealed;
    } const cases[] = {
        {0, ObjectClass::Plain, 0, true, {2, 102}},       // an open target
        {kFlagPulsing, ObjectClass::Plain, 0, true, {}},  // already shown
        {0, ObjectClass::Plain, 0, false, {}},            // no description: not a target
        {kFlagAssigned, ObjectClass::Plain, 0, true, {}}, // being worked: no passage
        {kFlagAssigned | kFlagDone, ObjectClass::Plain, 0, true, {3, 103}}, // finished: a passage
        {kFlagAssigned | kFlagDone, ObjectClass::Building, 0, true, {}},    // final building
        {0, ObjectClass::Building, 55, true, {2, 102}},                     // a building to upgrade
    };
    for (const auto& c : cases) {
        RouteGraph graph({{1, 1, {2}}, {2, 0, {3}}, {3}});
        LevelObject& object = graph.Target(2, c.flags, 0, c.kind);
        object.objLink = c.objLink;
        if (!c.described)
            object.description = nullptr;
        graph.Target(3);
        RevealLog log;
        RevealAllReachable(graph.level, log.Fn());
        EXPECT_EQ(log.ids, c.revealed)
            << "flags " << c.flags << " class " << static_cast<int>(c.kind);
    }
}

TEST(RevealReachable, HiddenWaypointBlocksThePassButNotRoutes)
{
    RouteGraph graph({{1, 1, {2}}, {2, 0, {3}}, {3}});
    graph.Waypoint(2).flags |= kFlagHidden;
    graph.Target(3);
    RevealLog log;
    RevealAllReachable(graph.level, log.Fn());
    EXPECT_TRUE(log.ids.empty());
    std::vector<int> route;
    EXPECT_TRUE(FindRoute(graph.level, &graph.Waypoint(1), &graph.Waypoint(3), route));
}

TEST(RevealReachable, SpecialPassMarksOnlyTargetsOfItsType)
{
    // Home of the ordinary workers 1 and of type 2 (subclass 3) at 5, both
    // through 3, which the first pass already visited.
    RouteGraph graph({{1, 1, {3}}, {2}, {3, 0, {2, 4}}, {4}, {5, 3, {3}}});
    LevelObject& forType2 = graph.Target(2, 0, 2);
    LevelObject& ordinary = graph.Target(4, 0, 0);
    RevealLog log;
    RevealAllReachable(graph.level, log.Fn());
    EXPECT_EQ(log.ids, (std::vector<int>{2, 102, 4, 104})); // no second reveal
    EXPECT_TRUE(forType2.Has(kFlagSpecialReach));
    EXPECT_FALSE(ordinary.Has(kFlagSpecialReach));
}

TEST(RevealReachable, CyclesAndSelfLinksEndTheWalk)
{
    RouteGraph graph({{1, 1, {1, 2}}, {2, 0, {3}}, {3, 0, {1, 3, 4}}, {4}});
    graph.Target(4);
    RevealLog log;
    RevealAllReachable(graph.level, log.Fn());
    EXPECT_EQ(log.ids, (std::vector<int>{4, 104}));
}

} // namespace
