// A long seeded run of random clicks, frames and economy events over the
// played fixture level: every counter stays within its limits.
#include <random>

#include <gtest/gtest.h>

#include "tests/world/controller/controller_play_fixture.h"

namespace {

using RandomPlayTest = ControllerPlayFixture;

// Home 1 with three trees that grow back within one or two seconds; the
// workers' house for two workers and one free.
const char* const kGroveLevel = R"(<level mode="0" run_speed="20" storage="12" quest_res="0,0,99"
    workers_free="1">
  <object id="1" class="3" subclass="1" pos="0,0" size="20,20" links="2,3,4"/>
  <object id="2" class="3" pos="100,0" size="20,20" obj_link="10"/>
  <object id="3" class="3" pos="0,100" size="20,20" obj_link="11"/>
  <object id="4" class="3" pos="-100,0" size="20,20" links="5" obj_link="12"/>
  <object id="5" class="3" pos="-200,0" size="20,20"/>
  <object id="10" tex="tree" class="1" subclass="1" pos="110,10" size="30,30" respawn="1,2"/>
  <object id="11" tex="tree" class="1" subclass="1" pos="10,110" size="30,30" respawn="1,2"/>
  <object id="12" tex="tree" class="1" subclass="1" pos="-110,10" size="30,30" respawn="1,2"/>
  <object id="30" tex="house" class="2" subclass="1" pos="-200,100" size="40,40"/>
</level>)";

// Each step hovers and clicks something, may fire an economy event, runs some frames and then
// checks the limits, so a broken counter is reported with the step that broke it.
TEST_F(RandomPlayTest, RandomPlayKeepsEveryCounterWithinItsLimits)
{
    // The seed is fixed and the engine's sequence is set by the C++ standard. Taking a remainder,
    // rather than using a library distribution, keeps the rolls the same on other platforms.
    std::mt19937 random(20261219);
    const auto roll = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    int dispatched = 0;
    int delivered = 0; // food brought home, summed at each restart
    for (int step = 0; step < 5000; ++step) {
        if (step % 1000 == 0) {
            // Food is added up before the restart, at steps 0, 1000 and so on to 4000. What comes
            // in after step 4000 is not counted, so the sum is a lower bound.
            delivered += level.collected[0];
            WriteLevelFile(kGroveLevel);
            ASSERT_TRUE(control.LoadAndStart());
        }
        const int objects = static_cast<int>(level.objects.Size());
        // The roll runs from 0 to objects inclusive, so the index one past the last object is
        // tried as well.
        control.SetHoveredObject(level.objects.At(static_cast<size_t>(roll(objects + 1))));
        if (control.OnMouseDown().outcome == LevelController::ClickOutcome::Dispatched)
            ++dispatched;
        control.OnMouseUp();
        // Rolls 5 to 11 do nothing, which leaves seven steps in twelve to clicks and frames alone.
        switch (roll(12)) {
        case 0: economy.IncomeTick(); break;
        case 1: economy.ActivateBonus(roll(6)); break;
        // The bonus number is rolled apart from the one activated, so a bonus that is not running
        // may be ended; the check that RunningBonuses stays at 0 or above covers this.
        case 2: economy.EndBonus(roll(6)); break;
        case 3: economy.AddAllResources(roll(30)); break;
        case 4: economy.AddResource(roll(3), roll(30)); break;
        default: break;
        }
        Frames(1 + roll(30));
        for (int r = 0; r < 3; ++r) {
            ASSERT_GE(level.resources[r], 0) << step;
            ASSERT_LE(level.resources[r], level.storage) << step;
            ASSERT_GE(economy.Lost()[r], 0) << step;
        }
        ASSERT_GE(level.workerCount, 0) << step;
        ASSERT_LE(level.workerCount, Level::kOrdinaryWorkers) << step;
        ASSERT_LE(control.CountFreeWorkers(), level.workerCount) << step;
        ASSERT_LE(control.Queue().Size(), control.Queue().Capacity()) << step;
        ASSERT_GE(economy.RunningBonuses(), 0) << step;
    }
    // The limits would also hold in a run where nothing happened, so these two totals prove that
    // workers really went out and came back.
    EXPECT_GT(dispatched, 100) << "the run sends workers";
    EXPECT_GT(delivered, 100) << "and they bring food home";
}

} // namespace
