#include "tests/engine/app/app_fixture.h"

using ModeSwitchTest = AppFixture;
using Log = std::vector<std::string>;

TEST_F(ModeSwitchTest, FirstScreenIsEnteredAtOnce)
{
    app.SetMode(&first, false);
    EXPECT_EQ(app.GetCurrentMode(), &first);
    EXPECT_EQ(app.GetPendingMode(), nullptr);
    EXPECT_EQ(Take(), (Log{"first enter", "first load"}));
}

TEST_F(ModeSwitchTest, PendingSwitchDrawsOneBlackFrameThenSwitches)
{
    services.hasSprites = true;
    app.LoadContent();
    app.SetMode(&first, false);
    Step();
    Take();

    // The switch is asked for from inside first's update, so it is already pending when the same
    // frame reaches its drawing part.
    first.switchOnUpdate = &second;
    first.switchShowsSign = true;
    Step();
    EXPECT_EQ(app.GetPendingMode(), &second);
    Log log = Take();
    EXPECT_FALSE(Has(log, "first draw"));
    // 4278190080 is 0xFF000000, opaque black.
    EXPECT_TRUE(Has(log, "clear 4278190080"));
    EXPECT_TRUE(Has(log, "loading sign"));
    EXPECT_FALSE(Has(log, "cursor"));
    EXPECT_FALSE(Has(log, "second enter"));

    Step();
    log = Take();
    // This has to be an ASSERT, since the fixed positions read below would lie past the end of a
    // shorter log.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[1], "first leave");
    EXPECT_EQ(log[2], "second enter");
    EXPECT_TRUE(Has(log, "second draw"));
    EXPECT_TRUE(Has(log, "cursor"));
    EXPECT_FALSE(Has(log, "loading sign"));
}

TEST_F(ModeSwitchTest, LoadingSignIsCentredInItsConfiguredSize)
{
    services.hasSprites = true;
    services.values["if_core_load_w"] = 64.0f;
    app.LoadContent();
    app.SetMode(&first, true);
    Step();
    EXPECT_FALSE(services.spriteFromTopLeft);
    // The configured width of 64 is split around zero, giving -32 to 32. No height is configured,
    // so the y values of 25 and -25 add up to the sprite's own 50.
    EXPECT_FLOAT_EQ(services.spriteRect.x1, -32.0f);
    EXPECT_FLOAT_EQ(services.spriteRect.x2, 32.0f);
    EXPECT_FLOAT_EQ(services.spriteRect.y1, 25.0f)
        << "the sprite's own height when the value is missing";
    EXPECT_FLOAT_EQ(services.spriteRect.y2, -25.0f);
}

TEST_F(ModeSwitchTest, ReplacedPendingScreenIsNeverEnteredButReleasedOnce)
{
    RecordingMode third{"third", services.log};
    app.SetMode(&first, false);
    // With first current, second, third and second again take turns as the pending screen. Only
    // the last is entered, and asking for second twice must not make it appear twice in the
    // release order.
    app.SetMode(&second, false);
    app.SetMode(&third, false);
    app.SetMode(&second, false);
    Step();
    Step();
    // Shut down here, while the local screen third still exists, because its release is part of
    // what is checked.
    app.Shutdown();
    const Log log = Take();
    EXPECT_FALSE(Has(log, "third enter"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "third release"), 1);
    const auto release = std::find(log.begin(), log.end(), "first release");
    ASSERT_NE(release, log.end());
    EXPECT_EQ(Log(release, release + 3), (Log{"first release", "second release", "third release"}))
        << "screens are released in order of first use";
}

TEST_F(ModeSwitchTest, SettingTheCurrentScreenLeavesAndEntersItAgain)
{
    app.SetMode(&first, false);
    Step();
    // Asking for the current screen is not ignored. It becomes pending like any other and is
    // switched to in the next Step.
    app.SetMode(&first, false);
    Take();
    Step();
    const Log log = Take();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], "first leave");
    EXPECT_EQ(log[2], "first enter");
    EXPECT_FALSE(Has(log, "first load")) << "loaded once only";
}

TEST_F(ModeSwitchTest, FrameEndsTheProgramWithoutAScreenOrOnQuit)
{
    EXPECT_FALSE(Step());
    app.SetMode(&first, false);
    EXPECT_TRUE(Step());
    app.SetQuit();
    EXPECT_FALSE(Step());
}

TEST_F(ModeSwitchTest, QuitDuringAFrameDrawsItBlack)
{
    class QuittingMode : public RecordingMode
    {
    public:
        using RecordingMode::RecordingMode;
        // Quits between the update and the drawing of one frame, so the drawing must notice it.
        void Update() override { g_application->SetQuit(); }
    };
    QuittingMode screen{"screen", services.log};
    app.SetMode(&screen, false);
    EXPECT_FALSE(Step());
    const Log log = Take();
    EXPECT_TRUE(Has(log, "clear 4278190080"));
    EXPECT_FALSE(Has(log, "screen draw"));
}

TEST_F(ModeSwitchTest, FailedFirstLoadEndsTheProgram)
{
    first.loads = false;
    // The first screen loads inside SetMode, so the failure shows before any frame has run.
    app.SetMode(&first, false);
    EXPECT_TRUE(app.IsQuit());
    EXPECT_FALSE(Step());
}

TEST_F(ModeSwitchTest, FailedLoadDuringASwitchEndsTheProgramBeforeTheScreenRuns)
{
    app.SetMode(&first, false);
    Step();
    second.loads = false;
    first.switchOnUpdate = &second;
    // This frame only makes second pending. Its load runs in the next Step, which is why the log
    // is emptied in between.
    Step();
    Take();
    EXPECT_FALSE(Step());
    EXPECT_TRUE(app.IsQuit());
    const Log log = Take();
    EXPECT_TRUE(Has(log, "second load"));
    EXPECT_FALSE(Has(log, "second update"));
    EXPECT_FALSE(Has(log, "second draw"));
    EXPECT_TRUE(Has(log, "clear 4278190080"));
}
