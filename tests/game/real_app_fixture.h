#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/clock.h"
#include "engine/platform/window_procedure.h"
#include "game/application_events.h"
#include "tests/support/scratch_folder.h"

class Mode;

// A clock the test moves; the main loop's sleeps return at once.
class SteppedClock final : public Clock
{
public:
    uint32_t GetTime() override { return now; }
    void Sleep(uint32_t) override {}

    uint32_t now = 0;
};

// The application over the real services in the demo game folder (its
// working directory for the test), a 4:3 window on the offscreen driver,
// content loaded; the save folder is the test's fresh one.
class RealAppTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Between the start of the services and the loading of the content: a
    // test's own tables loaded here come first.
    virtual void BeforeContent() {}
    // From BeforeContent: the local score service at the address is the
    // game's "stat_server".
    void UseScoreServer(const std::string& address);
    // Makes the first screen current.
    void Enter(Mode* first);
    // A new game through the title menu and the opening comic into the
    // game's first level, its fade-in over.
    void EnterFirstLevel();
    // The briefing and then the level message open a fresh level: Escape
    // closes each, and the start prompt waits.
    void CloseOpeningDialogs();
    // A click on the first level's food bush, which sends a worker there
    // (and starts the level clock).
    void ClickFoodBush();
    // Once the level is decided: goes on past every trophy until the
    // result dialog shows.
    bool WaitForLevelResult();
    // Pumps the window's events and runs one frame `step` ms after the last.
    bool Frame(uint32_t step = 16);
    // Frames of 50 ms until done, for at most a minute.
    template <typename Done>
    bool RunUntil(Done done)
    {
        for (int frame = 0; frame < 1200 && !done(); ++frame)
            if (!Frame(50))
                return false;
        return done();
    }

    SteppedClock clock;

private:
    std::filesystem::path m_previousFolder;
    WindowProcedureState m_state;
    ApplicationEvents m_events{nullptr};
    std::optional<ScratchFolder> m_strings;
};
