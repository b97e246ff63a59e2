/*
 * Checks that the level end takes its crystal rewards, dialog texts and score server from loaded
 * tables. SetUp writes small value and string tables to a scratch folder and mounts it before
 * loading them; Finish then runs a LevelEnd for a given elapsed time. The poster's callback
 * records the server names under a lock in place of sending, so a test joins the poster before it
 * reads the list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/files/file_system.h"
#include "tests/support/scratch_folder.h"
#include "tests/world/level_end/level_end_fakes.h"
#include "world/level/level.h"
#include "world/level_end/level_end.h"
#include "world/level_end/medal_score.h"
#include "world/level_end/score_post.h"

namespace {
// Crystal rewards, the dialog's texts and the score server from the game's
// tables.
class LevelEndTablesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::filesystem::path content = m_scratch.Path() / "content";
        std::filesystem::create_directories(content);
        // The keys for a repeat with medal 2 and for a worse run with medal 1 are absent, so those
        // two lookups show the fallback reward of 1.
        std::ofstream(content / "values.xml")
            << "<ValueTable>"
               "<Value name='ct_crystals_ep1_level_repeat_1' value='4'/>"
               "<Value name='ct_crystals_ep1_level_repeat_3' value='9'/>"
               "<Value name='ct_crystals_ep1_level_2' value='2'/>"
               "</ValueTable>";
        std::ofstream(content / "strings.xml")
            << "<StringTable>"
               "<String name='stat_server' value='scores.test:8080'/>"
               "<String name='you_got_crystal' value='Crystals: %d %s %d'/>"
               "<String name='score' value='Score'/>"
               "<String name='new_record' value='Record'/>"
               "<String name='level_time' value='Time %02d.%02d %s'/>"
               "</StringTable>";
        m_files->Mount(content.string());
        ASSERT_TRUE(m_values->Load("values"));
        ASSERT_TRUE(m_strings->Load("strings"));
        level.timeNorm = 200;
        level.timeHard = 100;
    }

    LevelEndResult Finish(LevelEnd& end, int elapsedMs)
    {
        LevelEndRun run;
        run.levelTimeTotal = 200000;
        run.levelTimeLeft = 200000 - elapsedMs;
        return end.Finish(level, run);
    }

    ScratchFolder m_scratch{"kalverin-level-end"};
    std::unique_ptr<FileSystem> m_files = std::make_unique<FileSystem>();
    std::unique_ptr<StringTable> m_strings = std::make_unique<StringTable>();
    std::unique_ptr<ValueTable> m_values = std::make_unique<ValueTable>();
    Level level;
    FakeProgressStore store;
    TrophyScreen screen;
    AchievementAwards awards{store, screen};
    // The lock and the list are declared before the poster so that they outlive it; its callback
    // uses both.
    std::mutex sentLock;
    std::vector<std::string> sent;
    ScorePoster poster{
        [this](const std::string& server, const std::string&, const std::atomic<bool>&) {
            const std::lock_guard lock(sentLock);
            sent.push_back(server);
            return true;
        }};
};
} // namespace

TEST_F(LevelEndTablesTest, CrystalRewardsComeFromTheValueTable)
{
    // 0 to 1 and 2 to 3 read the repeat keys, 4 and 9. An equal medal, 3 to 3, also counts as a
    // repeat. 3 to 2 is worse and reads the plain key, 2.
    for (const auto& [oldMedal, medalCode, reward] :
         {std::tuple(0, 1, 4), std::tuple(2, 3, 9), std::tuple(3, 3, 9), std::tuple(3, 2, 2),
          std::tuple(0, 2, 1), std::tuple(3, 1, 1)})
        EXPECT_EQ(CrystalReward(g_valueTable, 1, oldMedal, medalCode), reward)
            << oldMedal << " -> " << medalCode;
}

TEST_F(LevelEndTablesTest, TheDialogTextsAndTheServerComeFromTheStringTable)
{
    LevelEnd end(store, awards, poster);
    level.gameTime = 125000;
    const LevelEndResult first = Finish(end, 90000);
    EXPECT_EQ(first.crystals, 9);
    // Texts whose conversions the values do not fit show no value at all.
    EXPECT_EQ(first.crystalText, u"Crystals:   ");
    EXPECT_EQ(first.timeText, u"Time . ");
    EXPECT_EQ(first.scoreLabel, u"Record:\\");
    // 150 s is silver against the gold just stored, so the plain key gives 2 crystals. Its 5500
    // points do not beat the stored 10300, so the label is the ordinary one.
    const LevelEndResult again = Finish(end, 150000);
    EXPECT_EQ(again.crystals, 2);
    EXPECT_EQ(again.scoreLabel, u"Score:\\");
    poster.JoinAll();
    // SetScoreServer was not called, so the name comes from the stat_server text.
    EXPECT_EQ(sent, (std::vector<std::string>{"scores.test:8080", "scores.test:8080"}));
}
