#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "screens/map/mode_stage.h"
#include "tests/support/fake_app_services.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scratch_folder.h"
#include "world/level/level.h"

class ProfileProgress;

// The episode map over a small map level (pins of episode 1 levels 1, 2
// and 10, episode 2 level 1, comics 1 and 2, a trophy and a wonder), small
// layouts and texts, one player profile in a fresh save folder, a silent
// audio and an application on fake services whose mouse and clock the test
// moves. The screens the map leads to are empty screens.
class MapTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The current player's record, changed before Enter.
    static ProfileProgress& Progress();
    // Makes the map current (again) and runs its fade-in.
    void EnterMap();
    void Settle();
    // The map object with that id.
    LevelObject& Object(int id);
    // Where the object shows on the screen.
    Vec2 ScreenPoint(const LevelObject& object);
    void MoveTo(Vec2 position);
    void ClickAt(Vec2 position);
    void Key(int gameKey);

    ScratchFolder scratch{"map"};
    ScopedServices owned;
    FakeAppServices services;
    FakeClock clock;
    Application* app = nullptr;
    Level level;
    ModeStage stage{level};
    Mode menu;
    Mode game;
    Mode ratings;
    Mode comics;
    std::string comicPlayed;
};

// Ids of the fixture's map objects.
constexpr int kPin11 = 10;
constexpr int kPin12 = 11;
constexpr int kPin110 = 12;
constexpr int kPin21 = 13;
constexpr int kComic1 = 20;
constexpr int kComic2 = 21;
constexpr int kTrophy = 30;
constexpr int kWonder = 40;
