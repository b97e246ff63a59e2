#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "screens/menu/mode_menu.h"
#include "tests/support/fake_app_services.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scratch_folder.h"

class GUIDialog;
class ProfileProgress;

// Records what the settings do to the window.
class RecordingDisplay final : public MenuDisplay
{
public:
    void SetFullScreen(bool on) override { log.push_back(on ? "full screen" : "window"); }
    void UseSystemCursor(bool system) override
    {
        log.push_back(system ? "system cursor" : "own cursor");
    }

    std::vector<std::string> log;
};

// The title menu over small layouts (controls without pictures, at fixed
// places), the save folder in a fresh folder, a silent audio, and an
// application on fake services whose mouse and clock the test moves. The
// screens the menu leads to are empty screens.
class MenuTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The profile file with these slot names (empty = free slot), current
    // slot first; then the profiles are made from the save folder.
    void MakeProfiles(int current, std::initializer_list<const char16_t*> names);
    // The profiles are saved and deleted and made again from the files.
    void Restart();

    // Runs frames until the screen's fade and the dialogs' fades are over.
    void Settle();
    // Goes through the application, as the window's events do.
    void Key(int gameKey);
    void Character(int unit);
    // Moves the mouse there, presses and releases.
    void ClickAt(Vec2 position);
    // Clicks the control's centre.
    void Click(const GUIControl* control);
    // A command as the menu's buttons give it, then settled.
    void Command(int id);
    // The dialog's answer as its button would give it, then settled.
    void Answer(GUIDialog* dialog, int id);
    // The menu's dialogs that are shown, bottom first.
    std::vector<const GUIDialog*> OpenDialogs();

    static ProfileProgress& Progress();
    // The current slot's progress as saved.
    static ProfileProgress SavedProgress();

    ScratchFolder scratch{"menu"};
    // The file system, string table, audio, profiles and application.
    ScopedServices owned;
    FakeAppServices services;
    FakeClock clock;
    Application* app = nullptr;
    ModeMenu menu;
    RecordingDisplay display;
    Mode map;
    Mode level;
    Mode comics;
    Mode credits;
    std::vector<std::string> hooks;
};
