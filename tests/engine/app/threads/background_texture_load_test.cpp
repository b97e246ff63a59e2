/*
 * Tests the hand-over of a background image from a loader thread to the main thread. Starting a
 * load makes the thread call BackgroundLoad on the target, where it blocks until the test opens a
 * gate. Entering a screen then waits for the thread and calls FinishBackgroundLoad, which takes
 * the state from running through done back to idle. The gate lets each test decide whether the
 * main thread arrives before or after the decoding ends.
 */
#include "tests/engine/app/app_fixture.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/render/background_texture_load.h"

namespace {

// Decodes nothing; each load waits until the test opens the gate.
class BlockingTarget final : public BackgroundTextureTarget
{
public:
    void BackgroundLoad(const std::string& name) override
    {
        std::unique_lock lock(m_mutex);
        loadedName = name;
        ++loads;
        // Set under the mutex before the wait, so a test can know that the load has really begun.
        m_started = true;
        m_changed.notify_all();
        // The wait gives up the mutex, which Open and WaitUntilStarted need, and it returns at
        // once when the gate is already open.
        m_changed.wait(lock, [this] { return m_open; });
        decoded = !name.empty() && name != "broken";
    }

    void FinishBackgroundLoad() override
    {
        std::lock_guard lock(m_mutex);
        ++finishes;
        // Keeps what the decoding had produced at the moment of the hand-over, so a take-over that
        // came too early would record false.
        tookOverDecoded = decoded;
    }

    void WaitUntilStarted()
    {
        std::unique_lock lock(m_mutex);
        // The flag stays set, so this also returns when the load began before the call.
        m_changed.wait(lock, [this] { return m_started; });
    }

    void Open()
    {
        std::lock_guard lock(m_mutex);
        // The gate is never closed again, so later loads on the same target pass straight through.
        m_open = true;
        m_changed.notify_all();
    }

    // Opens the gate from another thread a little later, so that the main
    // thread is already waiting.
    std::thread OpenSoon()
    {
        // The caller must join the returned thread, since destroying a joinable std::thread ends
        // the program.
        return std::thread([this] {
            WaitUntilStarted();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Open();
        });
    }

    // Written by the loader, read by the main thread after the hand-over.
    std::string loadedName;
    int loads = 0;
    bool decoded = false;
    int finishes = 0;
    bool tookOverDecoded = false;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_open = false;
};

class BackgroundLoadTest : public AppFixture
{
protected:
    void SetUp() override { SetBackgroundTextureTarget(&target); }
    void TearDown() override
    {
        // The order matters. With the gate shut, finishing a load that is still running would wait
        // for ever, and the target may only be taken away once the loader no longer uses it.
        target.Open();
        FinishBackgroundTextureLoad();
        SetBackgroundTextureTarget(nullptr);
    }

    BlockingTarget target;
};

} // namespace

TEST_F(BackgroundLoadTest, EnterWaitsForTheDecodingAndTakesItOver)
{
    char name[] = "title_back";
    StartBackgroundTextureLoad(name);
    // Changes the caller's buffer while the load is held at the gate. The new text with its
    // terminator takes 10 bytes and fits the array's 11.
    std::memcpy(name, "overwrite", sizeof("overwrite"));
    EXPECT_EQ(GetBackgroundTextureLoadState(), kBackgroundLoadRunning);
    StartBackgroundTextureLoad("other");

    std::thread opener = target.OpenSoon();
    // Blocks until the opener thread lets the decoding end.
    first.Enter();
    opener.join();

    EXPECT_EQ(GetBackgroundTextureLoadState(), kBackgroundLoadIdle);
    EXPECT_EQ(target.loads, 1) << "a running load is not replaced";
    EXPECT_EQ(target.loadedName, "title_back") << "the thread has its own copy of the name";
    EXPECT_EQ(target.finishes, 1);
    EXPECT_TRUE(target.tookOverDecoded);
    EXPECT_EQ(app.GetFadeKind(), kFadeIn);
}

TEST_F(BackgroundLoadTest, EmptyOrMissingNamesStartNothing)
{
    // Neither call reaches the target, so the following Enter finds nothing to take over.
    StartBackgroundTextureLoad("");
    StartBackgroundTextureLoad(nullptr);
    EXPECT_EQ(GetBackgroundTextureLoadState(), kBackgroundLoadIdle);
    first.Enter();
    EXPECT_EQ(target.finishes, 0);
}

TEST_F(BackgroundLoadTest, FinishedLoadWaitsForTheNextEnterEvenWhenDecodingFailed)
{
    target.Open();
    StartBackgroundTextureLoad("broken");
    // Waiting only lets the decoding end. The state stays done until a screen is entered.
    WaitForBackgroundTextureLoad();
    EXPECT_EQ(GetBackgroundTextureLoadState(), kBackgroundLoadDone);
    StartBackgroundTextureLoad("again");
    EXPECT_EQ(target.loads, 1) << "a load waiting to be taken over is not replaced";
    first.Enter();
    // A failed decoding is handed over like a good one, which frees the loader for the next name.
    EXPECT_EQ(target.finishes, 1);
    EXPECT_FALSE(target.tookOverDecoded);
    EXPECT_EQ(GetBackgroundTextureLoadState(), kBackgroundLoadIdle);
}

TEST_F(BackgroundLoadTest, ShutdownWaitsForARunningLoadBeforeDeletingServices)
{
    app.SetMode(&first, false);
    StartBackgroundTextureLoad("map_back");
    std::thread opener = target.OpenSoon();
    app.Shutdown();
    opener.join();
    // Done and not idle: Shutdown waits for the thread but does not take the result over, which is
    // left to TearDown.
    EXPECT_EQ(GetBackgroundTextureLoadState(), kBackgroundLoadDone);
    EXPECT_TRUE(target.decoded);
}
