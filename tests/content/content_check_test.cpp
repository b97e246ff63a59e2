/*
 * Checks that game content is found as either a "content" folder or a "content.pak" file, and that
 * its absence is reported on stderr in a single line naming the folder.
 */
#include "engine/files/content_check.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {
TEST(ContentCheckTest, FolderOrPackageCounts)
{
    const ScratchFolder scratch("check");
    const std::filesystem::path& folder = scratch.Path();
    EXPECT_FALSE(HasGameContent(folder));
    // These two have similar names but must not count as content.
    std::ofstream(folder / "music.pak") << "x";
    std::filesystem::create_directory(folder / "contents");
    EXPECT_FALSE(HasGameContent(folder));
    std::ofstream(folder / "content.pak") << "x";
    EXPECT_TRUE(HasGameContent(folder));
    // Removed so that the folder has to count by itself.
    std::filesystem::remove(folder / "content.pak");
    std::filesystem::create_directory(folder / "content");
    EXPECT_TRUE(HasGameContent(folder));
}

TEST(ContentCheckTest, MissingContentIsOneLineOnStderr)
{
    ScratchFolder scratch("empty");
    const std::filesystem::path& folder = scratch.Path();
    // CheckGameContent takes no path, so the test goes into the empty folder first.
    scratch.Enter();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CheckGameContent());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("content not found"), std::string::npos) << said;
    EXPECT_NE(said.find(folder.string()), std::string::npos) << said;
    // The first newline must be the last character, which rules out a second line and an
    // unfinished one.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;

    std::filesystem::create_directory(folder / "content");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(CheckGameContent());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
} // namespace
