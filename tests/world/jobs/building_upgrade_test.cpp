// Building lots upgraded along their chain: lot, site, store, site, lodge.
#include <gtest/gtest.h>

#include "tests/world/jobs/job_fixture.h"

namespace {

class UpgradeTest : public JobTest
{
protected:
    // Runs the upgrade at the lot's waypoint, noting the bar's value when
    // the site and the new building first show.
    void RunUpgrade(LevelObject& site, LevelObject& built)
    {
        LevelObject& worker = Worker();
        Send(worker, 4);
        ASSERT_TRUE(RunUntil([&] { return AtWork(worker); }));
        while (AtWork(worker) && frames < 5000) {
            Frame();
            if (siteAt < 0 && site.Has(kFlagBusy))
                siteAt = bars.lastProgress;
            if (builtAt < 0 && built.Has(kFlagBusy))
                builtAt = bars.lastProgress;
        }
        ASSERT_FALSE(AtWork(worker));
        ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
    }

    int siteAt = -1;
    int builtAt = -1;
};

TEST_F(UpgradeTest, LotBecomesStoreThroughItsSite)
{
    LevelObject& lot = Object(30);
    LevelObject& site = Object(31);
    LevelObject& store = Object(32);
    level.income = {1, 0, 0};
    RunUpgrade(site, store);

    // The first values below the thresholds, with the bar moving 20 ms a frame.
    EXPECT_EQ(siteAt, 3980);
    EXPECT_EQ(builtAt, 1260);

    EXPECT_TRUE(lot.IsHidden());
    EXPECT_TRUE(site.IsHidden());
    EXPECT_FALSE(store.IsHidden());
    EXPECT_FALSE(store.Has(kFlagBusy));
    EXPECT_EQ(Object(4).linkedObject, &store);
    EXPECT_EQ(Object(4).objLink, 32);
    EXPECT_EQ(level.income, (std::array<int, 3>{3, 0, 0}));
    EXPECT_EQ(bars.incomes, (std::map<int, int>{{0, 3}, {1, 0}, {2, 0}}));
    EXPECT_EQ(level.storage, 30);
    EXPECT_EQ(control.deliveryBonus, 1);
    // Faded when the store shows, then by the end fade.
    EXPECT_EQ(bars.faded, (std::vector<int>{30, 30}));
    // An upgrade brings nothing home.
    EXPECT_FALSE(Logged("deliver 30"));
    EXPECT_FALSE(Logged("cleared 30"));
    EXPECT_TRUE(Logged("returned"));
}

TEST_F(UpgradeTest, StoreUpgradesOnToTheLodge)
{
    LevelObject& store = Object(32);
    LevelObject& lodge = Object(34);
    RunUpgrade(Object(31), store);
    siteAt = builtAt = -1;
    RunUpgrade(Object(33), lodge);
    EXPECT_TRUE(store.IsHidden());
    EXPECT_FALSE(lodge.IsHidden());
    EXPECT_EQ(Object(4).linkedObject, &lodge);
    EXPECT_EQ(level.income, (std::array<int, 3>{4, 1, 0})); // 0 + (3 - 1) + (5 - 3), 0 + 1
    EXPECT_EQ(level.workerCount, 4);                        // 1 + (13 - 10)
    EXPECT_EQ(control.houses[0], &lodge);
    EXPECT_EQ(level.storage, 30);
}

TEST_F(UpgradeTest, BuildingTypesApplyTheirValueChange)
{
    struct
    {
        int type;
        int value;
        float runSpeed;
        int workerCount;
        int workerTypes;
    } const cases[] = {
        {4, 5, 25.0f, 1, 1},  // walking speed
        {5, 3, 20.0f, 1, 9},  // special worker type 3
        {5, 40, 20.0f, 1, 1}, // no such worker type
        {2, 99, 20.0f, 6, 1}, // never more than six workers
    };
    for (const auto& c : cases) {
        ObjectDesc store = *Object(32).description;
        store.type = c.type;
        store.value = c.value;
        Object(32).description = &store;
        level.runSpeed = 20.0f;
        RunUpgrade(Object(31), Object(32));
        EXPECT_EQ(level.runSpeed, c.runSpeed) << c.type << " " << c.value;
        EXPECT_EQ(level.workerCount, c.workerCount) << c.type << " " << c.value;
        EXPECT_EQ(level.workerTypes, c.workerTypes) << c.type << " " << c.value;
        Object(32).description = nullptr;
        level.Reset();
        ASSERT_TRUE(Read(kJobLevel));
        ASSERT_TRUE(level.Prepare());
        siteAt = builtAt = -1;
    }
}

TEST_F(UpgradeTest, FinalBuildingEndsTheWorkUnchanged)
{
    LevelObject& lot = Object(30);
    lot.linkedObject = nullptr;
    lot.objLink = 0;
    RunUpgrade(Object(31), Object(32));
    EXPECT_FALSE(lot.IsHidden());
    EXPECT_FALSE(lot.Has(kFlagBusy));
    EXPECT_EQ(Object(4).linkedObject, &lot);
    EXPECT_EQ(level.income, (std::array<int, 3>{}));
}

} // namespace
