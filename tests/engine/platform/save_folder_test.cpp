/*
 * Checks how the save folder is chosen from the environment and how it is created. FindSaveFolder
 * works the path out afresh on each call, while GetSaveFolder returns a remembered one that
 * changes only through SetUpSaveFolder. That remembered path is shared by the whole process, so
 * the second test puts it back at its end.
 */
#include "engine/platform/save_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"
#include "tests/support/scratch_folder.h"

// The user's home from the user database, as the last fallback.
static std::filesystem::path DatabaseHome()
{
    // getpwuid returns null when the user has no entry. The record belongs to the C library, so
    // the folder name is copied into a path.
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr ? std::filesystem::path(entry->pw_dir) : std::filesystem::path();
}

TEST(SaveFolder, FollowsDataHomeAndFallsBackToAnAbsoluteHome)
{
    ScopedEnv dataHome("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    const std::filesystem::path databaseHome = DatabaseHome();
    // The last two cases build their expected path from this folder, so they mean nothing without
    // it.
    ASSERT_TRUE(databaseHome.is_absolute()) << "the user database names no home";
    // A data home that is unset, empty or relative is skipped, and so is a relative HOME.
    const struct
    {
        const char* dataHome; // null: unset
        const char* home;
        std::filesystem::path expected;
    } cases[] = {
        {"/data", "/home/player", "/data/QVR/Kalverin"},
        {"relative", "/home/player", "/home/player/.local/share/QVR/Kalverin"},
        {nullptr, "/home/player", "/home/player/.local/share/QVR/Kalverin"},
        {nullptr, nullptr, databaseHome / ".local/share/QVR/Kalverin"},
        {"", "relative/home", databaseHome / ".local/share/QVR/Kalverin"},
    };
    for (const auto& c : cases) {
        c.dataHome ? setenv("XDG_DATA_HOME", c.dataHome, 1) : unsetenv("XDG_DATA_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(FindSaveFolder(), c.expected)
            << (c.dataHome ? c.dataHome : "-") << " " << (c.home ? c.home : "-");
    }
}

TEST(SaveFolder, IsFixedAtSetUpAndCreatedWithItsParents)
{
    ScopedEnv dataHome("XDG_DATA_HOME");
    // Read before the variable changes, so that the path is already settled.
    const std::filesystem::path fixed = GetSaveFolder();
    setenv("XDG_DATA_HOME", "/elsewhere", 1);
    EXPECT_EQ(GetSaveFolder(), fixed) << "a later change of the environment moves nothing";
    unsetenv("XDG_DATA_HOME");
    const ScratchFolder scratch("fixed");
    const std::filesystem::path data = scratch.Path() / "data";
    setenv("XDG_DATA_HOME", data.c_str(), 1);

    ASSERT_TRUE(SetUpSaveFolder());
    EXPECT_EQ(GetSaveFolder(), data / "QVR" / "Kalverin");
    EXPECT_TRUE(std::filesystem::is_directory(GetSaveFolder()));
    EXPECT_TRUE(SetUpSaveFolder()) << "already there";

    // A file where a parent folder should be.
    std::ofstream(scratch.Path() / "blocker") << "x";
    // The path runs through a regular file, so its folders cannot be created.
    setenv("XDG_DATA_HOME", (scratch.Path() / "blocker" / "data").c_str(), 1);
    EXPECT_FALSE(SetUpSaveFolder());
    // A failed set-up drops the earlier path instead of keeping it.
    EXPECT_TRUE(GetSaveFolder().empty());

    // Two steps up remove QVR/Kalverin, giving back the data home that leads to the original
    // folder.
    setenv("XDG_DATA_HOME", fixed.parent_path().parent_path().c_str(), 1);
    EXPECT_TRUE(SetUpSaveFolder());
    EXPECT_EQ(GetSaveFolder(), fixed);
}
