/*
 * Checks how the ids stored in level objects become pointers between them, and how the object list
 * keeps its order. Waypoints are created first with plain ids; a pass over the list then fills the
 * neighbours of their nodes, the back links and the object links. Because that pass runs in list
 * order, the order of creation decides which back slot a link gets and which linker comes last.
 */
#include <array>
#include <deque>

#include <gtest/gtest.h>

#include "world/objects/object_links.h"
#include "world/objects/object_list.h"
#include "world/objects/path_node.h"

namespace {

// Waypoints with the given ids and links, each with its node.
class LinkTest : public testing::Test
{
protected:
    // Callers keep the returned reference while they create more waypoints, so the tests rely on
    // the list not moving its objects when it grows.
    LevelObject& Waypoint(int id, std::array<int, 3> links = {})
    {
        LevelObject& object = m_objects.Create("wp", id, {});
        object.objectClass = ObjectClass::Waypoint;
        object.links = links;
        PathNode& node = m_nodes.emplace_back();
        node.index = static_cast<int>(m_nodes.size()) - 1;
        node.waypoint = &object;
        object.pathNode = &node;
        return object;
    }

    // Call this only after all objects exist, since a link to an id created later could not be
    // found yet.
    void ResolveAll()
    {
        for (size_t i = 0; i < m_objects.Size(); ++i)
            ResolveLinks(m_objects[i], m_objects);
    }

    PathNode& Node(const LevelObject& object) { return *object.pathNode; }

    ObjectList m_objects;
    // A deque, because adding at its end leaves the existing nodes in place. The waypoints hold
    // raw pointers to them, which a growing vector would break.
    std::deque<PathNode> m_nodes;
};

TEST_F(LinkTest, ForwardSlotsKeepTheLinkPosition)
{
    LevelObject& a = Waypoint(1, {0, 7, 0});
    LevelObject& b = Waypoint(7);
    ResolveAll();
    EXPECT_EQ(Node(a).neighbours[0], nullptr);
    // Link 1 fills neighbour 1 and the empty link 0 leaves a gap. Neighbours 3 to 5 belong to the
    // three back links, so the first link coming in to b appears at 3.
    EXPECT_EQ(Node(a).neighbours[1], &Node(b));
    EXPECT_EQ(b.backLinks[0], 1);
    EXPECT_EQ(Node(b).neighbours[3], &Node(a));
}

TEST_F(LinkTest, DuplicateLinkFillsTwoSlots)
{
    LevelObject& a = Waypoint(1, {2, 2, 0});
    LevelObject& b = Waypoint(2);
    ResolveAll();
    EXPECT_EQ(Node(a).neighbours[0], &Node(b));
    EXPECT_EQ(Node(a).neighbours[1], &Node(b));
    // The same neighbour linked twice also uses up two of the three back slots.
    EXPECT_EQ(b.backLinks, (std::array<int, 3>{1, 1, 0}));
}

TEST_F(LinkTest, FourthIncomingLinkIsOneWay)
{
    // Ids 1 to 3 take all back slots of the hub. Waypoint 4 still leads to the hub, but the hub
    // has no way back to it.
    LevelObject& hub = Waypoint(9);
    for (int id = 1; id <= 4; ++id)
        Waypoint(id, {9, 0, 0});
    ResolveAll();
    EXPECT_EQ(hub.backLinks, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(Node(hub).neighbours[5], &Node(*m_objects.FindById(3)));
    EXPECT_EQ(Node(*m_objects.FindById(4)).neighbours[0], &Node(hub));
}

TEST_F(LinkTest, LinksToMissingOrNodelessObjectsStayEmpty)
{
    LevelObject& a = Waypoint(1, {55, 3, 0});
    // Id 55 does not exist, while the rock with id 3 exists but has no path node. Both leave the
    // slot null.
    m_objects.Create("rock", 3, {});
    ResolveAll();
    EXPECT_EQ(Node(a).neighbours[0], nullptr);
    EXPECT_EQ(Node(a).neighbours[1], nullptr);
}

TEST_F(LinkTest, ObjectLinkSetsTheBackPointerOfTheLastLinker)
{
    LevelObject& target = m_objects.Create("bush", 5, {});
    LevelObject& first = Waypoint(1);
    LevelObject& second = Waypoint(2);
    LevelObject& broken = Waypoint(3);
    first.objLink = 5;
    second.objLink = 5;
    broken.objLink = 77;
    ResolveAll();
    EXPECT_EQ(first.linkedObject, &target);
    // The second waypoint is resolved after the first and overwrites the back pointer.
    EXPECT_EQ(target.backPointer, &second);
    EXPECT_EQ(broken.linkedObject, nullptr);
}

TEST(ObjectListTest, CreateTruncatesTowardsZero)
{
    ObjectList list;
    // Rounding down would turn -2.2 into -3; cutting off the fraction gives -2.
    LevelObject& object = list.Create("", 3, {3.7f, -2.2f});
    EXPECT_EQ(object.id, 3);
    EXPECT_EQ(object.box.centre.x, 3.0f);
    EXPECT_EQ(object.box.centre.y, -2.0f);
    EXPECT_EQ(list.FindById(3), &object);
    EXPECT_EQ(list.FindById(4), nullptr);
}

TEST(ObjectListTest, MoveShiftsTheElementsBetween)
{
    ObjectList list;
    for (int id = 0; id < 5; ++id)
        list.Create("", id, {});
    // The order 0 1 2 3 4 becomes 0 4 1 2 3, and moving the front to the end then gives 4 1 2 3 0.
    list.Move(4, 1);
    list.Move(0, 99); // clamped to the end
    std::vector<int> ids;
    for (size_t i = 0; i < list.Size(); ++i)
        ids.push_back(list[i].id);
    EXPECT_EQ(ids, (std::vector<int>{4, 1, 2, 3, 0}));
}

TEST(ObjectListTest, DeleteDeadRemovesNeighboursTogether)
{
    ObjectList list;
    // Ids 1 and 2 are adjacent because a loop that erases one and then steps on would skip the
    // other. Id 4 covers the end of the list.
    for (int id = 0; id < 5; ++id)
        list.Create("", id, {}).flags = (id == 1 || id == 2 || id == 4) ? uint32_t{kFlagDead} : 0u;
    EXPECT_EQ(list.DeleteDead(), 3u);
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list[0].id, 0);
    EXPECT_EQ(list[1].id, 3);
    EXPECT_TRUE(list.Delete(&list[0]));
    EXPECT_FALSE(list.Delete(nullptr));
    EXPECT_EQ(list.Size(), 1u);
}

} // namespace
