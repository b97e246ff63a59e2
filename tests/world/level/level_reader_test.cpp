/*
 * Checks how level text becomes a level: defaults, objects, path nodes, saved state and the phases
 * of a mini-game. A read fills the level and also passes saved parts on to the controller and the
 * screen, so tests look at all three, and at the global episode and level numbers that choose the
 * file and the phases. A refused read must leave an empty level behind. Refusals set an error
 * text, and an unknown section also raises a message for the player.
 */
#include <gtest/gtest.h>

#include "tests/world/level/level_fixture.h"

namespace {

using LevelReaderTest = LevelTest;

TEST_F(LevelReaderTest, FileDefaultsDifferFromResetValues)
{
    level.Reset();
    // An alias, not a copy: the reset values have to be checked before the Read below overwrites
    // them.
    const Level& reset = level;
    EXPECT_EQ(reset.runSpeed, 20.0f);
    EXPECT_EQ(reset.timeEasy, 360);
    EXPECT_EQ(reset.timeNorm, 240);
    EXPECT_EQ(reset.timeHard, 120);
    EXPECT_EQ(reset.fogColor, 0xFF000000u);
    EXPECT_EQ(reset.nextId, 1);
    EXPECT_EQ(reset.workerCount, 1);

    ASSERT_TRUE(Read("<level/>"));
    const struct
    {
        const char* field;
        // Stored as double so that integers, colours and floats fit one table; a double holds
        // 32-bit integers exactly.
        double read;
        double expected;
    } cases[] = {
        {"run_speed", level.runSpeed, 15},
        {"period", double(level.period), 10},
        {"time_easy", double(level.timeEasy), 0},
        {"time_norm", double(level.timeNorm), 0},
        {"time_hard", double(level.timeHard), 0},
        {"fog_color", double(level.fogColor), 0},
        {"storage", double(level.storage), 20},
        {"bonus_speed", double(level.bonusSpeed), 100},
        {"worker_types", double(level.workerTypes), 1},
        {"state", double(level.state), 0},
        {"health", double(level.health), 0},
        {"phases", double(level.phases.size()), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read, c.expected) << c.field;
}

TEST_F(LevelReaderTest, NormalLevelFile)
{
    ASSERT_TRUE(ReadFile("normal.xml")) << level.GetError();
    EXPECT_EQ(level.mode, 0);
    EXPECT_EQ(level.music, 1);
    EXPECT_EQ(level.timeHard, 150);
    EXPECT_EQ(level.period, 12);
    EXPECT_EQ(level.runSpeed, 18.0f);
    EXPECT_EQ(level.storage, 25);
    EXPECT_EQ(level.resources, (std::array<int, 3>{5, 5, 0}));
    EXPECT_EQ(level.income, (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(level.questRes, (std::array<int, 3>{0, 10, 0}));
    EXPECT_EQ(level.bonusCost, (std::array<int, 6>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(level.bonusSpeed, 90);
    EXPECT_EQ(level.workersFree, 1);
    EXPECT_EQ(level.workerTypes, 3);

    ASSERT_EQ(level.objects.Size(), 9u);
    EXPECT_EQ(level.objectCount, 9);
    EXPECT_EQ(level.workerLayer, 2); // one past the home waypoint
    // One past id 40, not one past the number of objects, which is 9.
    EXPECT_EQ(level.nextId, 41);
    EXPECT_EQ(level.questObjectCount, 1);
    EXPECT_TRUE(level.workers.Empty());

    const LevelObject& background = level.objects[0];
    // An exact comparison, so a stray extra flag would fail too.
    EXPECT_EQ(background.flags, kFlagBackground);
    EXPECT_EQ(background.box.halfSize.x, 640.0f);
    EXPECT_EQ(background.subclass, 0); // the file's value replaces Init's 2

    const LevelObject& home = *level.FindObject(2);
    EXPECT_EQ(home.textureName, "wp");
    EXPECT_EQ(level.FindObject(30)->textureName, "fx");
    ASSERT_EQ(level.pathNodes.size(), 3u);
    // Nodes follow the order of the waypoints in the file: nodes 0, 1 and 2 belong to objects 2, 3
    // and 4.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(level.pathNodes[static_cast<size_t>(i)]->waypoint->id, i + 2);
    // The two waypoints know each other through different slots: 0 leads from home to object 3,
    // and 3 leads back.
    EXPECT_EQ(home.pathNode->neighbours[0], level.FindObject(3)->pathNode);
    EXPECT_EQ(level.FindObject(3)->pathNode->neighbours[3], home.pathNode);
    // An object link is kept at both ends, so that either object can reach the other.
    EXPECT_EQ(level.FindObject(3)->linkedObject, level.FindObject(10));
    EXPECT_EQ(level.FindObject(10)->backPointer, level.FindObject(3));

    const LevelObject& tree = *level.FindObject(20);
    EXPECT_EQ(tree.texSpeed.x, 3.0f);
    EXPECT_EQ(tree.respawn, (std::array<int, 2>{0, 10}));
    EXPECT_EQ(level.FindObjectByClass(ObjectClass::FogPatch, 1)->id, 40);
    EXPECT_EQ(controller.clockResets, 1);
}

TEST_F(LevelReaderTest, HomeWaypointBySubclassAndMode)
{
    ASSERT_TRUE(ReadFile("minigame.xml"));
    EXPECT_EQ(level.workerLayer, 3); // subclass 2 in a mini-game; the subclass-1 one comes first
    ASSERT_TRUE(
        Read(R"(<level><object class="3" subclass="2"/><object class="3" subclass="1"/></level>)"));
    // In a normal level subclass 1 is home. It is at index 1, so the workers' layer is 2, and the
    // subclass 2 waypoint before it is passed over.
    EXPECT_EQ(level.workerLayer, 2);
    ASSERT_TRUE(Read(R"(<level><object class="0" subclass="1"/></level>)"));
    // Subclass 1 alone is not enough: class 0 is no waypoint, so the layer stays 0.
    EXPECT_EQ(level.workerLayer, 0);
}

TEST_F(LevelReaderTest, SavedLevelRestoresStateSectionsAndSeams)
{
    ASSERT_TRUE(ReadFile("saved.xml")) << level.GetError();
    // A resumed level brings its own place and overwrites the globals.
    EXPECT_EQ(g_currentEpisode, 2);
    EXPECT_EQ(g_currentLevel, 7);
    EXPECT_EQ(level.state, Level::kStateResumed);
    EXPECT_EQ(level.fogColor, 0xFF8090A0u);
    EXPECT_EQ(level.fogHeight, 40);
    EXPECT_EQ(level.gameTime, 65000);
    EXPECT_EQ(level.levelTime, 30000);
    EXPECT_EQ(level.bonusTime, 1500);
    EXPECT_EQ(level.clicksCount, 42);
    EXPECT_EQ(level.collected, (std::array<int, 3>{10, 11, 12}));

    EXPECT_EQ(controller.questCounters, (std::array<int, 3>{3, 2, 1}));
    EXPECT_EQ(controller.questObjects, (std::array<int, 2>{12, 1}));
    EXPECT_EQ(controller.commands, (std::vector<int>{3, 4, 0}));
    // Asserted, because the next line indexes the list.
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].values[MessageRecord::kSeconds], 5);
    EXPECT_EQ(screen.trophies, (std::vector<int>{4}));
    EXPECT_EQ(screen.objectives, (std::vector<int>{10, 12}));
    // Bars are parked in the level in file order, with their kind, id, current and full value.
    EXPECT_EQ(level.savedBars, (std::vector<SavedBar>{{SavedBar::kObstacle, 10, 900, 3000},
                                                      {SavedBar::kBonus, 2, 100, 20000}}));

    const LevelObject& log = *level.FindObject(10);
    ASSERT_TRUE(log.animation);
    EXPECT_EQ(log.animation->Sheet(), (std::array<int, 6>{4, 2, 60, 1, 7, 2}));
    EXPECT_EQ(log.animation->currentFrame, 5);
    EXPECT_EQ(log.animation->timer, 25.0f);
    // Stays at 1 here, unlike the worker's animation below, which comes back with step 0.
    EXPECT_EQ(log.animation->step, 1);
    ASSERT_TRUE(log.message);
    EXPECT_EQ(log.message->values, (std::array<int32_t, 7>{11, 1, 2, 3, 0, 4, 6}));
    EXPECT_EQ(log.animTime, (std::array<int, 3>{20, 40, 300}));
    EXPECT_EQ(log.fadeDirection, -1);
    EXPECT_EQ(log.fadeValue, 900.0f);
    EXPECT_EQ(log.startTime, 61000);
    EXPECT_EQ(log.respTime, 66000);

    ASSERT_EQ(level.workers.Size(), 11u);
    const LevelObject& walker = level.workers[0];
    // Checked first, because the lines below dereference both.
    ASSERT_TRUE(walker.job && walker.animation);
    EXPECT_EQ(walker.animation->step, 0); // read back paused
    EXPECT_EQ(walker.animation->currentFrame, 3);
    EXPECT_EQ(walker.job->direction, 3);
    EXPECT_EQ(walker.job->animation, 1);
    EXPECT_EQ(walker.job->destination.y, -150.25f);
    EXPECT_EQ(walker.job->path, (std::vector<int>{2, 1}));
    // The way back is stored apart from the way out, here {1} beside {2, 1}.
    EXPECT_EQ(walker.job->returnPath, (std::vector<int>{1}));
    EXPECT_FALSE(level.workers[1].animation); // no sprite frame time
    EXPECT_TRUE(level.workers[10].job);
    EXPECT_EQ(level.workers[10].subclass, 5);
}

TEST_F(LevelReaderTest, SavedPlaceNeedsBothValuesInRange)
{
    g_currentEpisode = 1;
    g_currentLevel = 3;
    // An episode without a level is ignored and the read still succeeds.
    ASSERT_TRUE(Read(R"(<level state="2" episode="4"/>)"));
    EXPECT_EQ(g_currentEpisode, 1);
    // Both values are there, but state 0 is not a resumed level, so the globals stay.
    ASSERT_TRUE(Read(R"(<level state="0" episode="4" level="2"/>)"));
    EXPECT_EQ(g_currentEpisode, 1);
    // With both values present in a resumed level, a place out of range refuses the whole read,
    // and neither global may change, not even the one whose own value was fine.
    for (const char* text : {R"(<level state="2" episode="5" level="1"/>)",
                             R"(<level state="2" episode="1" level="0"/>)",
                             R"(<level state="2" episode="-1" level="11"/>)"}) {
        EXPECT_FALSE(Read(text)) << text;
        EXPECT_EQ(g_currentEpisode, 1);
        EXPECT_EQ(g_currentLevel, 3);
    }
    EXPECT_TRUE(s_messages.empty());
}

TEST_F(LevelReaderTest, UnknownSectionIsRefusedWithOneMessage)
{
    // Names are case-sensitive: "Object" is unknown although "object" is not. It comes second,
    // when one object has already been built.
    ASSERT_FALSE(
        Read(R"(<level><object id="3" class="3"/><Object id="4"/><object id="5"/></level>)"));
    ASSERT_EQ(s_messages.size(), 1u);
    EXPECT_EQ(s_messages[0], u"Unknown section");
    EXPECT_NE(level.GetError().find("Object"), std::string::npos);
    // Nothing half-built stays behind.
    EXPECT_TRUE(level.objects.Empty());
    EXPECT_TRUE(level.pathNodes.empty());
    // 240 is the reset value; reading alone would have given 0. The refused level was therefore
    // reset, not just emptied of objects.
    EXPECT_EQ(level.timeNorm, 240);
}

TEST_F(LevelReaderTest, DocumentsWithoutALevelAreRefusedSilently)
{
    // Empty text, text that is not XML, a root with the wrong case, and an unclosed element.
    for (const std::string& text :
         {std::string(), std::string("not xml <<"), std::string("<Level/>"),
          std::string("<level><object></level>")})
        EXPECT_FALSE(Read(text)) << text;
    EXPECT_TRUE(s_messages.empty());
}

TEST_F(LevelReaderTest, WorkersMustBeTheFullCrewAndWalkKnownNodes)
{
    const std::string three = R"(<worker class="6"/><worker class="6"/><worker class="6"/>)";
    // A normal level takes the complete crew, and three workers are too few. The same three pass
    // in mode 3.
    EXPECT_FALSE(Read("<level>" + three + "</level>"));
    EXPECT_NE(level.GetError().find("workers"), std::string::npos);
    EXPECT_TRUE(Read("<level mode=\"3\">" + three + "</level>")); // mini-game creatures

    // One waypoint makes one node, so 0 is the sole valid index: the path fails at 1, and the
    // return path below at -1.
    EXPECT_FALSE(Read(R"(<level mode="3"><object class="3"/><worker work_path="0,1"/></level>)"));
    EXPECT_FALSE(Read(R"(<level mode="3"><object class="3"/><worker work_rpath="-1"/></level>)"));
    ASSERT_TRUE(Read(R"(<level mode="3"><object class="3"/><worker work_path=""/></level>)"));
    EXPECT_EQ(level.workers[0].job->path, (std::vector<int>{0})); // an empty value is one node
    // A missing attribute gives no nodes, unlike the empty one above.
    EXPECT_TRUE(level.workers[0].job->returnPath.empty());
}

TEST_F(LevelReaderTest, ObjectValuesAreSanitised)
{
    // Reading goes on despite bad values, each replaced on its own. In the size, "x" does not
    // spoil the 5 after it, and 1e40 is beyond the range of a float, so the angle becomes 0.
    ASSERT_TRUE(Read(R"(<level><object class="1" sprite="0,-3,40,0,-5,0" pos="nan,inf" size="x,5"
        rot="1e40" flags="&#1;" id="70000"/><object class="65539" tex="x"/></level>)"));
    const LevelObject& object = level.objects[0];
    ASSERT_TRUE(object.animation);
    // Rows and columns come out as at least 1 and the end frame as 0, from input that holds 0, -3
    // and -5.
    EXPECT_EQ(object.animation->columns, 1);
    EXPECT_EQ(object.animation->rows, 1);
    EXPECT_EQ(object.animation->endFrame, 0);
    EXPECT_TRUE(object.Has(kFlagAnimated));
    EXPECT_EQ(object.box.centre.x, 0.0f);
    EXPECT_EQ(object.box.centre.y, 0.0f);
    EXPECT_EQ(object.box.halfSize.y, 5.0f);
    EXPECT_EQ(object.box.angle, 0.0f);
    // Ids are cut to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(object.id, 70000 & 0xFFFF);
    const LevelObject& waypoint = level.objects[1]; // classes keep their 16 bits
    // 65539 is 65536 + 3, so the class comes out as 3, and the waypoint's texture replaces the "x"
    // from the file.
    EXPECT_TRUE(waypoint.Is(ObjectClass::Waypoint));
    EXPECT_EQ(waypoint.textureName, "wp");
    EXPECT_EQ(level.pathNodes.size(), 1u);
}

TEST_F(LevelReaderTest, MiniGamePhasesOfTheCurrentLevel)
{
    Write("mini_games.xml", R"(<MiniGames>
  <MiniGame episode="1" level="4" health="3"><Phase type="9"/></MiniGame>
  <MiniGame episode="1" level="5">
    <Phase type="1" length="10" speed="15" message="MSG" sound2="pop" effect2="pop_fx"/>
    <Phase type="2" length="4" angle="6"/>
  </MiniGame>
  <MiniGame episode="1" level="5" health="1"><Phase type="7"/></MiniGame>
</MiniGames>)");
    Mount();
    // Set before reading, because the phases are looked up by the current episode and level.
    g_currentEpisode = 1;
    g_currentLevel = 5;
    ASSERT_TRUE(ReadFile("minigame.xml"));
    // The matching entry gives no health, so it is 10. The later entry for the same level, with
    // health 1, is not used.
    EXPECT_EQ(level.health, 10);
    // The sum of the phase lengths, 10 + 4.
    EXPECT_EQ(level.phaseTotal, 14);
    ASSERT_EQ(level.phases.size(), 2u);
    const MiniGamePhase& first = level.phases[0];
    EXPECT_EQ(first.type, 1);
    EXPECT_EQ(first.count, 10);
    EXPECT_EQ(first.startCount, 10);
    EXPECT_EQ(first.speed, 15);
    // The first phase gives no angle and gets 4; the second sets 6.
    EXPECT_EQ(first.angle, 4);
    EXPECT_EQ(first.message, "MSG");
    EXPECT_EQ(first.sound2, "pop");
    EXPECT_EQ(first.effect2, "pop_fx");
    EXPECT_EQ(level.phases[1].angle, 6);
    EXPECT_EQ(level.CurrentPhaseType(), 1);

    // No entry for level 6: the phases and health of the previous read must not survive, and the
    // type is -1.
    g_currentLevel = 6;
    ASSERT_TRUE(ReadFile("minigame.xml"));
    EXPECT_TRUE(level.phases.empty());
    EXPECT_EQ(level.health, 0);
    EXPECT_EQ(level.CurrentPhaseType(), -1);
}

TEST_F(LevelReaderTest, LoadReadsTheCurrentLevelFile)
{
    Write("levels/level_03_09.xml", ReadFixture("normal.xml"));
    Mount();
    g_currentEpisode = 3;
    g_currentLevel = 9;
    // Both numbers are padded to two digits.
    EXPECT_EQ(LevelFileName(), "level_03_09.xml");
    ASSERT_TRUE(level.Load());
    EXPECT_EQ(level.objects.Size(), 9u);

    g_currentLevel = 8;
    EXPECT_FALSE(level.Load());
    // The failed load also clears the nine objects of the level loaded before it.
    EXPECT_TRUE(level.objects.Empty());
    EXPECT_NE(level.GetError().find("no such file"), std::string::npos);
}

} // namespace
