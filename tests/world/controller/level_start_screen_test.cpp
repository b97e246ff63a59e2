// What a level start asks of the level screen: objectives, the briefing's
// title and the briefing, then the start prompt once the level message is
// closed; a resumed level goes to the prompt at once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "tests/world/controller/controller_fixture.h"
#include "world/controller/level_controller.h"
#include "world/level/level.h"

namespace {

class StartScreen : public RecordingScreen
{
public:
    void CollectObjectives() override { log.push_back("objectives"); }
    void SetBriefingTitle(const std::u16string& text) override
    {
        log.push_back("title");
        title = text;
    }
    void OpenBriefing() override { log.push_back("briefing"); }
    void ShowStartPrompt() override { log.push_back("prompt"); }

    std::vector<std::string> log;
    std::u16string title;
};

class LevelStartScreenTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LevelTest::SetUp());
        Write("names.xml",
              R"(<StringTable><String name="level_name_01_02" value="Mill Road"/></StringTable>)");
        ServeSmallLevel(2, play);
        ASSERT_TRUE(m_strings->Load("names"));
        start.level = &level;
        level.SetScreen(&start);
    }

    void TearDown() override
    {
        level.SetScreen(nullptr);
        LevelTest::TearDown();
    }

    StartScreen start;
    LevelController play{level};
};

TEST_F(LevelStartScreenTest, AFreshLevelOpensItsBriefingAndThePromptFollowsTheLevelMessage)
{
    ASSERT_TRUE(play.EnterLevel());
    EXPECT_EQ(start.log, (std::vector<std::string>{"objectives", "title", "briefing"}));
    EXPECT_EQ(start.title, u"Mill Road");
    play.OnLevelMessageClosed();
    EXPECT_EQ(start.log.back(), "prompt");
    // Once play has begun, closing the level message again changes nothing.
    play.BeginPlay();
    start.log.clear();
    play.OnLevelMessageClosed();
    EXPECT_TRUE(start.log.empty());
}

TEST_F(LevelStartScreenTest, AResumedLevelGoesToThePromptAtOnce)
{
    ASSERT_TRUE(play.EnterLevel());
    std::string saved;
    ASSERT_TRUE(level.WriteXml(saved));
    start.log.clear();
    ASSERT_TRUE(level.ReadXml(saved.data(), saved.size()));
    play.PrepareLevel();
    EXPECT_EQ(start.log, (std::vector<std::string>{"title", "prompt"}));
}

} // namespace
