/*
 * Checks how the level screen is left: by a start that fails, and by the commands that finish or
 * abandon a level. The first test enters the screen directly and expects a single frame to be
 * enough. The second runs a table of commands through one fixture, so each row enters the level
 * again and resets the logs and the current episode and level.
 */
#include <string>
#include <vector>

#include "engine/gui/gui_dialog.h"
#include "tests/screens/level/level_fixture.h"
#include "world/level/current_level.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

TEST_F(LevelScreenTest, LevelThatCannotStartGoesToTheMapAtOnceAndDropsTheSave)
{
    ASSERT_TRUE(WriteGameFile("saved level"));
    driver.startSucceeds = false;
    game.Enter();
    Run(1);
    EXPECT_EQ(app->GetCurrentMode(), &map);
    EXPECT_FALSE(HasGameFile());
    EXPECT_EQ(app->GetFadeKind(), kFadeIn);
}

TEST_F(LevelScreenTest, LeavingTheLevelLeadsToTheMapOrTheNextEpisode)
{
    struct Case
    {
        int command;
        int level;
        Mode* screen;
        int episodeAfter, levelAfter;
        std::vector<std::string> comics;
    };
    std::vector<std::string> comicsShown;
    GameScreens screens;
    screens.map = &map;
    screens.comics = &comics;
    screens.playComic = [&comicsShown, this](int comic, Mode* after) {
        comicsShown.push_back(std::to_string(comic) + (after == &map ? " then map" : ""));
    };
    game.SetScreens(screens);
    // Level 4 leads on to level 5, while level 10 wraps to level 1 of episode 2 by way of comic 2.
    const Case cases[] = {
        {game_command::kNext, 4, &map, 1, 5, {}},
        {game_command::kNext, 10, &comics, 2, 1, {"2 then map"}},
        {game_command::kToMap, 4, &map, 1, 0, {}},
        {game_command::kMenuToMap, 4, &map, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.level);
        app->SetMode(&game, false);
        Settle();
        BeginPlay();
        comicsShown.clear();
        // Cleared after entry, so the counts of one below cover the leaving alone.
        driver.log.clear();
        g_currentEpisode = 1;
        g_currentLevel = c.level;
        game.OnCommand(c.command);
        Settle();
        EXPECT_EQ(app->GetCurrentMode(), c.screen);
        EXPECT_EQ(g_currentEpisode, c.episodeAfter);
        EXPECT_EQ(g_currentLevel, c.levelAfter);
        EXPECT_EQ(comicsShown, c.comics);
        EXPECT_EQ(driver.Count("result shown"), 1);
        EXPECT_EQ(driver.Count("unload"), 1);
    }
    // Progress counts from zero: episode 1, level 4 of the last row is stored as 0 and 3.
    EXPECT_EQ(CurrentProgress()->lastEpisode, 0);
    EXPECT_EQ(CurrentProgress()->lastLevel, 3);
}

} // namespace
