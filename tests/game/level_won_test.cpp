// The first level played to its goals in the real program: the result is
// shown, kept in the player's progress on disk, posted to the local score
// service, and the map opens the next level.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/files/player_profiles.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/input_event.h"
#include "screens/level/dialogs/win_dlg.h"
#include "screens/level/mode_game.h"
#include "screens/map/map_info_text.h"
#include "screens/map/mode_stage.h"
#include "tests/game/score_service_fixture.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/tables/profile_progress.h"

namespace {

class LevelWonTest : public ScoreServiceGameTest
{
protected:
    static void ClickOn(const LevelObject& object)
    {
        // The cursor's game units match the map's under the default camera.
        const Vec2 at = object.box.centre;
        g_modeGame.OnInput(kEventLeftDown, 0, at);
        g_modeGame.OnInput(kEventLeftUp, 0, at);
    }

    // Sends the workers for food until its goal is met, then for wood,
    // until the level is decided.
    bool PlayToTheGoals()
    {
        const LevelObject* food = g_level.FindObjectByClass(ObjectClass::Respawning, 101);
        const LevelObject* wood = g_level.FindObjectByClass(ObjectClass::Respawning, 102);
        if (!food || !wood)
            return false;
        for (int round = 0; round < 600 && g_level.state != Level::kStateDecided; ++round) {
            ClickOn(g_level.collected[0] < g_level.questRes[0] ? *food : *wood);
            for (int frame = 0; frame < 10; ++frame)
                if (!Frame(50))
                    return false;
        }
        return g_level.state == Level::kStateDecided;
    }
};

TEST_F(LevelWonTest, AWonLevelShowsItsResultKeepsItPostsItAndOpensTheNextLevel)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    ASSERT_TRUE(PlayToTheGoals());
    ASSERT_TRUE(WaitForLevelResult());

    // The record on disk, as a new start of the game reads it.
    const ProfileProgress* progress = CurrentProgress();
    ASSERT_NE(progress, nullptr);
    const LevelRecord& record = progress->levels[0][0];
    ASSERT_GE(record.medal, 1);
    ASSERT_LE(record.medal, 3);
    EXPECT_GT(record.bestTime, 0);
    EXPECT_GE(record.bestScore, 1000);
    EXPECT_EQ(progress->totalScore, record.bestScore);
    ProfileProgress reread;
    reread.Load();
    EXPECT_EQ(reread.levels[0][0].medal, record.medal);
    EXPECT_EQ(reread.levels[0][0].bestTime, record.bestTime);
    EXPECT_EQ(reread.levels[0][0].bestScore, record.bestScore);

    // The dialog: the medal's stars, the level time, the score counting up.
    WinDlg* win = g_modeGame.GetWinDialog();
    for (int k = 0; k < WinDlg::kStars; ++k)
        EXPECT_EQ(win->GetChildren().FindById(WinDlg::kFirstStar + k)->IsVisible(),
                  k < record.medal);
    const auto* time = dynamic_cast<GUIText*>(win->GetChildren().FindById(WinDlg::kTextA));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->GetText().rfind(u"Level time: ", 0), 0u);
    EXPECT_EQ(win->GetTargetValue(), record.bestScore);
    ASSERT_TRUE(RunUntil([&] { return win->GetShownValue() == float(record.bestScore); }));

    // The post reached the service with a valid signature (a loaded machine
    // may take a while to serve it).
    const std::string row = "score=\"" + std::to_string(record.bestScore) + "\"";
    std::string scores;
    for (int attempt = 0; attempt < 600 && scores.find(row) == std::string::npos; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        scores = server.Fetch("/getscore?level=11");
    }
    EXPECT_NE(scores.find(row), std::string::npos) << scores;

    // To the map: the second level's pin is open.
    win->SetPendingResult(game_command::kToMap);
    ASSERT_TRUE(RunUntil([] {
        return g_application->GetCurrentMode() == &g_modeStage &&
               g_application->GetFadeKind() == kFadeNone;
    }));
    const LevelObject* second = nullptr;
    for (size_t i = 0; i < g_level.objects.Size(); ++i) {
        const LevelObject& object = g_level.objects[i];
        if (object.Is(ObjectClass::Respawning) && object.subclass == kMapLevelPin &&
            object.links[0] == 1 && object.links[1] == 2)
            second = &object;
    }
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Has(kMapPinOpen));
}

TEST_F(LevelWonTest, PlayAgainStartsTheLevelOverAndNextLevelGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    ASSERT_TRUE(PlayToTheGoals());
    ASSERT_TRUE(WaitForLevelResult());
    g_modeGame.GetWinDialog()->SetPendingResult(game_command::kPlayAgain);
    ASSERT_TRUE(RunUntil([] { return g_level.state != Level::kStateDecided; }));
    EXPECT_FALSE(g_modeGame.GetWinDialog()->IsVisible());
    EXPECT_EQ(g_level.collected[0], 0);
    EXPECT_EQ(g_application->GetCurrentMode(), &g_modeGame);
    ASSERT_NO_FATAL_FAILURE(CloseOpeningDialogs());

    ASSERT_TRUE(PlayToTheGoals());
    ASSERT_TRUE(WaitForLevelResult());
    g_modeGame.GetWinDialog()->SetPendingResult(game_command::kNext);
    ASSERT_TRUE(RunUntil([] { return g_application->GetCurrentMode() == &g_modeStage; }));
    // The map offers the second level.
    const LevelObject* selected = g_modeStage.GetSelected();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->links[0], 1);
    EXPECT_EQ(selected->links[1], 2);
}

} // namespace
