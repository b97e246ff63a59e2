// The command queue: its room, the queued flags and a saved level's queue.
#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "world/controller/command_queue.h"
#include "world/objects/level_object.h"
#include "world/objects/object_list.h"

namespace {

class CommandQueueTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Four objects, one more than the queue holds by default, so the push of 7 below can fail
        // for want of room.
        for (int id : {4, 5, 6, 7})
            objects.Create("", id, {});
    }

    LevelObject& Object(int id) { return *objects.FindById(id); }

    ObjectList objects;
    CommandQueue queue;
};

TEST_F(CommandQueueTest, PushesUpToItsCapacityOnceEachAndFlagsTheEntries)
{
    EXPECT_TRUE(queue.Push(Object(4)));
    // A second push of the same object is refused while there is still room, and it uses none up:
    // 5 and 6 both fit afterwards.
    EXPECT_FALSE(queue.Push(Object(4)));
    EXPECT_TRUE(queue.Push(Object(5)));
    EXPECT_TRUE(queue.Push(Object(6)));
    EXPECT_FALSE(queue.Push(Object(7)));
    EXPECT_EQ(queue.Ids(), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(Object(5).Has(kFlagQueued));
    // A refused push must leave the flag alone, or the object would look queued without being
    // listed.
    EXPECT_FALSE(Object(7).Has(kFlagQueued));

    EXPECT_TRUE(queue.Remove(Object(5)));
    EXPECT_FALSE(queue.Remove(Object(5)));
    EXPECT_FALSE(Object(5).Has(kFlagQueued));
    // Removing from the middle closes the gap and keeps the order of the rest.
    EXPECT_EQ(queue.Ids(), (std::vector<int>{4, 6}));

    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_FALSE(Object(4).Has(kFlagQueued));
    EXPECT_FALSE(Object(6).Has(kFlagQueued));
}

TEST_F(CommandQueueTest, CapacityZeroQueuesNothing)
{
    queue.SetCapacity(0);
    EXPECT_FALSE(queue.Push(Object(4)));
    EXPECT_FALSE(Object(4).Has(kFlagQueued));
}

TEST_F(CommandQueueTest, RestoreTakesTheFirstCountIdsThatExist)
{
    struct Case
    {
        int count;
        std::array<int, 3> ids;
        std::vector<int> expected;
    };
    // The count limits the entries read, not the objects found: with 2 and {99, 5, 6} only 99 and
    // 5 are looked at, and 99 does not exist, so the result is {5} and not {5, 6}. A count of 9
    // stops at the three entries and -1 takes none.
    const Case cases[] = {
        {0, {4, 5, 6}, {}},        {2, {4, 5, 6}, {4, 5}}, {2, {99, 5, 6}, {5}},
        {9, {6, 4, 5}, {6, 4, 5}}, {-1, {4, 5, 6}, {}},
    };
    for (const Case& c : cases) {
        // Object 7 is in no case's list, so its flag can only go if Restore also clears objects
        // outside the new queue.
        Object(7).flags |= kFlagQueued; // a stale flag from the file
        queue.Restore(objects, c.ids, c.count);
        EXPECT_EQ(queue.Ids(), c.expected) << c.count;
        for (int id : {4, 5, 6, 7}) {
            const bool listed =
                std::find(c.expected.begin(), c.expected.end(), id) != c.expected.end();
            EXPECT_EQ(Object(id).Has(kFlagQueued), listed) << c.count << " " << id;
        }
    }
}

} // namespace
