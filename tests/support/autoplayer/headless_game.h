#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/clock.h"
#include "engine/platform/window_procedure.h"
#include "game/application_events.h"

// A clock the caller moves; the main loop's sleeps return at once.
class SteppedGameClock final : public Clock
{
public:
    uint32_t GetTime() override { return now; }
    void Sleep(uint32_t) override {}

    uint32_t now = 0;
};

// The whole game over the real services in a built game folder (the
// working directory while it is open), a 4:3 window on the current video
// driver and a clock moved frame by frame.
class HeadlessGame
{
public:
    enum Difficulty
    {
        kRelaxed = 1,
        kNormal = 2,
    };

    HeadlessGame() = default;
    // The clock starts at that many ms; the game seeds its random numbers
    // from it.
    explicit HeadlessGame(uint32_t clockStart) { m_clock.now = clockStart; }
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // False with the reason in Error() when the game cannot start there.
    // `beforeContent` runs between the start of the services and the
    // loading of the content: tables it loads come first.
    bool Open(const std::filesystem::path& gameFolder,
              const std::function<void()>& beforeContent = {});
    void Close();
    const std::string& Error() const { return m_error; }

    // Pumps the window's events and runs one frame `step` ms after the last.
    bool Frame(uint32_t step);
    // Frames of `step` ms until done, for at most `frames` frames.
    template <typename Done>
    bool RunUntil(Done done, int frames, uint32_t step = 50)
    {
        for (int frame = 0; frame < frames && !done(); ++frame)
            if (!Frame(step))
                return false;
        return done();
    }

    // From the first screen through the title menu's new game on that
    // difficulty and past the opening comic into the level; true once the
    // level screen shows it, faded in.
    bool EnterLevel(int episode, int level, Difficulty difficulty);

    uint32_t Now() const { return m_clock.now; }

private:
    bool Fail(std::string reason);

    SteppedGameClock m_clock;
    std::filesystem::path m_previousFolder;
    WindowProcedureState m_state;
    ApplicationEvents m_events{nullptr};
    bool m_open = false;
    bool m_sdl = false;
    std::string m_error;
};
