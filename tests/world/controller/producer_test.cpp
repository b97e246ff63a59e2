// A command short of resources: the missing amounts, the flashing counters
// and what the pointer shows as the producer of the first missing one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/controller/controller_play_fixture.h"

namespace {

using Outcome = LevelController::ClickOutcome;

// Resources 1 bush (food), 2 stone (gold, costs one wood), 4 wall (costs 5
// food and 3 wood), 5 nugget (gold), 6 plain; buildings 1 house, 5 mine
// (gold), 6 lot, 7 sawmill (wood).
const char* const kProducerDescs = R"(<DescTable>
  <Object id="1" time="20" income="2,0,0"/>
  <Object id="2" time="10" cost="0,1,0" income="0,0,3"/>
  <Object id="4" time="10" cost="5,3,0"/>
  <Object id="5" time="10" income="0,0,2"/>
  <Object id="6" time="10"/>
  <Object class="1" id="1" type="2" value="1"/>
  <Object class="1" id="5" income="0,0,1"/>
  <Object class="1" id="6"/>
  <Object class="1" id="7" income="0,1,0"/>
</DescTable>)";

// The wall at waypoint 2; the bush, stone and nugget reachable; a plain
// resource on the mine; the lot whose site turns into the sawmill.
const char* const kProducerLevel =
    R"(<level mode="0" run_speed="20" storage="50" quest_res="0,0,99">
  <object id="1" class="3" subclass="1" pos="0,0" size="20,20" links="2"/>
  <object id="2" class="3" pos="100,0" size="20,20" obj_link="10"/>
  <object id="10" tex="wall" class="1" subclass="4" flags="e" pos="110,0" size="30,30" respawn="0,0"/>
  <object id="11" tex="bush" class="1" subclass="1" flags="e" pos="0,100" size="30,30" respawn="0,0"/>
  <object id="12" tex="stone" class="1" subclass="2" flags="e" pos="0,200" size="30,30" respawn="0,0"/>
  <object id="13" tex="nugget" class="1" subclass="5" flags="e" pos="0,300" size="30,30" respawn="0,0"/>
  <object id="14" tex="pebble" class="1" subclass="6" pos="100,300" size="30,30" respawn="0,0" obj_link="20"/>
  <object id="20" tex="mine" class="2" subclass="5" pos="200,300" size="40,40"/>
  <object id="21" tex="lot" class="2" subclass="6" pos="-200,0" size="40,40" obj_link="22"/>
  <object id="22" tex="site" class="0" flags="i" pos="-200,0" size="40,40" obj_link="23"/>
  <object id="23" tex="sawmill" class="2" subclass="7" flags="i" pos="-200,0" size="40,40"/>
  <object id="30" tex="house" class="2" subclass="1" pos="-300,0" size="40,40"/>
</level>)";

class ProducerTest : public ControllerPlayFixture
{
protected:
    // The descriptions are written, mounted and loaded before the level starts, since its objects
    // take their costs and incomes from them by class and subclass.
    void SetUp() override
    {
        ControllerPlayFixture::SetUp();
        Write("objects_params.xml", kProducerDescs);
        Mount();
        ASSERT_TRUE(LoadObjectDescs());
        WriteLevelFile(kProducerLevel);
        ASSERT_TRUE(control.LoadAndStart());
    }
};

TEST_F(ProducerTest, TheProducerOfAResourceIsTheFirstOfFourKinds)
{
    struct Case
    {
        const char* name;
        // An index into the cost and income triples: 0 is food, 1 wood, 2 gold. The last two cases
        // use 3 and -1 to check that an index outside the triple finds nothing.
        int resource;
        int wood;
        std::vector<int> closed; // ids made unreachable
        std::vector<int> assigned;
        int expected; // id, 0 none
    };
    // The gold cases show the order of choice: an affordable reachable resource, then an
    // unaffordable one, then an unworked resource on the mine. With the nugget closed and no wood,
    // the stone (12) still wins over the pebble (14).
    const Case cases[] = {
        {"food: the bush", 0, 0, {}, {}, 11},
        {"gold: the stone is not affordable", 2, 0, {}, {}, 13},
        {"gold: the affordable stone comes first", 2, 1, {}, {}, 12},
        {"gold: unaffordable is better than none", 2, 0, {13}, {}, 12},
        {"gold: a resource on the mine", 2, 0, {12, 13}, {}, 14},
        {"gold: the resource on the mine is worked", 2, 0, {12, 13}, {14}, 0},
        {"wood: the lot that becomes the sawmill", 1, 0, {}, {}, 21},
        {"no such resource", 3, 0, {}, {}, 0},
        {"no such resource", -1, 0, {}, {}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one loaded level, so the pulsing flags and the pebble's assigned flag
        // are put back before each case makes its own changes.
        for (int id : {11, 12, 13})
            Object(id).flags |= kFlagPulsing;
        Object(14).flags &= ~kFlagAssigned;
        for (int id : c.closed)
            Object(id).flags &= ~(kFlagPulsing | kFlagReachable);
        for (int id : c.assigned)
            Object(id).flags |= kFlagAssigned;
        // Wood is what decides the stone's case, as it costs one: with 0 wood the search passes on
        // to the nugget (13), with 1 it stops at the stone (12).
        level.resources = {0, c.wood, 0};
        const LevelObject* found = control.FindProducerOf(c.resource);
        // A null result is mapped to id 0, which no object of the level uses, so "none" can stand
        // in the same column as the ids.
        EXPECT_EQ(found ? found->id : 0, c.expected) << c.name;
    }
    // Wood has a single source here, the lot, reached through the links 21 to 22 to 23, where the
    // sawmill yields one wood. Hiding the lot therefore leaves no producer.
    Object(21).flags |= kFlagHidden;
    EXPECT_EQ(control.FindProducerOf(1), nullptr) << "a hidden lot";
}

TEST_F(ProducerTest, AShortCommandIsQueuedWithTheMissingAmountsAndPointsAtAProducer)
{
    level.resources = {2, 0, 7};
    // The click is on waypoint 2, and its link to object 10 makes it a command for the wall, which
    // costs 5 food and 3 wood. With 2 food and no wood, 3 of each are missing; the 7 gold do not
    // count.
    const LevelController::ClickResult result = control.OnClick(&Object(2));
    EXPECT_EQ(result.outcome, Outcome::Queued);
    ASSERT_NE(result.messageKey, nullptr);
    EXPECT_EQ(std::string(result.messageKey), "insuf_res");
    EXPECT_EQ(result.missing, (std::array<int, 3>{3, 3, 0}));
    EXPECT_EQ(result.pointer, &Object(11)) << "the first missing resource is food";
    EXPECT_EQ(bars.missingFlashes, (std::vector<int>{0, 1}));
    EXPECT_EQ(level.resources, (std::array<int, 3>{2, 0, 7})) << "nothing paid";

    level.resources = {9, 1, 0};
    // The first click left its command in the queue, so the queue is emptied before the same
    // waypoint is clicked again.
    control.Queue().Clear();
    const LevelController::ClickResult wood = control.OnClick(&Object(2));
    // Nine food cover the price of 5, and one wood leaves 2 of 3 missing. Food is no longer short,
    // so the pointer moves on to the source of wood.
    EXPECT_EQ(wood.missing, (std::array<int, 3>{0, 2, 0}));
    EXPECT_EQ(wood.pointer, &Object(21));
}

} // namespace
