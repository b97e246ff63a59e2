// Stocks within storage, income by period, deliveries and costs.
#include <random>

#include <gtest/gtest.h>

#include "tests/world/income/economy_fixture.h"
#include "world/tables/game_tables.h"

namespace {

using ResourcesTest = EconomyTest;

// The stock is held between 0 and storage, and only the part above storage is lost: 18 + 5 = 23
// gives 20 with 3 lost. Going below zero loses nothing: 4 - 9 gives 0. A negative storage acts as
// 0, so 5 + 3 is lost whole.
TEST_F(ResourcesTest, GainsAboveStorageCountAsLost)
{
    struct Case
    {
        int stock, gain, storage, expectedStock, expectedLost;
    };
    for (const Case c : {Case{10, 5, 20, 15, 0}, Case{18, 5, 20, 20, 3}, Case{20, 1, 20, 20, 1},
                         Case{4, -9, 20, 0, 0}, Case{5, 3, -1, 0, 8}}) {
        SCOPED_TRACE(testing::Message() << c.stock << " + " << c.gain << " / " << c.storage);
        // Clears the lost counters, which would otherwise carry the previous case's loss into this
        // one.
        economy.Reset();
        economyScreen.shownLost.clear();
        level.storage = c.storage;
        level.resources = {0, c.stock, 0};
        economy.AddResource(1, c.gain);
        EXPECT_EQ(level.resources[1], c.expectedStock);
        EXPECT_EQ(economy.Lost()[1], c.expectedLost);
        EXPECT_EQ(economyScreen.shownStock[1], c.expectedStock);
        if (c.expectedLost > 0) {
            EXPECT_EQ(economyScreen.shownLost[1], c.expectedLost);
        } else {
            // With nothing lost, the lost counter on the screen must not be touched at all.
            EXPECT_EQ(economyScreen.shownLost.count(1), 0u);
        }
        EXPECT_EQ(level.resources[0], 0);
    }
    // The lost counter accumulates over gains.
    level.storage = 20;
    level.resources = {19, 0, 0};
    economy.Reset();
    // 19 + 3 fills the store and loses 2, then all 4 of the next gain are lost, giving 6.
    economy.AddResource(0, 3);
    economy.AddResource(0, 4);
    EXPECT_EQ(economy.Lost()[0], 6);
    EXPECT_EQ(economyScreen.shownLost[0], 6);
}

// Unlike AddResource, adding to all three drops the excess unrecorded: 19 + 20 stops at 20 and the
// lost counters stay at 0.
TEST_F(ResourcesTest, AddAllResourcesCapsWithoutLoss)
{
    level.resources = {19, 5, 0};
    economy.AddAllResources(20);
    EXPECT_EQ(level.resources, (std::array<int, 3>{20, 20, 20}));
    EXPECT_EQ(economy.Lost(), (std::array<int, 3>{}));
    EXPECT_TRUE(economyScreen.shownLost.empty());
    EXPECT_EQ(economyScreen.shownStock, (std::map<int, int>{{0, 20}, {1, 20}, {2, 20}}));
}

// Mixes single gains, gains to all and payments, and checks after each step that stocks stay
// between 0 and storage and that the lost counters never fall.
TEST_F(ResourcesTest, RandomGainsAndCostsKeepStocksWithinStorage)
{
    // A fixed seed makes a failing step repeatable with the same standard library.
    std::mt19937 random(2024);
    auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    ObjectDesc priced;
    LevelObject& target = Described(1, ObjectClass::Respawning, priced);
    // Refers to the copy the target points at, so writing new costs here changes what the economy
    // reads. Changing priced would have no effect.
    ObjectDesc& costs = descs.back();
    level.storage = 25;
    level.resources = {3, 0, 25};
    std::array<int, 3> lost{};
    for (int step = 0; step < 2000; ++step) {
        const std::array<int, 3> before = level.resources;
        const int r = draw(0, 2);
        switch (draw(0, 2)) {
        case 0: {
            const int gain = draw(-10, 30);
            economy.AddResource(r, gain);
            // What goes in must be found in the stock or in the loss: from 20, a gain of 10 with
            // storage 25 gives 25 + 5 = 30. Negative gains are left out, since stopping at 0
            // swallows part of them: 3 - 10 gives 0, not -7.
            if (gain >= 0) {
                EXPECT_EQ(before[r] + gain, level.resources[r] + (economy.Lost()[r] - lost[r]));
            }
            break;
        }
        case 1:
            economy.AddAllResources(draw(-5, 20));
            EXPECT_EQ(economy.Lost(), lost);
            break;
        default: {
            // About a quarter of the costs are 0, and the rest reach 30, above the storage of 25,
            // so both payable and unpayable targets turn up.
            for (int& cost : costs.cost)
                cost = draw(0, 3) == 0 ? 0 : draw(1, 30);
            // Asked before paying, because a payment changes the stock the answer depends on. The
            // payment then takes all the costs or none.
            const bool affordable = economy.CanAfford(target);
            ASSERT_EQ(economy.PayCosts(target), affordable);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(level.resources[i], affordable ? before[i] - costs.cost[i] : before[i]);
            break;
        }
        }
        for (int i = 0; i < 3; ++i) {
            ASSERT_GE(level.resources[i], 0) << "step " << step;
            ASSERT_LE(level.resources[i], level.storage) << "step " << step;
            ASSERT_GE(economy.Lost()[i], lost[i]);
        }
        lost = economy.Lost();
    }
}

TEST_F(ResourcesTest, CostsDecideAffordingAndPaying)
{
    ObjectDesc desc;
    desc.cost[0] = 5;
    desc.cost[2] = 2;
    LevelObject& target = Described(1, ObjectClass::Respawning, desc);
    struct Case
    {
        std::array<int, 3> stock;
        bool affordable;
    };
    // A stock equal to the cost is enough. In the last case resource 0 could be paid but resource
    // 2 is one short, so all costs must be checked before the first is taken.
    for (const Case c : {Case{{5, 0, 2}, true}, Case{{9, 9, 9}, true}, Case{{4, 9, 9}, false},
                         Case{{9, 9, 1}, false}}) {
        level.resources = c.stock;
        economyScreen.flashes.clear();
        EXPECT_FALSE(economy.IsFree(target));
        EXPECT_EQ(economy.CanAfford(target), c.affordable);
        EXPECT_EQ(economy.PayCosts(target), c.affordable);
        if (c.affordable) {
            EXPECT_EQ(level.resources,
                      (std::array<int, 3>{c.stock[0] - 5, c.stock[1], c.stock[2] - 2}));
            // Only resources with a cost flash, in index order and marked as spending. Resource 1
            // costs nothing and stays still.
            EXPECT_EQ(economyScreen.flashes,
                      (std::vector<std::pair<int, bool>>{{0, true}, {2, true}}));
        } else {
            EXPECT_EQ(level.resources, c.stock);
            EXPECT_TRUE(economyScreen.flashes.empty());
        }
    }
    // An object that was given no costs is free, and paying for it succeeds.
    LevelObject& plain = Add(2);
    EXPECT_TRUE(economy.IsFree(plain));
    EXPECT_TRUE(economy.PayCosts(plain));
}

// The stock grows by level.income, 1 + 3 = 4, and not by what the buildings yield. The buildings
// only supply the labels: the hidden one and the object that is no building get none.
TEST_F(ResourcesTest, IncomeIsAddedOncePerPeriodWithALabelPerBuilding)
{
    Described(1, ObjectClass::Building, Yielding({2, 0, 0}), {10.0f, 20.0f});
    Described(2, ObjectClass::Building, Yielding({1, 0, 0}), {-30.0f, 5.0f});
    Described(3, ObjectClass::Building, Yielding({4, 0, 0})).flags |= kFlagHidden;
    Described(4, ObjectClass::Respawning, Yielding({4, 0, 0}));
    level.income = {3, 0, 0};
    level.resources = {1, 1, 1};
    economy.IncomeTick();
    EXPECT_EQ(level.resources, (std::array<int, 3>{4, 1, 1}));
    ASSERT_EQ(economyScreen.gains.size(), 2u);
    EXPECT_EQ(economyScreen.gains[0].amount, 2);
    EXPECT_EQ(economyScreen.gains[0].point.x, 10.0f);
    EXPECT_EQ(economyScreen.gains[0].point.y, 20.0f);
    EXPECT_EQ(economyScreen.gains[1].amount, 1);
    EXPECT_EQ(economyScreen.gains[1].resource, 0);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"daily_income"}));

    sounds.played.clear();
    // The buildings still stand, but with no level income the tick plays no sound and adds
    // nothing.
    level.income = {};
    economy.IncomeTick();
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(level.resources, (std::array<int, 3>{4, 1, 1}));
}

// A resource the object yields gets the delivery bonus of 1 and another 1 from bonus 2: 3 becomes
// 5 and 1 becomes 3. Resource 0 has no yield, so the bonuses do not apply to it.
TEST_F(ResourcesTest, DeliveryAddsYieldAndBonusesWithAGainText)
{
    LevelObject& house = Add(50, ObjectClass::Building, 0, {100.0f, -40.0f});
    host.house = &house;
    host.hovered = &house;
    level.questRes = {0, 8, 0};
    economy.AddDeliveryBonus(1);
    economy.ActivateBonus(2);
    LevelObject& tree = Described(1, ObjectClass::Respawning, Yielding({0, 3, 1}));
    economy.DeliverGoods(tree);
    EXPECT_EQ(level.resources, (std::array<int, 3>{0, 5, 3}));
    EXPECT_EQ(level.collected, (std::array<int, 3>{0, 5, 3}));
    // Only resource 1 has a quest goal, so the 3 of resource 2 are not counted.
    EXPECT_EQ(economy.QuestCounters(), (std::array<int, 3>{0, 5, 0}));
    EXPECT_EQ(economyScreen.refreshes, 1);
    // One label covers the whole delivery: a single plus sign, then each amount followed by its
    // icon, placed at the house and not at the tree.
    std::u16string text = u"+5";
    text += static_cast<char16_t>(GetResourceIconCode(1));
    text += u"3";
    text += static_cast<char16_t>(GetResourceIconCode(2));
    ASSERT_EQ(economyScreen.labels.size(), 1u);
    EXPECT_EQ(economyScreen.labels[0].text, text);
    EXPECT_EQ(economyScreen.labels[0].point.x, 100.0f);
    EXPECT_EQ(economyScreen.labels[0].point.y, -40.0f);
    EXPECT_EQ(economyScreen.flashes, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}}));
    EXPECT_EQ(host.clickClears, 1);
    // Both the hovered object and the click target are cleared after a delivery.
    EXPECT_EQ(host.hovered, nullptr);

    // Over storage the excess is lost; collected counts the whole amount.
    level.resources = {0, 18, 0};
    // Another 5 on a stock of 18 makes 23, so 3 are lost, while collected rises from 5 to 10.
    economy.DeliverGoods(tree);
    EXPECT_EQ(level.resources[1], 20);
    EXPECT_EQ(economy.Lost()[1], 3);
    EXPECT_EQ(level.collected[1], 10);
}

// With no yield there is no label and no click to clear, but the quest part still runs: the object
// loses its flag and the quest count drops from 2 to 1.
TEST_F(ResourcesTest, DeliveryWithoutYieldShowsNothing)
{
    LevelObject& rock = Described(1, ObjectClass::Respawning, Yielding({0, 0, 0}));
    rock.flags |= kFlagQuest;
    level.questObjectCount = 2;
    economy.DeliverGoods(rock);
    EXPECT_TRUE(economyScreen.labels.empty());
    EXPECT_EQ(host.clickClears, 0);
    EXPECT_EQ(level.questObjectCount, 1);
    EXPECT_FALSE(rock.Has(kFlagQuest));
    EXPECT_EQ(economyScreen.refreshes, 1);
}

TEST_F(ResourcesTest, GatheringWithBonusTwoEarnsItsAchievementOnce)
{
    // The eight deliveries bring 4 + 7 * 5 = 39, above the fixture's storage of 20, so the limit
    // is raised out of the way.
    level.storage = 1000;
    LevelObject& bush = Described(1, ObjectClass::Respawning, Yielding({4, 0, 0}));
    economy.DeliverGoods(bush); // no bonus: not counted
    EXPECT_TRUE(host.progress.empty());
    economy.ActivateBonus(2);
    for (int i = 0; i < 7; ++i)
        economy.DeliverGoods(bush);
    EXPECT_EQ(host.awards, (std::vector<int>{Economy::kGatherAchievement}));
    // With bonus 2 each delivery counts 5. Five report progress from 5/30 to 25/30, the sixth
    // reaches 30 and earns the award instead, and the seventh reports nothing.
    ASSERT_EQ(host.progress.size(), 5u);
    EXPECT_FLOAT_EQ(host.progress[0].second, 5.0f / 30.0f);
    EXPECT_FLOAT_EQ(host.progress[4].second, 25.0f / 30.0f);

    // The count restarts with the next bonus 2.
    host.earned.clear();
    economy.EndBonus(2);
    economy.ActivateBonus(2);
    economy.DeliverGoods(bush);
    // Without a restart the earlier gatherings would still count, and this delivery would not
    // report 5/30.
    EXPECT_FLOAT_EQ(host.progress.back().second, 5.0f / 30.0f);
}

// In a mini game with a phase of type 5, a delivery lowers the phase's count by one and returns
// before any goods are added or shown.
TEST_F(ResourcesTest, MiniGameDeliveryPhaseOnlyCounts)
{
    level.mode = Level::kModeMiniGame;
    level.phases.push_back({});
    level.phases.front().type = 5;
    level.phases.front().count = 3;
    LevelObject& bush = Described(1, ObjectClass::Respawning, Yielding({4, 0, 0}));
    economy.DeliverGoods(bush);
    EXPECT_EQ(level.phases.front().count, 2);
    EXPECT_EQ(level.resources, (std::array<int, 3>{}));
    EXPECT_TRUE(economyScreen.labels.empty());
}

} // namespace
