// The real game with a score service that misbehaves: it never answers,
// answers slowly or sends garbage. The game keeps drawing and presenting
// its frames and taking input meanwhile, and garbage shows no scores.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/gui/gui_text.h"
#include "engine/net/http_request.h"
#include "engine/net/score_requests.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/render/renderer.h"
#include "game/first_screen.h"
#include "screens/level/dialogs/win_dlg.h"
#include "screens/level/mode_game.h"
#include "screens/map/mode_stage.h"
#include "screens/menu/mode_menu.h"
#include "screens/ratings/mode_ratings.h"
#include "tests/game/score_service_fixture.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"

namespace {

bool Current(const Mode* screen)
{
    return g_application->GetCurrentMode() == screen && g_application->GetFadeKind() == kFadeNone;
}

// Whether a row of the score table shows the name.
bool TableShows(std::u16string_view name)
{
    for (const GUIControl* row : g_modeRatings.GetRows())
        if (const auto* text = dynamic_cast<const GUIText*>(row); text && text->GetText() == name)
            return true;
    return false;
}

// The test switches the service's faults as it goes.
class ScoreFaultsTest : public ScoreServiceGameTest
{
protected:
    // The fault from now on; none for an empty kind.
    void SetFault(const std::string& kind)
    {
        ASSERT_EQ(server.Fetch("/fault?kind=" + kind), "ok\n") << kind;
    }

    // A frame that was drawn and presented.
    void PresentedFrame()
    {
        ASSERT_TRUE(Frame(50));
        ASSERT_GT(g_renderer->GetPresentedDrawCallCount(), 0);
    }

    // Frames until the service holds a request back.
    bool RunUntilHeld()
    {
        return RunUntil([this] { return server.Fetch("/held") == "1\n"; });
    }

    // Frames, with the request's thread given time, until the table's
    // request is over (at most 20 s).
    bool WaitForTable()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            if (!Frame(50))
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (g_modeRatings.GetRequestState() != ModeRatings::kRequestIdle &&
                 std::chrono::steady_clock::now() < end);
        return g_modeRatings.GetRequestState() == ModeRatings::kRequestIdle;
    }

    // Asks again through the tab of another period.
    void AskAgain()
    {
        g_modeRatings.OnCommand(g_modeRatings.GetPeriod() == 0 ? kRatingsWeekly : kRatingsDaily);
        ASSERT_NE(g_modeRatings.GetRequestState(), ModeRatings::kRequestIdle);
    }
};

TEST_F(ScoreFaultsTest, TheScoreTableStaysResponsiveAndShowsNoScoresForGarbage)
{
    std::unique_ptr<char[]> reply;
    int status = 0;
    HttpRequest(false, server.GetAddress(), ScorePostPath(5000, 1, 1, "Remote", 5000), reply,
                HttpLimits(), &status);
    ASSERT_EQ(status, 200);
    Enter(FirstScreen());
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeMenu); }));
    g_currentEpisode = 1;
    g_currentLevel = 1;
    g_application->SetMode(&g_modeRatings, false);
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeRatings); }));
    ASSERT_TRUE(WaitForTable());
    ASSERT_TRUE(TableShows(u"Remote"));

    for (const char* garbage : {"not-xml", "empty", "other-root", "error500", "oversized"}) {
        SCOPED_TRACE(garbage);
        ASSERT_NO_FATAL_FAILURE(SetFault(garbage));
        ASSERT_NO_FATAL_FAILURE(AskAgain());
        ASSERT_TRUE(WaitForTable());
        EXPECT_FALSE(TableShows(u"Remote"));
        ASSERT_NO_FATAL_FAILURE(PresentedFrame());
    }

    // A request that is never answered: frames go on while it waits, and
    // Escape leaves for the map, which gives the request up.
    ASSERT_NO_FATAL_FAILURE(SetFault("stall"));
    ASSERT_NO_FATAL_FAILURE(AskAgain());
    ASSERT_TRUE(RunUntilHeld());
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_NO_FATAL_FAILURE(PresentedFrame());
        ASSERT_EQ(g_modeRatings.GetRequestState(), ModeRatings::kRequestRunning) << frame;
    }
    g_application->OnInput(kEventKeyDown, kKeyEscape);
    g_application->OnInput(kEventKeyUp, kKeyEscape);
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeStage); }));
    EXPECT_TRUE(server.WaitForHeld(0)) << "the request left behind was not given up";

    // A slow answer: frames go on while it waits, then the table shows it.
    ASSERT_NO_FATAL_FAILURE(SetFault("slow"));
    g_currentEpisode = 1;
    g_currentLevel = 1;
    g_application->SetMode(&g_modeRatings, false);
    ASSERT_TRUE(RunUntilHeld());
    ASSERT_NO_FATAL_FAILURE(PresentedFrame());
    EXPECT_NE(g_modeRatings.GetRequestState(), ModeRatings::kRequestIdle);
    ASSERT_TRUE(WaitForTable());
    EXPECT_TRUE(TableShows(u"Remote"));
}

// The post of a won level that the service never answers: the result
// shows while it waits, and the game goes on to the map while the post
// still runs.
TEST_F(ScoreFaultsTest, AWonLevelWhosePostIsNeverAnsweredShowsItsResultAndGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    ASSERT_NO_FATAL_FAILURE(SetFault("stall"));
    ASSERT_NO_FATAL_FAILURE(ClickFoodBush());
    g_level.Controller().SetQuestResourceCounters(g_level.questRes);
    ASSERT_TRUE(RunUntilHeld()) << "no post";
    ASSERT_TRUE(WaitForLevelResult());
    ASSERT_NO_FATAL_FAILURE(PresentedFrame());

    g_modeGame.GetWinDialog()->SetPendingResult(game_command::kToMap);
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeStage); }));
    ASSERT_NO_FATAL_FAILURE(PresentedFrame());
    EXPECT_TRUE(server.WaitForHeld(1)) << "the post ended before the map showed";
}

} // namespace
