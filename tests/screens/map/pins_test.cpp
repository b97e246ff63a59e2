/*
 * Checks how a player's record turns into the look of the map, and the plain rules behind it. The
 * fixture tests change the record, enter the map and read the pins, trophies, score line and
 * scroll that result. The MapRules tests call the rule functions directly, without a stage or any
 * services, which makes them the place for values out of range. In the record, episodes and levels
 * are indexed from 0, while targets, pins and function arguments count from 1.
 */
#include <string>
#include <vector>

#include "engine/gui/gui_text.h"
#include "screens/map/map_info_text.h"
#include "screens/map/map_rules.h"
#include "tests/screens/map/map_fixture.h"
#include "world/tables/profile_progress.h"

namespace {

// What one pin should look like after entering the map. An empty texture name, like an alpha of
// -1, leaves that point unchecked.
struct PinState
{
    int id;
    bool open;
    int alpha; // -1: not checked
    std::string texture;
};

void ExpectPins(const Level& level, const std::vector<PinState>& pins)
{
    for (const PinState& pin : pins) {
        SCOPED_TRACE(pin.id);
        const LevelObject* object = level.FindObject(pin.id);
        // This leaves only the helper: the remaining pins go unchecked, but the test itself
        // carries on with its selection checks.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(IsPinOpen(*object), pin.open);
        // The selected pin's alpha pulses.
        if (pin.alpha >= 0) {
            EXPECT_EQ(object->box.Alpha(), pin.alpha);
        }
        if (!pin.texture.empty()) {
            EXPECT_EQ(object->textureName, pin.texture);
        }
    }
}

TEST_F(MapTest, PinsOpenFromTheProgressRecord)
{
    struct Case
    {
        const char* name;
        // Applied to a cleared record, so each case states everything that differs from a new
        // player.
        void (*progress)(ProfileProgress&);
        int selected; // 0: the target is not on this map
        std::vector<PinState> pins;
    };
    const Case cases[] = {
        {"new profile",
         [](ProfileProgress&) {},
         kPin11,
         {{kPin11, true, -1, "level_current"},
          {kPin12, false, 127, "level_unfinished"},
          {kPin110, false, 127, "level_unfinished"},
          {kPin21, false, 127, "level_unfinished"},
          {kComic1, true, 255, ""},
          {kComic2, false, 127, ""}}},
        {"medals give their pictures and open the next level",
         [](ProfileProgress& p) {
             p.levels[0][0].medal = 1;
             p.levels[0][1].medal = 2;
             // Level 10's medal opens the first level of episode 2 and the second comic, though
             // most levels before it have none.
             p.levels[0][9].medal = 3;
             // Index 1 is level 2, so the target is level 3. This map has no pin for it, hence no
             // selection.
             p.lastLevel = 1;
         },
         0,
         {{kPin11, true, 255, "level_bronze"},
          {kPin12, true, 255, "level_silver"},
          {kPin110, true, 255, "level_gold"},
          {kPin21, true, 255, "level_unfinished"},
          {kComic2, true, 255, ""}}},
        {"after the tenth level the next episode's first is the target",
         [](ProfileProgress& p) {
             p.levels[0][9].medal = 1;
             // Index 9 is the tenth level. The target moves on to episode 2, level 1, instead of a
             // level 11.
             p.lastLevel = 9;
         },
         kPin21,
         {{kPin110, true, 255, "level_bronze"},
          {kPin21, true, -1, "level_current"},
          {kComic2, true, 255, ""}}},
        {"negative last level counts as the first",
         [](ProfileProgress& p) {
             // Both negative values are taken as 0, so the last level played is 1.1 and the target
             // 1.2.
             p.lastEpisode = -3;
             p.lastLevel = -1;
             p.levels[0][0].medal = 2;
         },
         kPin12,
         {{kPin11, true, 255, "level_silver"}, {kPin12, true, -1, "level_current"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so the medals of the case before must go first.
        Progress().Clear();
        c.progress(Progress());
        EnterMap();
        ExpectPins(level, c.pins);
        if (c.selected) {
            ASSERT_NE(stage.GetSelected(), nullptr);
            EXPECT_EQ(stage.GetSelected()->id, c.selected);
            EXPECT_TRUE(stage.GetSelected()->Has(kFlagReachable | kFlagPulsing));
        } else {
            EXPECT_EQ(stage.GetSelected(), nullptr);
        }
    }
}

TEST_F(MapTest, TrophiesShowWhetherTheyAreEarned)
{
    EnterMap();
    EXPECT_EQ(Object(kTrophy).textureName, "map_trophy");
    EXPECT_EQ(Object(kTrophy).box.Alpha(), 127);
    // The link is rewritten to -1 for a trophy not yet earned. Once earned it keeps the 0 from the
    // map file, and the information text relies on that difference.
    EXPECT_EQ(Object(kTrophy).links[1], -1);
    EXPECT_EQ(Object(kTrophy).animation, nullptr);

    // Bit 0 stands for the first achievement, the one this trophy links to.
    Progress().achievements = 1u << 0;
    EnterMap();
    EXPECT_EQ(Object(kTrophy).textureName, "cup");
    EXPECT_EQ(Object(kTrophy).box.Alpha(), 255);
    EXPECT_EQ(Object(kTrophy).links[1], 0);
}

TEST_F(MapTest, TheScoreLineShowsTheTotal)
{
    Progress().totalScore = 4321;
    EnterMap();
    const GUIControl* score = stage.GetControls().FindById(stage_command::kScore);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(static_cast<const GUIText*>(score)->GetText(), u"Score: 4321");
}

TEST(MapRules, TargetAndMedalsStayInsideTheRecord)
{
    // The last level of the last episode has been played, so the target becomes 5.1, which the
    // record has no place for. Such a target is still returned, and callers must be ready for it.
    ProfileProgress progress;
    progress.lastEpisode = 3;
    progress.lastLevel = 9;
    progress.levels[3][9].medal = 3;
    const MapTarget target = FindTarget(progress);
    EXPECT_EQ(target.episode, 5);
    EXPECT_EQ(target.level, 1);
    // An episode of 5 or 0, or a level of 17, gives no medal instead of reading outside the
    // arrays.
    EXPECT_EQ(MedalOf(progress, 5, 1), 0);
    EXPECT_EQ(MedalOf(progress, 0, 1), 0);
    EXPECT_EQ(MedalOf(progress, 1, 17), 0);
    // A stored medal above gold is cut to 3, so it can be used to choose a picture.
    progress.levels[0][0].medal = 7;
    EXPECT_EQ(MedalOf(progress, 1, 1), 3);
}

// The last two characters are replaced by the stage in two digits. A name too short to lose two,
// like "t" or the empty one, is kept whole and the digits are added.
TEST(MapRules, WonderStageNames)
{
    EXPECT_EQ(WonderStageTexture("tower_01", 7), "tower_07");
    EXPECT_EQ(WonderStageTexture("tower_01", 10), "tower_10");
    EXPECT_EQ(WonderStageTexture("t", 2), "t02");
    EXPECT_EQ(WonderStageTexture("", 1), "01");
}

// With half a screen of 512 the scroll lies between 512 - right and -left - 512, here -488 and
// 488. On the narrow map these cross, 212 and -212, and the lower limit, 212, is the one used.
TEST(MapRules, ScrollLimits)
{
    struct Case
    {
        float x, left, right, expected;
    };
    const Case cases[] = {
        {0.0f, -1000.0f, 1000.0f, 0.0f},       // inside a wide map
        {900.0f, -1000.0f, 1000.0f, 488.0f},   // past the left end
        {-900.0f, -1000.0f, 1000.0f, -488.0f}, // past the right end
        {-1e9f, -1000.0f, 1000.0f, -488.0f},   // the far right
        {0.0f, -300.0f, 300.0f, 212.0f},       // a narrow map: the lower limit wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampScroll(c.x, c.left, c.right, 512.0f), c.expected) << c.x;
}

TEST_F(MapTest, EveryEpisodeDoneScrollsToTheFarRight)
{
    Progress().lastEpisode = 3;
    Progress().lastLevel = 9;
    Progress().levels[3][9].medal = 1;
    EnterMap();
    // The target 5.1 has no pin to scroll to, so the map goes to its right limit, -488.
    EXPECT_EQ(stage.GetScroll().x, 512.0f - 1000.0f);
}

} // namespace
