#include "engine/files/content_check.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/content/game_folder_fixture.h"

namespace
{
class ContentCheckTest : public testing::Test
{
protected:
    void SetUp() override { m_previous = std::filesystem::current_path(); }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    std::filesystem::path m_previous;
};

TEST_F(ContentCheckTest, FolderOrPackageCounts)
{
    const std::filesystem::path folder = MakeScratchFolder("check");
    EXPECT_FALSE(HasGameContent(folder));
    std::ofstream(folder / "music.pak") << "x";
    std::filesystem::create_directory(folder / "contents");
    EXPECT_FALSE(HasGameContent(folder));
    std::ofstream(folder / "content.pak") << "x";
    EXPECT_TRUE(HasGameContent(folder));
    std::filesystem::remove(folder / "content.pak");
    std::filesystem::create_directory(folder / "content");
    EXPECT_TRUE(HasGameContent(folder));
}

TEST_F(ContentCheckTest, MissingContentIsOneLineOnStderr)
{
    const std::filesystem::path folder = MakeScratchFolder("empty");
    std::filesystem::current_path(folder);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CheckGameContent());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("content not found"), std::string::npos) << said;
    EXPECT_NE(said.find(folder.string()), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;

    std::filesystem::create_directory(folder / "content");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(CheckGameContent());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
}  // namespace
