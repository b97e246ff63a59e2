/*
 * Drives the application in and out of the active state and checks the result through the recorded
 * log, the fake clock's sleeps and the frame timer. The screen and the services write to the same
 * log, so their order can be compared. Calling Take() before the step under test drops the entries
 * from the setup.
 */
#include "tests/engine/app/app_fixture.h"

using ActivationTest = AppFixture;

TEST_F(ActivationTest, InactiveFrameOnlySleeps)
{
    app.SetMode(&first, false);
    Step();
    app.OnActivate(false);
    Take();
    // The active frame above has already recorded a sleep of 1 ms.
    clock.sleeps.clear();
    EXPECT_TRUE(Step());
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(clock.sleeps, (std::vector<uint32_t>{50}));
    EXPECT_FALSE(app.IsActive());
}

TEST_F(ActivationTest, ActiveFrameSleepsOneMillisecond)
{
    app.SetMode(&first, false);
    Step();
    EXPECT_EQ(clock.sleeps, (std::vector<uint32_t>{1}));
}

TEST_F(ActivationTest, ScreenCanAskForOneMoreFrame)
{
    class WatchingMode : public RecordingMode
    {
    public:
        using RecordingMode::RecordingMode;
        void Draw() override
        {
            RecordingMode::Draw();
            // This has to be read during the draw, since the flag is cleared again before
            // OnActivate returns.
            deactivatingWhileDrawn = g_application->IsDeactivating();
        }
        bool deactivatingWhileDrawn = false;
    };
    WatchingMode screen{"screen", services.log};
    screen.wantsExtraFrame = true;
    app.SetMode(&screen, false);
    Step();
    Take();
    app.OnActivate(false);
    const auto log = Take();
    // The screen is told first, while the application still counts as active; the extra frame and
    // the sound's suspension follow.
    EXPECT_EQ(log.front(), "screen activate was active");
    EXPECT_EQ(std::count(log.begin(), log.end(), "screen draw"), 1);
    EXPECT_EQ(log.back(), "suspend");
    EXPECT_TRUE(screen.deactivatingWhileDrawn);
    EXPECT_FALSE(app.IsDeactivating());
    EXPECT_FALSE(app.IsActive());
}

TEST_F(ActivationTest, BecomingActiveResetsTheTimerAndResumesSound)
{
    app.SetMode(&first, false);
    Step();
    app.OnActivate(false);
    // Without the timer reset these ten seconds would reach the next frame as a jump, clamped to
    // 100.
    clock.now += 10000;
    Take();
    app.OnActivate(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first activate was inactive", "resume"}));
    EXPECT_TRUE(app.IsActive());
    EXPECT_FLOAT_EQ(app.GetFrameTime(), 1.0f);
    EXPECT_EQ(app.GetLastTime(), clock.now);
    Step(16);
    EXPECT_FLOAT_EQ(app.GetFrameTime(), 16.0f);
}

TEST_F(ActivationTest, NothingHappensOnceQuitIsSet)
{
    app.SetMode(&first, false);
    app.SetQuit();
    Take();
    app.OnActivate(false);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(app.IsActive());
}
