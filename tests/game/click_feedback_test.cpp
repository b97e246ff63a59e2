/*
 * Checks what the player is shown after a click on a level object. ClickHintText turns a
 * ClickResult into hint text, and ShowClickFeedback hands a confirmation, a marker and a hint to
 * the level's screen. The fixture loads a small string table from a scratch folder and gives the
 * level a screen that records its calls. The tests build their results by hand, so no worker or
 * controller has to run, and then read the recorded lists.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "engine/files/file_system.h"
#include "game/click_feedback.h"
#include "tests/support/scratch_folder.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/game_tables.h"

namespace {

using Click = LevelController::ClickResult;
using Outcome = LevelController::ClickOutcome;

// What the screen was told to show.
class FeedbackScreen final : public LevelScreen
{
public:
    void ShowCommandResult(bool accepted, Vec2 point, int id) override
    {
        confirmations.push_back({accepted, point, id});
    }
    void ShowObjectMarker(const LevelObject* object) override { markers.push_back(object); }
    void ShowObjectHint(const std::u16string* text, const ObjectHintBox* box) override
    {
        // A call with a null text still adds an entry, so it can be told apart from no call at
        // all.
        hints.push_back(text ? *text : u"(none)");
        hintCentre = box ? box->centre : Vec2{};
    }

    struct Confirmation
    {
        bool accepted;
        Vec2 point;
        int id;
    };
    std::vector<Confirmation> confirmations;
    // A null entry is a call that was made with no object; an empty list means that no call was
    // made.
    std::vector<const LevelObject*> markers;
    std::vector<std::u16string> hints;
    Vec2 hintCentre;
};

// A waypoint at (10, 20) before a target at (100, 50); a building to point
// at.
class ClickFeedbackTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before Load reads it.
        std::ofstream(scratch.Path() / "strings.xml") << R"(<StringTable>
                    <String name="insuf_res" value="Not enough"/>
                    <String name="no_free_worker_02" value="No carpenter"/>
                    <String name="no_free_workers" value="Everyone is busy"/>
                  </StringTable>)";
        // The order matters: the folder is mounted on the new file system before the table looks
        // up its file there.
        CreateFileSystem();
        g_fileSystem->Mount(scratch.Path().string());
        CreateStringTable();
        ASSERT_TRUE(g_stringTable->Load("strings"));
        target.id = 42;
        target.box.centre = {100.0f, 50.0f};
        waypoint.box.centre = {10.0f, 20.0f};
        // A click is passed in as the waypoint. The link lets the feedback find the target, whose
        // id and centre differ from the waypoint's, so the tests can tell which of the two was
        // used.
        waypoint.linkedObject = &target;
        level.SetScreen(&screen);
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, so the screen goes before the level; the level
        // must not keep a pointer to it.
        level.SetScreen(nullptr);
        delete g_stringTable;
        delete g_fileSystem;
    }

    ScratchFolder scratch{"click_feedback"};
    LevelObject target;
    LevelObject waypoint;
    LevelObject house;
    Level level;
    FeedbackScreen screen;
};

TEST_F(ClickFeedbackTest, HintTextsFillTheWorkerTypeAndListWhatIsMissing)
{
    EXPECT_EQ(ClickHintText(Click{}), u"");
    // The key is a format: with worker type 2, "no_free_worker_%02d" becomes "no_free_worker_02",
    // whose string is "No carpenter".
    Click noWorker{Outcome::Refused, "no_free_worker_%02d", 2, nullptr};
    EXPECT_EQ(ClickHintText(noWorker), u"No carpenter");
    // Of the amounts {0, 5, 2} the zero is left out. The rest follow one backslash as number and
    // icon: 5 with the icon of resource 1, then 2 with the icon of resource 2.
    Click poor{Outcome::Queued, "insuf_res", 0, nullptr, {0, 5, 2}};
    const std::u16string expected =
        u"Not enough\\5" + std::u16string(1, static_cast<char16_t>(GetResourceIconCode(1))) + u"2" +
        std::u16string(1, static_cast<char16_t>(GetResourceIconCode(2)));
    EXPECT_EQ(ClickHintText(poor), expected);
}

TEST_F(ClickFeedbackTest, ASentWorkerIsConfirmedAtTheWaypointAndThePointerGoes)
{
    ShowClickFeedback(level, waypoint, Click{Outcome::Dispatched}, false);
    ASSERT_EQ(screen.confirmations.size(), 1u);
    EXPECT_TRUE(screen.confirmations[0].accepted);
    EXPECT_FLOAT_EQ(screen.confirmations[0].point.x, 10.0f);
    EXPECT_EQ(screen.confirmations[0].id, 42);
    // One marker call with null takes the pointer away, since this result names no object to point
    // at.
    EXPECT_EQ(screen.markers, std::vector<const LevelObject*>{nullptr});
    EXPECT_TRUE(screen.hints.empty());
}

TEST_F(ClickFeedbackTest, ARefusalIsConfirmedPointsAtWhatIsMissingAndShowsItsHint)
{
    ShowClickFeedback(level, waypoint, Click{Outcome::Refused, "no_free_workers", 0, &house},
                      false);
    ASSERT_EQ(screen.confirmations.size(), 1u);
    EXPECT_FALSE(screen.confirmations[0].accepted);
    EXPECT_EQ(screen.markers, std::vector<const LevelObject*>{&house});
    EXPECT_EQ(screen.hints, std::vector<std::u16string>{u"Everyone is busy"});
    // 100 is the target's x; the waypoint's would be 10.
    EXPECT_FLOAT_EQ(screen.hintCentre.x, 100.0f) << "the hint stands at the target";
}

TEST_F(ClickFeedbackTest, AQueuedCommandShortOfResourcesShowsItsHintUnconfirmed)
{
    ShowClickFeedback(level, waypoint, Click{Outcome::Queued, "insuf_res", 0, nullptr, {0, 5, 0}},
                      false);
    EXPECT_TRUE(screen.confirmations.empty());
    EXPECT_EQ(screen.markers, std::vector<const LevelObject*>{nullptr});
    ASSERT_EQ(screen.hints.size(), 1u);
    // Only the ten characters of "Not enough" are compared, as the missing amount follows them.
    EXPECT_EQ(screen.hints[0].substr(0, 10), u"Not enough");
}

TEST_F(ClickFeedbackTest, WhileQuestObjectsAreLeftOnlyTheArrowAndTheHintShow)
{
    // The same refusal as above, but with the last argument true: the confirmation is dropped
    // while marker and hint stay.
    ShowClickFeedback(level, waypoint, Click{Outcome::Refused, "no_free_workers", 0, &house}, true);
    EXPECT_TRUE(screen.confirmations.empty());
    EXPECT_EQ(screen.markers, std::vector<const LevelObject*>{&house});
    EXPECT_EQ(screen.hints.size(), 1u);
}

TEST_F(ClickFeedbackTest, ACancelledOrParkedClickShowsNothing)
{
    // The result carries a text and an object, so the silence comes from the outcome alone. The
    // lists are not cleared between rounds, and must stay empty throughout.
    for (Outcome outcome : {Outcome::Dequeued, Outcome::Parked, Outcome::None}) {
        ShowClickFeedback(level, waypoint, Click{outcome, "no_free_workers", 0, &house}, false);
        EXPECT_TRUE(screen.confirmations.empty());
        EXPECT_TRUE(screen.markers.empty());
        EXPECT_TRUE(screen.hints.empty());
    }
}

} // namespace
