#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "screens/level/level_driver.h"
#include "screens/level/mode_game.h"
#include "tests/support/fake_app_services.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scratch_folder.h"
#include "world/level/level.h"

class GUIDialog;

// A controller that logs what the screen asks of it and starts the level
// as the real one does: start overlay, HUD reset, the level and bonus
// clocks.
class RecordingDriver final : public LevelDriver
{
public:
    bool StartLevel() override;
    void RestartLevel() override { log.push_back("restart"); }
    void SaveLevel() override { log.push_back("save"); }
    void UnloadLevel() override { log.push_back("unload"); }
    void Tick(float) override { ++ticks; }
    float GetStateTime() const override { return stateTime; }
    void OnButtonDown(Vec2) override { log.push_back("down"); }
    void OnButtonUp(Vec2) override { log.push_back("up"); }
    void OnKeyDown(int key) override { log.push_back("key " + std::to_string(key)); }
    void OnCharacter(int character) override { log.push_back("char " + std::to_string(character)); }
    void ForceLevelEnd(int result) override { log.push_back("force " + std::to_string(result)); }
    void AddResources(int amount) override { log.push_back("resources " + std::to_string(amount)); }
    void ActivateBonus(int index) override { log.push_back("activate " + std::to_string(index)); }
    void EndBonus(int index) override { log.push_back("end " + std::to_string(index)); }
    bool IsClockStopped() const override { return clockStopped; }
    void CheckBonusAchievements() override { log.push_back("bonus check"); }
    void AwardAchievement(int index) override { log.push_back("award " + std::to_string(index)); }
    void BookIncome() override { log.push_back("income"); }
    bool IsDragging() const override { return dragging; }
    void PlayScreenEffect(std::string_view name, Vec2) override
    {
        log.push_back(std::string(name));
    }
    void SetResultShown() override { log.push_back("result shown"); }
    void LoseLevel() override { log.push_back("lost"); }
    void OnLevelMessageClosed() override { log.push_back("message closed"); }
    float GetWorkTimeFactor() const override { return workTimeFactor; }
    bool IsLevelLost() const override { return lost; }

    // How often the log holds the entry.
    long Count(const std::string& entry) const;

    ModeGame* game = nullptr;
    Level* level = nullptr;
    std::vector<std::string> log;
    int ticks = 0;
    float stateTime = -1.0f;
    float workTimeFactor = 1.0f;
    bool clockStopped = false;
    bool dragging = false;
    bool startSucceeds = true;
    bool lost = false;
};

// The level screen over a small HUD and pause menu (controls without
// pictures, at fixed places), a recording controller, the save folder in a
// fresh folder and an application on fake services whose mouse and clock
// the test moves. It is entered and its fade-in is over.
class LevelScreenTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of frameTime ms each.
    void Run(int frames, uint32_t frameTime = 16);
    // Runs until the fades are over.
    void Settle();
    // Through the application, as the window's events do.
    void Key(int gameKey);
    void ClickAt(Vec2 position);
    void Click(const GUIControl* control);
    // Moves the mouse over the control.
    void Hover(const GUIControl* control);
    // The pause menu's button of that id.
    GUIControl* PauseButton(int id);
    // Clicks at an empty place: play begins.
    void BeginPlay();
    // Elapsed ms of the level clock (counting down).
    float LevelElapsed();

    ScratchFolder scratch{"level_screen"};
    // The file system, string and value tables, audio, profiles and
    // application.
    ScopedServices owned;
    FakeAppServices services;
    FakeClock clock;
    Application* app = nullptr;
    Level level;
    ModeGame game{level};
    RecordingDriver driver;
    Mode map;
    Mode comics;
};
