// The economy at the level start.
#include <memory>

#include <gtest/gtest.h>

#include "engine/files/player_profiles.h"
#include "tests/world/income/economy_fixture.h"
#include "world/tables/profile_progress.h"

namespace {

class StartTest : public EconomyTest
{
protected:
    // Two visible storage buildings (upgrade levels 2 and 3), a busy and a
    // hidden one, and a hidden farm.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EconomyTest::SetUp());
        ObjectDesc store;
        store.type = 1;
        store.income[1] = 1;
        // The delivery bonus adds up the upgrade levels of the stores: subclass 12 counts as 2 and
        // subclass 3 as 3.
        Described(1, ObjectClass::Building, store).subclass = 12;
        Described(2, ObjectClass::Building, store).subclass = 3;
        LevelObject& busy = Described(3, ObjectClass::Building, store);
        busy.subclass = 5;
        // Its subclass of 5 would double the delivery bonus if busy stores counted, so a result of
        // 5 proves that it is skipped.
        busy.flags |= kFlagBusy;
        Described(4, ObjectClass::Building, store).flags |= kFlagHidden;
        ObjectDesc farm;
        farm.income[0] = 4;
        Described(5, ObjectClass::Building, farm).flags |= kFlagHidden;
        level.resources = {1, 2, 3};
        level.income = {0, 0, 1};
    }
};

TEST_F(StartTest, NewLevelAddsStartBonusesAndTheBuildingsIncome)
{
    // Held for the whole test, because CurrentProgress depends on the profiles.
    auto profiles = std::make_unique<PlayerProfiles>(std::make_unique<ProfileProgress>());
    ASSERT_NE(CurrentProgress(), nullptr);
    CurrentProgress()->resourceBonus[0] = 1;
    CurrentProgress()->resourceBonus[1] = 2;
    CurrentProgress()->resourceBonus[2] = 3;
    economy.ActivateBonus(1);
    economy.AddResource(0, 30); // a loss of the previous level
    // The gain above filled resource 0, so the stock is set back to the known start.
    level.resources = {1, 2, 3};
    economy.Start(false);
    // The stored values 1, 2 and 3 add 4, 8 and 8 to the stocks, so they are not amounts
    // themselves.
    EXPECT_EQ(level.resources, (std::array<int, 3>{5, 10, 11}));
    // The two visible stores and the busy one bring 1 each to resource 1; the hidden store and
    // farm bring nothing. No building yields resource 2, so its rise from 1 to 2 comes from the
    // start bonuses.
    EXPECT_EQ(level.income, (std::array<int, 3>{0, 3, 2})); // the busy store yields too
    EXPECT_EQ(economy.DeliveryBonus(), 5);
    EXPECT_FLOAT_EQ(economy.SpeedFactor(), 1.0f);
    EXPECT_EQ(economy.Lost(), (std::array<int, 3>{}));
    EXPECT_EQ(economyScreen.shownStock, (std::map<int, int>{{0, 5}, {1, 10}, {2, 11}}));
    EXPECT_EQ(economyScreen.shownIncome, (std::map<int, int>{{0, 0}, {1, 3}, {2, 2}}));
    // Zeros are shown too, so the screen does not keep the previous level's losses.
    EXPECT_EQ(economyScreen.shownLost, (std::map<int, int>{{0, 0}, {1, 0}, {2, 0}}));
}

// A saved level already contains its start bonuses and income, and adding them again would raise
// them at each load. The delivery bonus is still worked out from the buildings.
TEST_F(StartTest, SavedLevelKeepsItsAmountsAndQuestProgress)
{
    auto profiles = std::make_unique<PlayerProfiles>(std::make_unique<ProfileProgress>());
    CurrentProgress()->resourceBonus[0] = 2;
    economy.SetQuestCounters({4, 0, 0});
    economy.SetDestroyedQuestObjects(2);
    economy.Start(true);
    EXPECT_EQ(level.resources, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(level.income, (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ(economy.DeliveryBonus(), 5);
    EXPECT_EQ(economy.QuestCounters(), (std::array<int, 3>{4, 0, 0}));
    EXPECT_EQ(economy.DestroyedQuestObjects(), 2);

    // A new start on the same economy clears the quest progress that the saved start kept.
    economy.Start(false);
    EXPECT_EQ(economy.QuestCounters(), (std::array<int, 3>{}));
    EXPECT_EQ(economy.DestroyedQuestObjects(), 0);
}

} // namespace
