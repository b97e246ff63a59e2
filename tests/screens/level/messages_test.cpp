/*
 * Tests what the level screen tells the player: framed messages, bubbles, the arrow, the
 * objectives panel, the briefing, the start prompt and object hints. The fixture writes small
 * dialog and string files, registers two icons and adds the panel's controls, so that expected
 * texts and positions can be worked out by hand. A test feeds message records or flagged objects
 * to the game, runs frames of 16 ms, and reads the controls back. Message timers and the level
 * clock move only once play has begun, so tests that depend on them call BeginPlay first.
 */
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/key_table.h"
#include "screens/level/dialogs/briefing_dlg.h"
#include "screens/level/dialogs/message_dlg.h"
#include "tests/screens/level/level_fixture.h"
#include "tests/screens/level/textured_objects.h"
#include "world/behaviour/level_behaviour.h"
#include "world/level/current_level.h"
#include "world/level/level_controller_hooks.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

// Character codes the two objective icons are registered under. The expected panel texts begin
// with these characters.
constexpr int kIncomplete = 7;
constexpr int kComplete = 8;

// Pairs of file name and contents. The geometry matters to the tests: text 1012 spans y from -150
// to 150 and starts at x = -280, and the briefing rows are measured from that top and left edge.
constexpr const char* kFiles[][2] = {
    {"briefing_dlg.xml", R"(<dialog w="600" h="500"/><controls>
          <text id="1014" x="-280" y="200" w="560" h="40"/>
          <text id="1012" x="-280" y="-150" w="560" h="300"/>
          <button id="1011" x="-100" y="-230" w="200" h="50"/></controls>)"},
    {"message_dlg.xml", R"(<dialog w="600" h="500"/><controls>
          <text id="1020" x="-280" y="200" w="560" h="40"/>
          <text id="1021" x="-280" y="-100" w="560" h="100"/>
          <button id="1025" x="-100" y="-230" w="200" h="50"/></controls>)"},
    {"game_strings.xml", R"(<StringTable>
          <String name="dialog_0001" value="First"/>
          <String name="dialog_0002" value="Second"/>
          <String name="dialog_0003" value="Third"/>
          <String name="continue" value="Go on"/>
          <String name="new_feature" value="News"/>
          <String name="collect" value="Collect"/>
          <String name="res0" value="food"/>
          <String name="res_col0" value="Food"/>
          <String name="level_message_01_01" value="A new thing"/>
        </StringTable>)"},
};

// The arguments are in order of use, not of storage: trigger comes last here but sits before
// followUp in the record. A text of 0 makes an empty message, and 0 seconds means no time limit.
MessageRecord Record(int text, int placement, int followUp = 0, int arrow = 0, int seconds = 0,
                     int trigger = 0)
{
    MessageRecord record;
    record.values = {text, 0, placement, trigger, followUp, arrow, seconds};
    return record;
}

// A camera zoomed by a scale.
class ZoomedCamera : public LevelControllerHooks
{
public:
    // Level positions are divided by this on their way to the screen, as the arrow test shows,
    // while hint offsets are multiplied by it.
    float GetCameraScale() const override { return scale; }
    float scale = 1.0f;
};

// The level screen with its message dialogs, objectives panel (controls 33
// over 32), the objects' behaviour that triggers their messages and the
// objectives' icons.
class MessagesTest : public LevelScreenTest
{
protected:
    void SetUp() override
    {
        // The files and icons are made before the base SetUp runs, so whatever it loads can
        // already find them.
        const std::filesystem::path content = scratch.Path() / "content";
        std::filesystem::create_directories(content);
        for (const auto& file : kFiles)
            std::ofstream(content / file[0], std::ios::binary) << file[1];
        CreateFontManager();
        g_fontManager->RegisterIcon(kIncomplete, "incm");
        g_fontManager->RegisterIcon(kComplete, "comp");
        // A fatal failure in the base ends this SetUp here. The test body is then skipped, but
        // TearDown still runs.
        ASSERT_NO_FATAL_FAILURE(LevelScreenTest::SetUp());
        level.SetBehaviour(&behaviour);
        level.SetController(&camera);
        // The game owns both controls; the fixture keeps plain pointers to them. Both are 200 wide
        // and centred on x = 0, and the empty panel test relies on that.
        back = game.GetControls().Add(std::make_unique<GUIPic>(32, -100, 300, 200, -40, nullptr));
        panel = game.GetControls().Add(std::make_unique<GUIText>(33, -100, 280, 200, 40, 0, 20));
        g_currentEpisode = 1;
        g_currentLevel = 1;
    }

    void TearDown() override
    {
        // The level belongs to the base fixture and outlives this class's members, so it must let
        // go of the behaviour and the camera before they are destroyed.
        level.SetBehaviour(nullptr);
        level.SetController(nullptr);
        LevelScreenTest::TearDown();
        // Deleted last, after the base has taken the screen down.
        delete g_fontManager;
    }

    // An object whose message comes when another's chain reaches it.
    LevelObject& AddFollowUp(int id, const MessageRecord& record)
    {
        LevelObject& object = level.objects.Create("", id, {100.0f, 50.0f});
        // The record and the flag go together. Once a chain has shown the message, the object's
        // record is empty again.
        object.message = record;
        object.flags |= kFlagMessage;
        return object;
    }

    const MessageControls& Messages() { return game.GetMessageControls(); }

    LevelBehaviour behaviour{level};
    ZoomedCamera camera;
    GUIPic* back = nullptr;
    GUIText* panel = nullptr;
};

// Even placements sit on the left with the head to the left of the frame, odd ones are mirrored. 0
// and 1 are at the top, 2 and 3 at the bottom.
TEST_F(MessagesTest, FramedMessagesArePlacedByCornerAndReplaced)
{
    struct Case
    {
        int placement;
        float x, y;
        bool mirrored;
    };
    for (const Case c : {Case{0, -350, 220, false}, Case{1, -250, 220, true},
                         Case{2, -350, -320, false}, Case{3, -250, -320, true}}) {
        SCOPED_TRACE(c.placement);
        // The text cycles through 1, 2, 3, 1, so each message differs from the one it replaces,
        // and placement 3 ends on "First".
        game.ShowMessage(Record(1 + c.placement % 3, c.placement));
        const Rect frame = Messages().frame->GetRect();
        EXPECT_FLOAT_EQ(frame.x1, c.x);
        EXPECT_FLOAT_EQ(frame.y1, c.y);
        EXPECT_FLOAT_EQ(frame.x2, c.x + 632.0f);
        EXPECT_FLOAT_EQ(frame.y2, c.y + 100.0f);
        EXPECT_TRUE(Messages().frame->IsVisible());
        EXPECT_TRUE(Messages().head->IsVisible());
        EXPECT_TRUE(Messages().frameHead->IsVisible());
        // The head sits outside the frame's near side, half way up, raised.
        const Vec2 head = Messages().head->GetCentre();
        // Placement 0 puts the head at -350 - 38 = -388; placement 1 puts it at -250 + 632 + 38 =
        // 420.
        EXPECT_FLOAT_EQ(head.x, c.mirrored ? c.x + 632.0f + 38.0f : c.x - 38.0f);
        EXPECT_FLOAT_EQ(head.y, c.y + 50.0f + 16.0f);
        EXPECT_FLOAT_EQ(Messages().frameHead->GetCentre().y, c.y + 50.0f - 6.0f);
        EXPECT_EQ(game.GetCurrentMessage(), Record(1 + c.placement % 3, c.placement));
    }
    EXPECT_EQ(Messages().frame->GetText(), u"First");
    EXPECT_FALSE(Messages().bubble->IsVisible());
}

TEST_F(MessagesTest, TheFrameTurnsTranslucentWhileTheMouseIsOverIt)
{
    const MessageControls& c = Messages();
    // Reads the three colours afresh at each call, so one lambda serves before and after every
    // mouse move.
    const auto alphas = [&c] {
        return std::array<uint8_t, 3>{AlphaOf(c.frame->GetColour()),
                                      AlphaOf(c.frameHead->GetColour()),
                                      AlphaOf(c.head->GetColour())};
    };
    const std::array<uint8_t, 3> opaque{255, 255, 255};
    const std::array<uint8_t, 3> translucent{64, 64, 64};
    game.ShowMessage(Record(1, 0));
    Hover(c.frame);
    EXPECT_EQ(alphas(), translucent);
    // Clicks still pass through the frame to the level.
    ClickAt(c.frame->GetCentre());
    EXPECT_EQ(driver.Count("down"), 1);
    // The head's own frame counts as part of the message: hovering it dims all three controls as
    // well.
    Hover(c.frameHead);
    EXPECT_EQ(alphas(), translucent);
    // Off the frame onto a HUD button, then onto the empty level.
    Hover(game.GetControls().FindById(hud::kPause));
    EXPECT_EQ(alphas(), opaque);
    Hover(c.frame);
    ClickAt({0.0f, -200.0f});
    EXPECT_EQ(alphas(), opaque);

    // A frame closing under the mouse fades out from where it was.
    Hover(c.frame);
    // An empty message closes the frame. The mouse is still over it, so the fade must not jump
    // back to opaque first.
    game.ShowMessage(Record(0, 0));
    Run(1);
    EXPECT_EQ(AlphaOf(c.frame->GetColour()), 64);
    Hover(game.GetControls().FindById(hud::kPause));
    Run(1);
    // Moving off a closing frame must not restore full opacity, as it does for an open one.
    EXPECT_LT(AlphaOf(c.frame->GetColour()), 255);
}

// A time limit given in seconds becomes a countdown in milliseconds. When it runs out, the object
// named as follow-up supplies the next message.
TEST_F(MessagesTest, TheTimerClosesAFrameAndItsFollowUpComes)
{
    AddFollowUp(50, Record(2, 2, 0, 0, 0, 4));
    BeginPlay();
    game.ShowMessage(Record(1, 0, 50, 0, 1));
    EXPECT_FLOAT_EQ(game.GetMessageTimer(), 1000.0f);
    // 70 frames of 16 ms are 1120 ms, just past the limit of 1000.
    Run(70);
    // The follow-up replaced it; it has no time limit and stays.
    EXPECT_EQ(game.GetCurrentMessage(), Record(2, 2, 0, 0, 0, 4));
    EXPECT_EQ(Messages().frame->GetText(), u"Second");
    // The chain takes the message out of its object, so it cannot come a second time.
    EXPECT_FALSE(level.FindObject(50)->message.has_value());
    Run(200);
    EXPECT_EQ(game.GetCurrentMessage().values[MessageRecord::kText], 2);
    EXPECT_TRUE(Messages().head->IsVisible());

    // Without a follow-up the frame fades and the heads go.
    game.ShowMessage(Record(3, 1, 0, 0, 1));
    // 1600 ms: 1000 for the timer, and the rest leaves room for the fade.
    Run(100);
    EXPECT_EQ(game.GetCurrentMessage().values[MessageRecord::kText], 0);
    EXPECT_FALSE(Messages().head->IsVisible());
    EXPECT_EQ(Messages().frame->GetCountdown(), 0.0f);
}

TEST_F(MessagesTest, TheTimerStandsWhilePlayDoesNot)
{
    // The start prompt holds the level.
    game.ShowMessage(Record(1, 0, 0, 0, 1));
    // These 1600 ms would outlast the one second limit if the timer ran before play.
    Run(100);
    EXPECT_FLOAT_EQ(game.GetMessageTimer(), 1000.0f);
    EXPECT_EQ(game.GetCurrentMessage().values[MessageRecord::kText], 1);
}

// Placements 4 and 5 give a bubble with a figure instead of a frame. It holds the level until the
// player clicks on, and the continue button either leads to the follow-up or closes everything.
TEST_F(MessagesTest, BubblesChainThroughTheContinueButtonAndClose)
{
    AddFollowUp(51, Record(2, 4, 0, 0, 0, 4));
    BeginPlay();
    game.ShowMessage(Record(1, 5, 51));
    const MessageControls& c = Messages();
    // The figure slides in once, from the outer side.
    EXPECT_TRUE(c.figure->IsVisible());
    // Checked before any frame has run, while the figure is still at the start of its slide: it
    // rests at -400 + 700 - 75 = 225 and starts 350 further right, at 575.
    EXPECT_EQ(c.figure->GetChangerCount(), 1u);
    EXPECT_FLOAT_EQ(c.figure->GetRect().x1, -400.0f + 700.0f - 75.0f + 350.0f);
    Run(1);
    EXPECT_TRUE(c.bubble->IsVisible());
    EXPECT_TRUE(game.IsDimmerVisible());
    EXPECT_FALSE(c.frame->IsVisible());
    // On the right: the bubble at (-400, -340), its button centred below.
    EXPECT_FLOAT_EQ(c.bubble->GetRect().x1, -400.0f);
    EXPECT_FLOAT_EQ(c.bubble->GetRect().y1, -340.0f);
    // The button is 225 wide under a bubble of 700, so it begins 237.5 in from the left, at
    // -162.5.
    EXPECT_FLOAT_EQ(c.continueButton->GetRect().x1, -400.0f + (700.0f - 225.0f) / 2.0f);
    EXPECT_FLOAT_EQ(c.continueButton->GetRect().y1, -361.0f);
    EXPECT_EQ(c.continueButton->GetCaption(), u"Go on");
    EXPECT_FLOAT_EQ(c.tail->GetRect().x1, -400.0f + 700.0f - 19.0f);
    const float before = LevelElapsed();
    // 640 ms, long enough for the slide to end while the level clock stands still.
    Run(40);
    EXPECT_EQ(LevelElapsed(), before); // the dimmer holds the level
    EXPECT_EQ(c.figure->GetChangerCount(), 0u);

    Click(c.continueButton);
    EXPECT_EQ(game.GetCurrentMessage().values[MessageRecord::kText], 2);
    // A bubble's text ends in two backslashes, each escaped in the literal. A frame shows the same
    // string without them.
    EXPECT_EQ(c.bubble->GetText(), u"Second\\\\");
    // The follow-up finds the figure in place, so no second slide begins.
    EXPECT_EQ(c.figure->GetChangerCount(), 0u);
    EXPECT_TRUE(c.bubble->IsVisible());

    Click(c.continueButton);
    // The casts give the list one element type; the controls are of different classes and would
    // not deduce one.
    for (const GUIControl* control :
         {static_cast<const GUIControl*>(c.bubble), static_cast<const GUIControl*>(c.tail),
          static_cast<const GUIControl*>(c.figure),
          static_cast<const GUIControl*>(c.continueButton)})
        EXPECT_FALSE(control->IsVisible());
    // The dimmer is checked a frame after the click. Only then is the level clock expected to move
    // again.
    Run(1);
    EXPECT_FALSE(game.IsDimmerVisible());
    Run(10);
    EXPECT_GT(LevelElapsed(), before);
}

// A negative arrow value names a HUD control by its id, a positive one a level object. For
// controls the arrow stands 50 units away on each axis, towards the middle of the screen.
TEST_F(MessagesTest, TheArrowPointsAtItsTargetFromItsQuarter)
{
    struct Case
    {
        Vec2 centre;
        float dx, dy;
    };
    int id = 300;
    for (const Case c : {Case{{-200, 100}, 1, -1}, Case{{200, 100}, -1, -1},
                         Case{{200, -100}, -1, 1}, Case{{-200, -100}, 1, 1}}) {
        SCOPED_TRACE(id);
        // The controls of earlier cases stay in the list, so each case needs an id of its own. The
        // offsets and the negative height put the centre exactly on c.centre.
        game.GetControls().Add(
            std::make_unique<GUIPic>(id, c.centre.x - 10, c.centre.y + 10, 20, -20, nullptr));
        game.ShowMessage(Record(1, 0, 0, -id, 0));
        const GUIPic* arrow = Messages().arrow;
        ASSERT_TRUE(arrow->IsVisible());
        // For the target at (-200, 100) the arrow is expected at (-150, 50).
        EXPECT_NEAR(arrow->GetCentre().x, c.centre.x + 50 * c.dx, 0.01f);
        EXPECT_NEAR(arrow->GetCentre().y, c.centre.y + 50 * c.dy, 0.01f);
        // The same arrow is shown again for every case, so a count of one also proves that its
        // animation is replaced and not piled up.
        EXPECT_EQ(arrow->GetChangerCount(), 1u);
        ++id;
    }
    // A level object through the camera; a missing target leaves no arrow.
    AddTexturedObject(level, 70, ObjectClass::Plain, 0).box.centre = {100, 40};
    // At scale 2 the object at (100, 40) appears at (50, 20), and the arrow stands 50 to the right
    // and 50 above, at (100, 70).
    camera.scale = 2.0f;
    game.ShowMessage(Record(1, 0, 0, 70, 0));
    EXPECT_NEAR(Messages().arrow->GetCentre().x, 50 + 50, 0.01f);
    EXPECT_NEAR(Messages().arrow->GetCentre().y, 20 + 50, 0.01f);
    game.ShowMessage(Record(2, 0, 0, 99, 0));
    EXPECT_FALSE(Messages().arrow->IsVisible());
    EXPECT_TRUE(Messages().frame->IsVisible());
    // An unknown control id is handled like the unknown object 99 above.
    game.ShowMessage(Record(2, 0, 0, -999, 0));
    EXPECT_FALSE(Messages().arrow->IsVisible());
}

// The setting blocks the message itself and also the chain behind it.
TEST_F(MessagesTest, WithTipsOffNothingShowsAndChainsStop)
{
    AddFollowUp(52, Record(2, 0, 0, 0, 0, 4));
    CurrentProgress()->flags |= kProgressTipsOff;
    game.ShowMessage(Record(1, 0, 52));
    EXPECT_FALSE(Messages().frame->IsVisible());
    EXPECT_NE(game.GetCurrentMessage().values[MessageRecord::kText], 1);
    game.ShowMessage(Record(0, 0, 52));
    // The follow-up keeps its record, so the blocked chain has not used it up.
    EXPECT_TRUE(level.FindObject(52)->message.has_value());
}

TEST_F(MessagesTest, AFollowUpCycleEnds)
{
    // Empty messages that lead back to themselves.
    AddFollowUp(53, Record(0, 0, 54, 0, 0, 4));
    AddFollowUp(54, Record(0, 0, 53, 0, 0, 4));
    // The call has to return: a chain that followed these links without end would hang here.
    game.ShowMessage(Record(0, 0, 53));
    EXPECT_EQ(game.GetCurrentMessage().values[MessageRecord::kText], 0);
    game.HideMessage();
    // Hiding resets the whole record, not just its text.
    EXPECT_EQ(game.GetCurrentMessage(), MessageRecord{});
    EXPECT_FALSE(Messages().frame->IsVisible());
}

// An object is an objective while it carries kFlagQuest, and losing the flag marks it done.
// Objects of one group share a single entry that counts the members done.
TEST_F(MessagesTest, ObjectivesCountTheirGroupAndMarkWhatIsDone)
{
    // Only the first resource has a target; the two zeros add no entry to the panel.
    level.questRes = {10, 0, 0};
    LevelObject* members[3];
    for (int i = 0; i < 3; ++i) {
        members[i] = &AddTexturedObject(level, 80 + i, ObjectClass::Plain, 5);
        members[i]->flags |= kFlagQuest;
    }
    AddTexturedObject(level, 90, ObjectClass::Plain, 6); // not an objective
    game.CollectObjectives();
    // All three members are listed, though their group fills one entry. Object 90 has no quest
    // flag and stays out.
    EXPECT_EQ(game.GetObjectiveIds(), (std::vector<int>{80, 81, 82}));
    std::u16string expected = {char16_t(kIncomplete)};
    EXPECT_EQ(panel->GetText(), expected + u"Food : 0 / 10");

    // Names come from the descriptions; the first member is done.
    static const std::u16string name = u"Stone";
    ObjectDesc desc;
    desc.name = &name;
    for (LevelObject* member : members)
        member->description = &desc;
    // One of three members is done, which gives "1 / 3" and leaves the incomplete icon.
    members[0]->flags &= ~kFlagQuest;
    game.RefreshObjectives();
    EXPECT_EQ(panel->GetText(), expected + u"Food : 0 / 10   " + expected + u"Stone (1 / 3)");
    const auto& rows = game.GetBriefing()->GetRows();
    // No picture for food (the level has no bush): its text, then the group's
    // picture and text.
    ASSERT_EQ(rows.size(), 3u);
    // The briefing counts the whole group, including the member already done.
    EXPECT_EQ(static_cast<const GUIText*>(rows[2])->GetText(), u"Stone (x3)");
    // The text alone still takes a row's height: the group's row lies below.
    EXPECT_FLOAT_EQ(rows[0]->GetRect().y1, 150.0f - 90.0f - 8.0f - 10.0f);
    // The food text begins at y = 42. The group's row has to begin below -8, more than 50 further
    // down.
    EXPECT_LT(rows[1]->GetRect().y1, 150.0f - 90.0f - 8.0f - 60.0f);

    for (LevelObject* member : members)
        member->flags &= ~kFlagQuest;
    // The icon changes only when the last member is done; the food entry keeps its own.
    game.RefreshObjectives();
    const std::u16string done = {char16_t(kComplete)};
    EXPECT_EQ(panel->GetText(), expected + u"Food : 0 / 10   " + done + u"Stone (3 / 3)");
}

TEST_F(MessagesTest, ADoneRepresentativeGivesWayToAMemberStillToDo)
{
    static const std::u16string name = u"Stone";
    ObjectDesc desc;
    desc.name = &name;
    for (int i = 0; i < 2; ++i) {
        LevelObject& member = AddTexturedObject(level, 80 + i, ObjectClass::Plain, 5);
        member.flags |= kFlagQuest;
        member.description = &desc;
    }
    game.CollectObjectives();
    // Object 80 was collected first. Its being done must neither hide the group nor complete it
    // while 81 remains.
    level.FindObject(80)->flags &= ~kFlagQuest;
    game.RefreshObjectives();
    // The group is not complete while a member is still to do.
    const std::u16string incomplete = {char16_t(kIncomplete)};
    EXPECT_EQ(panel->GetText(), incomplete + u"Stone (1 / 2)");
}

TEST_F(MessagesTest, AnEmptyPanelKeepsItsMargins)
{
    game.CollectObjectives();
    EXPECT_EQ(panel->GetText(), u"");
    // Both start 200 wide and shrink to a fixed minimum when there is no text. Widths and heights
    // are taken as absolute values because a picture may have a negative height.
    EXPECT_FLOAT_EQ(std::fabs(panel->GetRect().x2 - panel->GetRect().x1), 64.0f);
    EXPECT_FLOAT_EQ(std::fabs(back->GetRect().x2 - back->GetRect().x1), 32.0f);
    // Both keep their centres and heights.
    EXPECT_FLOAT_EQ(panel->GetCentre().x, 0.0f);
    EXPECT_FLOAT_EQ(std::fabs(back->GetRect().y1 - back->GetRect().y2), 40.0f);
}

// In this mode the panel follows the level's phases instead of its objectives. Without a phase it
// stays empty.
TEST_F(MessagesTest, InAMiniGameThePanelShowsThePhase)
{
    level.mode = Level::kModeMiniGame;
    game.CollectObjectives();
    EXPECT_EQ(panel->GetText(), u"");
    MiniGamePhase phase;
    phase.count = 1;
    // A key of the string table, which the panel resolves to "Third".
    phase.message = "dialog_0003";
    level.phases.push_back(phase);
    game.RefreshObjectives();
    EXPECT_EQ(panel->GetText(), std::u16string{char16_t(kIncomplete)} + u"Third");
    // The phase's count runs down, and zero completes it.
    level.phases.front().count = 0;
    game.RefreshObjectives();
    EXPECT_EQ(panel->GetText(), std::u16string{char16_t(kComplete)} + u"Third");
}

// Two objectives with pictures give four rows, picture before text. Pictures wider than the column
// are scaled down in proportion, smaller ones keep their size and are centred.
TEST_F(MessagesTest, BriefingPicturesFitTheirColumn)
{
    level.questRes = {4, 0, 0};
    AddTexturedObject(level, 20, ObjectClass::Respawning, 0, {50, 40}); // the food's picture
    AddTexturedObject(level, 81, ObjectClass::Plain, 5, {300, 240}).flags |= kFlagQuest;
    game.CollectObjectives();
    const auto& rows = game.GetBriefing()->GetRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(static_cast<const GUIText*>(rows[1])->GetText(), u"Collect food: 4");
    // 300 x 240 becomes 150 x 120; the column is 150 wide.
    const Rect big = rows[2]->GetRect();
    EXPECT_FLOAT_EQ(big.x2 - big.x1, 150.0f);
    EXPECT_FLOAT_EQ(big.y1 - big.y2, 120.0f);
    const Rect small = rows[0]->GetRect();
    // The 50 wide picture gets 50 on either side of it, so it begins at -230.
    EXPECT_FLOAT_EQ(small.x1, -280.0f + (150.0f - 50.0f) / 2.0f);
    // Rows go down from the top of the list area: 90 for the first, 120 more.
    EXPECT_FLOAT_EQ(small.y1, 150.0f - 90.0f - 8.0f);
    // The first picture begins at 52 and the second at -68, 120 lower.
    EXPECT_FLOAT_EQ(big.y1, 150.0f - 210.0f - 8.0f);
    // Texts begin 32 past the picture column, at -98.
    EXPECT_FLOAT_EQ(rows[1]->GetRect().x1, -280.0f + 150.0f + 32.0f);
    game.GetBriefing()->ClearRows();
    EXPECT_TRUE(game.GetBriefing()->GetRows().empty());
}

// Closing the briefing opens the level's message if the string table has one for the current
// episode and level, here 01_01. The controller hears of it only after that message is closed too.
TEST_F(MessagesTest, TheBriefingLeadsToTheLevelMessageAndThePrompt)
{
    game.SetBriefingTitle(u"First Clearing");
    EXPECT_EQ(static_cast<const GUIText*>(game.GetBriefing()->GetTitle())->GetText(),
              u"First Clearing");
    game.OpenBriefing();
    Settle();
    EXPECT_TRUE(game.GetBriefing()->IsVisible());
    EXPECT_FALSE(game.IsInPlay());
    // Escape closes the briefing just as its button 1011 does further down.
    Key(kKeyEscape);
    EXPECT_FALSE(game.GetBriefing()->IsVisible());
    ASSERT_TRUE(game.GetLevelMessage()->IsVisible());
    const GUIControlList& children = game.GetLevelMessage()->GetChildren();
    EXPECT_EQ(static_cast<const GUIText*>(children.FindById(1021))->GetText(), u"A new thing");
    EXPECT_EQ(static_cast<const GUIText*>(children.FindById(1020))->GetText(), u"News");
    EXPECT_EQ(driver.Count("message closed"), 0);
    // The new dialog finishes its fade before its button is clicked.
    Settle();
    Click(children.FindById(1025));
    EXPECT_FALSE(game.GetLevelMessage()->IsVisible());
    EXPECT_EQ(driver.Count("message closed"), 1);

    // Without a level message the prompt comes at once.
    g_currentLevel = 2;
    game.OpenBriefing();
    Settle();
    Click(game.GetBriefing()->GetChildren().FindById(1011));
    EXPECT_FALSE(game.GetLevelMessage()->IsVisible());
    // The controller gets the same call when no message was shown, so it need not tell the two
    // cases apart.
    EXPECT_EQ(driver.Count("message closed"), 2);
}

TEST_F(MessagesTest, TheStartPromptPulsesUntilTheFirstClick)
{
    game.ShowStartPrompt();
    GUIText* start = game.GetStartText();
    EXPECT_TRUE(start->IsVisible());
    EXPECT_EQ(start->GetChangerCount(), 1u);
    Run(20);
    // After 320 ms the pulse has moved the font size away from its resting 32.
    EXPECT_NE(start->GetFontSize(), 32.0f);
    BeginPlay();
    EXPECT_FALSE(start->IsVisible());
    // The click that starts play is not swallowed by the prompt; the controller gets it exactly
    // once.
    EXPECT_EQ(driver.Count("down"), 1);
}

TEST_F(MessagesTest, PlayBeginsWithAFaceForEachFreeWorker)
{
    // Free workers as the controller counts them when play begins.
    class FreeWorkers final : public LevelDriver
    {
    public:
        // The one override this test needs; LevelDriver has its own bodies for the rest.
        int CountFreeWorkers() const override { return 3; }
    } controller;
    ASSERT_TRUE(level.IsNormalMode());
    game.SetFacesAnchor({0.0f, -100.0f});
    // Starts with a single, animated face, so the test can see that the beginning of play lays the
    // row out anew and stops the animation.
    game.LayoutWorkerFaces(1);
    game.ShowStartPrompt();
    ASSERT_EQ(game.Hud().GetFace(0)->GetChangerCount(), 1u);
    game.SetDriver(&controller);
    BeginPlay();
    // Put back before the local controller goes out of scope, so the game is not left with a
    // pointer to it.
    game.SetDriver(&driver);
    for (int i = 0; i < hud::kFaces; ++i) {
        SCOPED_TRACE(i);
        const GUIPic* face = game.Hud().GetFace(i);
        EXPECT_EQ(face->IsVisible(), i < 3);
        EXPECT_EQ(face->GetChangerCount(), 0u);
        EXPECT_FLOAT_EQ(face->GetScale(), 1.0f);
    }
    // Three faces of 64 centred on the anchor: one at it, one a face's
    // two thirds to each side.
    EXPECT_FLOAT_EQ(game.Hud().GetFace(1)->GetCentre().x, 0.0f);
    // Faces overlap: the step is 64 * 2 / 3, about 42.67, and the middle one of three is on the
    // anchor.
    EXPECT_FLOAT_EQ(game.Hud().GetFace(2)->GetCentre().x, 64.0f * 2.0f / 3.0f);
}

// The object's box is turned into a width and height within limits, and the hint is placed up and
// to the right of its centre by half of both sizes, less a fixed overlap. The camera scale
// multiplies the whole distance.
TEST_F(MessagesTest, HintBoxesSizeAndPlaceTheObjectHint)
{
    struct Case
    {
        std::array<Vec2, 4> corners;
        float zoom;
        float w, h;
    };
    const Case cases[] = {
        // The tooltip's box: 40 x 160 limited to 64 x 96.
        {{Vec2{-20, 80}, Vec2{20, 80}, Vec2{20, -80}, Vec2{-20, -80}}, 1.0f, 64, 96},
        {{Vec2{-20, 80}, Vec2{20, 80}, Vec2{20, -80}, Vec2{-20, -80}}, 2.0f, 64, 96},
        {{Vec2{-40, 35}, Vec2{40, 35}, Vec2{40, -35}, Vec2{-40, -35}}, 1.0f, 80, 70},
        // A box turned a quarter: the width comes from the heights.
        {{Vec2{-35, 40}, Vec2{-35, -40}, Vec2{35, -40}, Vec2{35, 40}}, 1.0f, 80, 80},
    };
    const std::u16string text = u"Hint";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        camera.scale = c.zoom;
        ObjectHintBox box;
        box.centre = {10, 20};
        box.corners = c.corners;
        // Measured before the call, since the hint's own size is part of the expected distance.
        const Rect before = game.GetObjectHint()->GetRect();
        const float hw = std::fabs(before.x2 - before.x1);
        const float hh = std::fabs(before.y1 - before.y2);
        game.ShowObjectHint(&text, &box);
        const Vec2 centre = game.GetObjectHint()->GetCentre();
        // For the first case this is 10 + hw / 2 + 32 - 24. At zoom 2 the part after the 10
        // doubles, while the limits of 64 and 96 stay as they are.
        EXPECT_NEAR(centre.x, 10 + c.zoom * (hw / 2 + c.w / 2 - 24), 0.01f);
        EXPECT_NEAR(centre.y, 20 + c.zoom * (hh / 2 + c.h / 2 - 12), 0.01f);
        EXPECT_EQ(game.GetObjectHint()->GetCountdown(), 3000.0f);
    }
    game.ShowObjectHint(nullptr, nullptr);
    // A null text does not cut the hint off at once; it shortens the countdown from 3000 to 255.
    EXPECT_EQ(game.GetObjectHint()->GetCountdown(), 255.0f);
}

} // namespace
