/*
 * Checks the text a level is saved as, by comparing it with a stored file, by reading it back and
 * by searching it for attributes. Part of a save comes from the controller and the screen, so
 * tests set those up before writing. Writing may round or truncate what goes into the text, but
 * must leave the level in memory as it was.
 */
#include <gtest/gtest.h>

#include "tests/world/level/level_fixture.h"

namespace {

using LevelWriterTest = LevelTest;

TEST_F(LevelWriterTest, SmallLevelIsWrittenExactly)
{
    // Fixed here so that the exact comparison does not hang on what the globals held before.
    g_currentEpisode = 1;
    g_currentLevel = 2;
    ASSERT_TRUE(ReadFile("small.xml"));
    EXPECT_EQ(WriteLevel(), ReadFixture("small_saved.xml"));
}

TEST_F(LevelWriterTest, SavedLevelRoundTripsWithNothingLost)
{
    // Text the screen adds to the save. Its trophy line is read back later, which explains the
    // second 4 in the list of trophies at the end.
    screen.state = "<obstacle id=\"10\" cur=\"900\" max=\"3000\"/>\n<trophy id=\"4\"/>\n";
    ASSERT_TRUE(ReadFile("saved.xml")) << level.GetError();
    // Puts the times and the message just read back on the screen, so that screen and level agree
    // when the save is written.
    screen.bars[0] = level.levelTime;
    screen.bars[1] = level.periodTime;
    screen.bars[2] = level.bonusTime;
    screen.current = screen.shown.at(0);
    const std::string first = WriteLevel();

    ASSERT_TRUE(Read(first)) << level.GetError() << "\n" << first;
    const std::string second = WriteLevel();
    // The second save is compared with the first, not with the original file, because the first
    // may already have cut values such as positions.
    EXPECT_EQ(second, first);

    EXPECT_EQ(g_currentEpisode, 2);
    EXPECT_EQ(level.fogColor, 0xFF8090A0u);
    EXPECT_EQ(level.effect, 2);
    EXPECT_EQ(level.collected, (std::array<int, 3>{10, 11, 12}));
    EXPECT_EQ(level.bonusCost, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(level.levelTime, 30000);
    EXPECT_EQ(controller.commands, (std::vector<int>{3, 4, 0}));
    EXPECT_EQ(controller.questObjects, (std::array<int, 2>{12, 1}));

    const LevelObject& background = level.objects[0];
    // The ampersand and the quote have to be escaped on writing to come back like this.
    EXPECT_EQ(background.textureName, "bg&\"x");
    EXPECT_EQ(background.flags, kFlagBackground | kFlagMoving);
    EXPECT_EQ(background.box.centre.x, 3.0f); // positions are saved truncated
    EXPECT_EQ(background.box.centre.y, -2.0f);
    EXPECT_EQ(background.box.halfSize.x, 12.5f);
    EXPECT_EQ(background.box.halfSize.y, 20.0f);
    // A tolerance, because the angle need not come back bit for bit.
    EXPECT_NEAR(background.box.angle, 30.0f, 1e-4f);
    EXPECT_EQ(background.texSpeed.x, 0.25f); // fractions of a travel speed are kept
    EXPECT_EQ(level.FindObject(2)->links, (std::array<int, 3>{3, 4, 0}));

    const LevelObject& log = *level.FindObject(10);
    EXPECT_EQ(log.animation->Sheet(), (std::array<int, 6>{4, 2, 60, 1, 7, 2}));
    EXPECT_EQ(log.message->values[0], 11);
    EXPECT_EQ(log.fadeValue, 900.0f);
    EXPECT_EQ(log.respTime, 66000);
    ASSERT_EQ(level.workers.Size(), 11u);
    EXPECT_EQ(level.workers[0].job->path, (std::vector<int>{2, 1}));
    EXPECT_EQ(level.workers[0].job->destination.x, -80.5f);
    EXPECT_EQ(level.workers[7].subclass, 2);
    // One trophy from the file and one from the save: the screen collects over both reads.
    EXPECT_EQ(screen.trophies, (std::vector<int>{4, 4}));
}

TEST_F(LevelWriterTest, AttributesWrittenOnlyWhenTheyApply)
{
    ASSERT_TRUE(Read(R"(<level mode="3" fog_color="FF112233"><object id="4" class="6" flags="i"/>
        <object id="5" class="0" flags="h" tex_speed="3,2"/></level>)"));
    // A job alone is not enough to be written: no work attributes may appear while the mode is 3
    // and the object has its flag.
    level.objects[0].job = std::make_unique<WorkerJob>();
    std::string text = WriteLevel();
    for (const char* absent :
         {"fog_color", "fog_height", "effect=", "collected", "bonus_speed", "clicks_count",
          "bonus_cost", "quest_objects", "dialog", "commands", "work_angle", "links", "rot="})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    EXPECT_NE(text.find("tex_speed=\"3.00,2.00\""), std::string::npos); // sway without flag x

    // Turns the conditions round: in mode 0 the fog, the collected amounts and the job are
    // expected in the text.
    level.mode = 0;
    level.fogHeight = -5;
    level.objects[0].flags = 0;
    controller.commands = {7, 8};
    text = WriteLevel();
    for (const char* present :
         {"fog_color=\"FF112233\" fog_height=\"-5\" ", "collected=\"0,0,0\" ", "commands=\"7,8\" ",
          "work_angle=\"-1\" work_anim=\"0\" work_dest=\"0.00,0.00\" "})
        EXPECT_NE(text.find(present), std::string::npos) << present;
    // The job's path is empty, so its attribute is left out, while the other work values are
    // written even at their defaults.
    EXPECT_EQ(text.find("work_path"), std::string::npos);
}

TEST_F(LevelWriterTest, WritingLeavesTheRunningLevelUntouched)
{
    ASSERT_TRUE(Read(
        R"(<level><object id="1" pos="1.006,2" size="3.333,4" rot="10.126" tex_speed="0.125,0"/></level>)"));
    // The text is ignored: what matters is that writing does not round the object itself.
    WriteLevel();
    const LevelObject& object = level.objects[0];
    EXPECT_EQ(object.box.halfSize.x, 3.333f);
    EXPECT_EQ(object.box.centre.x, 1.006f);
    EXPECT_NEAR(object.box.angle, 10.126f, 1e-4f);
    EXPECT_EQ(object.texSpeed.x, 0.125f);
}

} // namespace
