/*
 * Runs the score table against a real local server process and checks the rows it shows. One test
 * posts scores first and reads back the ranking; others start the server with a fault, or have no
 * server at all, and expect the failure text above the player's own best score. The last two leave
 * or release the screen while a request is still held, so they call OnCommand directly and do not
 * wait for the table.
 */
#include <chrono>
#include <memory>
#include <string>
#include <tuple>

#include "engine/gui/gui_text.h"
#include "engine/net/http_request.h"
#include "engine/net/score_requests.h"
#include "tests/engine/net/score_server_process.h"
#include "tests/screens/ratings/ratings_fixture.h"
#include "world/level/current_level.h"

namespace {

// Stores one score on the server and waits for the answer. A failed assertion here ends just this
// helper, so the calling test carries on after it.
void Post(const ScoreServerProcess& server, int score, int episode, int level,
          const std::string& name, int total)
{
    std::unique_ptr<char[]> reply;
    int status = 0;
    HttpRequest(false, server.GetAddress(), ScorePostPath(score, episode, level, name, total),
                reply, HttpLimits(), &status);
    ASSERT_EQ(status, 200) << name;
}

} // namespace

TEST_F(RatingsTest, ShowsTheServicesRowsInOrderWithTheOwnBestScoreBelow)
{
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    // The scores are posted out of order to show that the table is ranked. Dee has played another
    // level, so she is missing from 2-3 yet leads the totals, where a total of 30000 also lifts
    // the second player over Ann Lee.
    Post(server, 9000, 2, 3, "Cy", 9000);
    Post(server, 15000, 2, 3, "Ann Lee", 15000);
    Post(server, 12000, 2, 3, "B\xC3\xB6rk B", 30000);
    Post(server, 50000, 1, 1, "Dee", 50000);
    Open(server.GetAddress());

    EXPECT_EQ(RowStrings(),
              (std::vector<std::u16string>{u"Ann Lee", u"15000", u"B\u00f6rk B", u"12000", u"Cy",
                                           u"9000", u"You", u"4321"}));
    const std::vector<const GUIText*> texts = RowTexts();
    ASSERT_EQ(texts.size(), 8u);
    // Every row gives two texts, name then score, so the values come in pairs. Rows are 50 apart,
    // from 185 down to 85, and the own row sits apart at -338.
    const float rowY[] = {185, 185, 135, 135, 85, 85, -338, -338};
    const uint32_t colours[] = {0xFF204060, 0xFF204060, 0xFF323232, 0xFF323232,
                                0xFF204060, 0xFF204060, 0xFF204060, 0xFF204060};
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FLOAT_EQ(texts[i]->GetRect().y1, rowY[i]) << i;
        EXPECT_EQ(texts[i]->GetColour(), colours[i]) << i;
        // Even indices are names, in the left column, and odd ones are scores.
        EXPECT_FLOAT_EQ(texts[i]->GetRect().x1, i % 2 == 0 ? -300.0f : 0.0f) << i;
    }
    // The separator above the own row.
    EXPECT_EQ(ratings.GetRows().size(), 9u);

    // All levels rank the totals; the own row stays the level's best.
    Command(kRatingsAllLevelsOn);
    EXPECT_EQ(RowStrings(),
              (std::vector<std::u16string>{u"Dee", u"50000", u"B\u00f6rk B", u"30000", u"Ann Lee",
                                           u"15000", u"Cy", u"9000", u"You", u"4321"}));
}

TEST_F(RatingsTest, FailedOrHostileRepliesShowTheFailureTextAndOwnRow)
{
    const std::vector<std::u16string> failure = {u"Unavailable", u"You", u"4321"};
    for (const char* fault : {"empty", "not-xml", "error500", "oversized", "stall"}) {
        SCOPED_TRACE(fault);
        ScoreServerProcess server({"--fault", fault});
        ASSERT_TRUE(server.IsRunning());
        Open(server.GetAddress());
        EXPECT_EQ(ratings.GetRequestState(), ModeRatings::kRequestIdle);
        EXPECT_EQ(RowStrings(), failure);
        app->SetMode(&mapScreen, false);
        // Open makes a new application and string table each time, so this round's services are
        // released and SetUp builds fresh ones. The ratings screen is a member of the fixture and
        // goes on from one fault to the next.
        owned.Release();
        SetUp();
    }
}

TEST_F(RatingsTest, ARefusedConnectionShowsTheFailureText)
{
    std::string address;
    {
        // The server lives only within this block, which leaves a well-formed address with nothing
        // listening behind it.
        ScoreServerProcess gone;
        ASSERT_TRUE(gone.IsRunning());
        address = gone.GetAddress();
    }
    Open(address);
    EXPECT_EQ(RowStrings(), (std::vector<std::u16string>{u"Unavailable", u"You", u"4321"}));
}

TEST_F(RatingsTest, AReplyWithAnotherRootShowsNothing)
{
    ScoreServerProcess server({"--fault", "other-root"});
    ASSERT_TRUE(server.IsRunning());
    Open(server.GetAddress());
    EXPECT_EQ(ratings.GetRequestState(), ModeRatings::kRequestIdle);
    // This is not treated as a failure: the reply parses but has no rows, and neither the failure
    // text nor the own row appears.
    EXPECT_TRUE(ratings.GetRows().empty());
}

TEST_F(RatingsTest, RemoteNamesLoseControlUnitsAndFormattingCodes)
{
    ScoreServerProcess server({"--fault", "odd-names"});
    ASSERT_TRUE(server.IsRunning());
    Open(server.GetAddress());
    EXPECT_EQ(RowStrings(), (std::vector<std::u16string>{u"abc", u"300", u"ctl", u"200",
                                                         u"bad%G1%zz4", u"100", u"You", u"4321"}));
}

TEST_F(RatingsTest, WithoutAServiceNoRequestIsMadeAndTheFailureTextShows)
{
    Open("");
    EXPECT_EQ(ratings.GetRequestState(), ModeRatings::kRequestIdle);
    EXPECT_EQ(RowStrings(), (std::vector<std::u16string>{u"Unavailable", u"You", u"4321"}));
    // The commands still work.
    Command(kRatingsNextLevel);
    EXPECT_EQ(g_currentLevel, 4);
}

TEST_F(RatingsTest, LeavingDuringASlowRequestDropsItsResult)
{
    ScoreServerProcess server({"--fault", "stall"});
    ASSERT_TRUE(server.IsRunning());
    Open(server.GetAddress());
    // Command would wait until the request had ended, and the point is to leave while it is still
    // running.
    ratings.OnCommand(kRatingsWeekly);
    Frames(1);
    ASSERT_EQ(ratings.GetRequestState(), ModeRatings::kRequestRunning);
    ratings.OnCommand(kRatingsBack);
    Frames(10);
    ASSERT_EQ(app->GetCurrentMode(), &mapScreen);

    // Back again: the new request's failure shows once; the old one's
    // result, coming in meanwhile, is dropped.
    app->SetMode(&ratings, false);
    WaitForTable();
    EXPECT_EQ(RowStrings(), (std::vector<std::u16string>{u"Unavailable", u"You", u"4321"}));
    // The weekly choice outlives the visit, so the second request asks for that period too.
    EXPECT_EQ(ratings.GetPeriod(), 1);
}

// A request the service never answers is given up when the screen goes (as
// at the quit): the release does not wait for the reply, which the stall
// holds back for far longer than this test allows.
TEST_F(RatingsTest, ReleasingDuringAStalledRequestDoesNotWaitForIt)
{
    ScoreServerProcess server({"--fault", "stall"});
    ASSERT_TRUE(server.IsRunning());
    Open(server.GetAddress());
    const std::chrono::minutes patient(10);
    // The long limits are set after Open, whose own request stalls as well and has to end by the
    // short ones from SetUp. With ten minutes to go, the weekly request cannot time out by itself
    // during the test.
    ratings.SetHttpLimits({patient, patient, size_t(256) << 10});
    ratings.OnCommand(kRatingsWeekly);
    Frames(1);
    ASSERT_EQ(ratings.GetRequestState(), ModeRatings::kRequestRunning);
    // Waits until the server holds the request, so that the release meets one that has really been
    // sent.
    ASSERT_TRUE(server.WaitForHeld(1));
    const auto start = std::chrono::steady_clock::now();
    // TearDown releases the screen again, so a second release has to be harmless.
    ratings.Release();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(server.WaitForHeld(0)) << "the request was not hung up";
}
