/*
 * Covers what the map shows beyond its level pins: the wonder that grows with gold medals, the
 * message boxes that appear once, and the information box for the object under the cursor. The
 * record decides what is shown, and flags written back into it keep a box from appearing again.
 * Tests therefore enter the map repeatedly with the same player and compare what each visit shows.
 * A reveal must be requested from the stage before entering, because entering uses the request up.
 */
#include <cmath>
#include <string>

#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_hint.h"
#include "screens/map/map_info_text.h"
#include "tests/screens/map/map_fixture.h"
#include "world/tables/profile_progress.h"

namespace {

// The episode counts from 1. Medals go to its first levels and others are left as they are, so a
// second call can only add gold.
void GiveGold(ProfileProgress& progress, int episode, int count)
{
    for (int level = 0; level < count; ++level)
        progress.levels[episode - 1][level].medal = 3;
}

GUIDialog* OpenDialog(GUIControlList& list)
{
    // Gives null when no dialog is open, which the tests use to check that a box has gone. The
    // cast relies on the list's top dialog being a GUIDialog.
    return static_cast<GUIDialog*>(list.FindTopDialog());
}

TEST_F(MapTest, WonderShowsOneStagePerGoldMedal)
{
    EnterMap();
    EXPECT_TRUE(Object(kWonder).IsHidden());
    EXPECT_EQ(Object(kWonder).textureName, "tower_01");

    GiveGold(Progress(), 1, 3);
    EnterMap();
    EXPECT_FALSE(Object(kWonder).IsHidden());
    EXPECT_EQ(Object(kWonder).textureName, "tower_03");
    // Gold alone changes the stage shown. Without a reveal requested, the wonder simply stands at
    // its new size.
    EXPECT_EQ(stage.GetRevealedWonder(), nullptr);
}

TEST_F(MapTest, NewGoldMedalRevealsTheWonderOnce)
{
    GiveGold(Progress(), 1, 2);
    stage.SetRevealEpisode(1);
    app->SetMode(&stage, false);
    // A single short frame instead of EnterMap, so that the very start of the reveal can be seen.
    clock.now += 16;
    app->Frame();
    // One stage lower until the reveal ends.
    EXPECT_EQ(stage.GetRevealedWonder(), &Object(kWonder));
    EXPECT_EQ(Object(kWonder).textureName, "tower_01");
    EXPECT_TRUE(Progress().flags & kProgressWonderExplained);
    // A fresh record read from the save shows that the flag was stored as soon as the box
    // appeared, not when it was answered.
    ProfileProgress saved;
    saved.Load();
    EXPECT_TRUE(saved.flags & kProgressWonderExplained);
    GUIDialog* box = OpenDialog(stage.GetOverlay());
    ASSERT_NE(box, nullptr);

    // After 816 ms the old stage is still up and after 1616 ms the new one is, so the reveal ends
    // somewhere between.
    Settle(); // 800 ms
    EXPECT_EQ(Object(kWonder).textureName, "tower_01");
    Settle();
    EXPECT_EQ(Object(kWonder).textureName, "tower_02");
    EXPECT_EQ(stage.GetRevealedWonder(), nullptr);

    // The box goes with its answer; the explanation is not shown again.
    box->SetPendingResult(1);
    Settle();
    EXPECT_EQ(OpenDialog(stage.GetOverlay()), nullptr);
    // The reveal is requested again, so only the stored flag can be what keeps the box away.
    stage.SetRevealEpisode(1);
    EnterMap();
    EXPECT_EQ(OpenDialog(stage.GetOverlay()), nullptr);
    // Enter clears the episode to reveal.
    EnterMap();
    EXPECT_EQ(stage.GetRevealedWonder(), nullptr);
    EXPECT_EQ(Object(kWonder).textureName, "tower_02");
}

TEST_F(MapTest, FinishingTheGameShowsTheCompletionOnce)
{
    Progress().levels[3][9].medal = 1;
    EnterMap();
    // This box is in the stage's own controls, not in the overlay where the wonder's explanation
    // opens.
    GUIDialog* box = OpenDialog(stage.GetControls());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Progress().flags & kProgressCompleteShown);
    box->SetPendingResult(1);
    Settle();
    EXPECT_EQ(OpenDialog(stage.GetControls()), nullptr);
    EnterMap();
    EXPECT_EQ(OpenDialog(stage.GetControls()), nullptr);
}

TEST_F(MapTest, InformationBoxTexts)
{
    // Medal, score and time in seconds: 125 is shown as 2:05.
    Progress().levels[0][1] = {2, 1234, 125, 0};
    Progress().achievements = 0;
    EnterMap();
    struct Case
    {
        int id;
        bool open;
        std::u16string text;
    };
    // The open argument matters only for a level without a medal, choosing between "Open" and
    // "Shut". Level 1.10 has no name in the fixture's texts, so its name stays empty.
    const Case cases[] = {
        {kPin12, true, u"^s^8Level 1.2\\^s^9Mill\\Score: 1234\\Time: 2:05"},
        {kPin110, false, u"^s^8Level 1.10\\^s^9\\Shut"},
        {kPin110, true, u"^s^8Level 1.10\\^s^9\\Open"},
        {kComic2, false, u"^s^8Story\\^s^9Valley"},
        {kTrophy, false, u"^s^8Trophy^s^9Quick\\Be quick"},
        {kWonder, false, u"^s^8Wonder\\^s^9Tower\\0 of 10\\Gold in 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(MapObjectText(Object(c.id), Progress(), c.open), c.text);
    }
    // The trophy's text goes by this link, not by the achievements in the record, which are still
    // 0 here.
    Object(kTrophy).links[1] = 0;
    EXPECT_EQ(MapObjectText(Object(kTrophy), Progress(), true), u"^s^8Trophy^s^9Quick\\Earned");
    // The wonder's text counts the gold in the record it is given, so the map need not be entered
    // again.
    GiveGold(Progress(), 1, 10);
    EXPECT_EQ(MapObjectText(Object(kWonder), Progress(), true), u"^s^8Wonder\\^s^9Tower\\Complete");
    EXPECT_EQ(MapObjectText(level.objects[0], Progress(), true), u"");
}

TEST_F(MapTest, HoveringAPinShowsItsBoxAboveIt)
{
    EnterMap();
    const LevelObject& pin = Object(kPin11);
    MoveTo(ScreenPoint(pin));
    EXPECT_EQ(stage.GetHovered(), &pin);
    GUIHint* box = stage.GetInfoBox();
    ASSERT_TRUE(box->IsVisible());
    // Just the first 13 characters are compared, up to the level number; the name and state that
    // follow have their own test.
    EXPECT_EQ(box->GetText().substr(0, 13), u"^s^8Level 1.1");
    const Rect& rect = box->GetRect();
    const float height = std::abs(rect.y2 - rect.y1);
    EXPECT_FLOAT_EQ((rect.x1 + rect.x2) / 2.0f, ScreenPoint(pin).x);
    // The box's centre is one box height above the pin's, which leaves half a height between the
    // pin's centre and the box.
    EXPECT_FLOAT_EQ((rect.y1 + rect.y2) / 2.0f, ScreenPoint(pin).y + height);
    MoveTo({-900.0f, 300.0f});
    EXPECT_EQ(stage.GetHovered(), nullptr);
    EXPECT_FALSE(box->IsVisible());
}

} // namespace
