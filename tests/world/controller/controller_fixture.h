#pragma once

#include <cstdio>
#include <string>

#include "tests/world/level/level_fixture.h"
#include "world/controller/level_controller.h"

// A level test whose current level file is the small fixture level.
class ControllerFixture : public LevelTest
{
protected:
    // Serves the fixture as level 1-number and hands the level to the
    // controller.
    void ServeSmallLevel(int number, LevelController& played)
    {
        g_currentEpisode = 1;
        g_currentLevel = number;
        char name[32];
        std::snprintf(name, sizeof name, "level_01_%02d.xml", number);
        Write(name, ReadFixture("small.xml"));
        Mount();
        level.SetController(&played);
    }
};
