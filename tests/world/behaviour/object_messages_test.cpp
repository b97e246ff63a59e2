// Messages objects carry, targets revealed as reachable, and visibility
// switches.
#include <gtest/gtest.h>

#include "tests/world/behaviour/behaviour_fixture.h"

namespace {

using ObjectMessagesTest = BehaviourTest;

TEST_F(ObjectMessagesTest, MessageShowsOnceForItsTriggerKind)
{
    LevelObject& tower = Add(1, ObjectClass::Building, kFlagMessage | kFlagDestroyQuest);
    tower.message.emplace();
    tower.message->values[MessageRecord::kText] = 40;
    tower.message->values[MessageRecord::kTrigger] = 2;
    hooks.destroyed = 3;
    // A call with the wrong kind must leave the message in place, or the matching call after it
    // would have nothing to show.
    behaviour.TriggerDialog(tower, 3); // another kind
    EXPECT_TRUE(screen.shown.empty());
    behaviour.TriggerDialog(tower, 2);
    ASSERT_EQ(screen.shown.size(), 1u);
    // The destroy-quest flag makes the text number move with progress: 40 + 3 destroyed objects =
    // 43. Showing the message also uses it up, clearing both the record and its flag.
    EXPECT_EQ(screen.shown[0].values[MessageRecord::kText],
              43); // counts the destroyed quest objects
    EXPECT_FALSE(tower.message.has_value());
    EXPECT_FALSE(tower.Has(kFlagMessage));
    behaviour.TriggerDialog(tower, 2);
    EXPECT_EQ(screen.shown.size(), 1u);
}

TEST_F(ObjectMessagesTest, RevealMakesTargetsReachableAndFadesThemInByThePulse)
{
    struct Case
    {
        ObjectClass kind;
        uint8_t alpha;
        uint32_t flags;
    };
    // Plain and respawning targets drop to alpha 0 so that the pulse can bring them in; a building
    // pulses from full alpha. A waypoint gets neither flag, yet its message is still shown.
    const Case cases[] = {{ObjectClass::Plain, 0, kFlagReachable | kFlagPulsing},
                          {ObjectClass::Respawning, 0, kFlagReachable | kFlagPulsing},
                          {ObjectClass::Building, 255, kFlagReachable | kFlagPulsing},
                          {ObjectClass::Waypoint, 255, 0}};
    for (const Case& c : cases) {
        LevelObject& target = Add(1, c.kind, 0);
        target.message.emplace(); // trigger kind 0: shown when revealed
        behaviour.Reveal(target);
        EXPECT_EQ(target.box.Alpha(), c.alpha) << static_cast<int>(c.kind);
        EXPECT_EQ(target.flags, c.flags) << static_cast<int>(c.kind);
        EXPECT_FALSE(target.message.has_value());
        level.Reset();
    }
    // One message for each case; resetting the level does not empty the screen's list.
    EXPECT_EQ(screen.shown.size(), 4u);

    LevelObject& quest = Add(2, ObjectClass::Plain, kFlagQuest);
    behaviour.ClearQuestFlag(quest);
    EXPECT_FALSE(quest.Has(kFlagQuest));
    EXPECT_EQ(screen.refreshes, 1);
}

TEST_F(ObjectMessagesTest, AnimatedOneShotsKeepTheirVisibility)
{
    LevelObject& gate = Add(1, ObjectClass::Plain, kFlagKeepVisibility);
    behaviour.SetActive(gate, false);
    EXPECT_TRUE(gate.IsHidden());
    behaviour.ToggleActive(gate);
    EXPECT_FALSE(gate.IsHidden());

    // The keep-visibility flag did nothing while the gate had no animation. With one, SetActive
    // and ToggleActive both leave the hidden flag as it is, whether clear or set.
    Animate(gate, {2, 2, 50, 0, 0, 0});
    behaviour.SetActive(gate, false);
    EXPECT_FALSE(gate.IsHidden());
    gate.flags |= kFlagHidden;
    behaviour.ToggleActive(gate);
    EXPECT_TRUE(gate.IsHidden());
}

} // namespace
