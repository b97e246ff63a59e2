#include <gtest/gtest.h>

#include "engine/files/package_password.h"
#include "tests/engine/files/content_folder_fixture.h"
#include "tests/engine/files/package_makers.h"

namespace {

using MountTest = ContentFolderTest;

TEST_F(MountTest, LaterRegistrationsReplaceEarlierOnes)
{
    WriteFile("content/textures/a.png", "loose a");
    WriteFile("pack/ui/a.png", "packed a");
    WriteFile("pack/ui/b.png", "packed b");
    MakePackage("pack", PackagePassword());
    std::filesystem::rename("pack.pak", "content.pak");
    WriteFile("content/x/dup.txt", "in x");
    WriteFile("content/w/dup.txt", "in w");
    WriteFile("content/c.txt", "content c");
    WriteFile("content_hd/sub/c.txt", "hd c");
    WriteFile("content/.hidden/h.txt", "hidden");
    WriteFile("content/.dot.txt", "dot");
    m_files->Mount("content");
    m_files->Mount("content_hd");
    m_files->Mount("missing");

    const struct
    {
        const char* name;
        const char* expected;
    } cases[] = {
        {"a.png", "packed a"},                     // the package replaces the folder's loose file
        {"b.png", "packed b"},  {"c.txt", "hd c"}, // a later mount replaces an earlier one
        {"dup.txt", "in x"},    // siblings are walked in byte order, the last wins
        {"A.png", "<null>"},    // case-sensitive: tried as a missing loose path
        {"h.txt", "<null>"},    // dot-folders are not scanned
        {".dot.txt", "<null>"}, // dot-files are not registered (and not here)
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.name), c.expected) << c.name;
}

TEST_F(MountTest, UnknownNamesAreTriedFromTheWorkingDirectory)
{
    WriteFile("content/a.txt", "a");
    WriteFile("loose/b.txt", "direct b");
    WriteFile("empty.txt", "");
    m_files->Mount("content");
    EXPECT_EQ(Read("loose/b.txt"), "direct b");
    EXPECT_EQ(Read("other/a.txt"), "a"); // a folder part finds the base name's entry
    EXPECT_EQ(Read("a.txt"), "a");
    EXPECT_EQ(Read("empty.txt"), "<null>");
    EXPECT_EQ(Read("nowhere.txt"), "<null>");
    WriteFile("nowhere.txt", "late"); // a missing file is tried again on every call
    EXPECT_EQ(Read("nowhere.txt"), "late");
}

TEST_F(MountTest, UnknownNamesAreReadOnlyFromInsideTheWorkingDirectory)
{
    WriteFile("secret.txt", "outside");
    WriteFile("game/content/a.txt", "a");
    WriteFile("game/loose/..b.txt", "dots in a name");
    const std::string secret = std::filesystem::absolute("secret.txt").string();
    std::filesystem::current_path("game");
    m_files->Mount("content");
    for (const std::string& name :
         {std::string("../secret.txt"), std::string("loose/../../secret.txt"),
          std::string("./../secret.txt"), secret, std::string(".."), std::string("loose/..")}) {
        size_t size = 7;
        EXPECT_EQ(m_files->GetData(name, &size), nullptr) << name;
        EXPECT_EQ(size, 0u) << name;
    }
    EXPECT_EQ(Read("loose/..b.txt"), "dots in a name");
    EXPECT_EQ(Read("loose/../content/a.txt"), "a") << "a known base name is found as before";
}

TEST_F(MountTest, HeldBytesAreSharedAndFreedByTheLastHolder)
{
    WriteFile("content/a.txt", "first");
    m_files->Mount("content");
    size_t size = 0;
    const uint8_t* one = m_files->GetData("a.txt", &size);
    const uint8_t* two = m_files->GetData("a.txt");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one, two);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(one[5], 0); // a terminator follows the bytes
    EXPECT_EQ(one[6], 0);

    m_files->ReleaseData(one);
    EXPECT_EQ(AsText(two, 5), "first"); // still held by the second holder
    m_files->ReleaseData(two);
    m_files->ReleaseData(two); // a second release of freed bytes is ignored
    m_files->ReleaseData(nullptr);

    WriteFile("content/a.txt", "second");
    EXPECT_EQ(Read("a.txt"), "second"); // released data are read anew
}

TEST_F(MountTest, ReloadReadsAnewWhileOldHoldersKeepTheirBytes)
{
    WriteFile("content/level.xml", "old");
    m_files->Mount("content");
    size_t size = 99;
    EXPECT_EQ(m_files->ReloadData("unknown.xml", &size), nullptr);
    EXPECT_EQ(size, 99u); // untouched for an unknown name

    const uint8_t* old = m_files->GetData("level.xml");
    WriteFile("content/level.xml", "newer");
    const uint8_t* fresh = m_files->ReloadData("level.xml", &size);
    EXPECT_EQ(AsText(fresh, size), "newer");
    EXPECT_EQ(AsText(old, 3), "old");
    EXPECT_EQ(m_files->GetData("level.xml"), fresh);
    m_files->ReleaseData(old);
    m_files->ReleaseData(fresh);
    m_files->ReleaseData(fresh);

    // Mounting again while bytes are held leaves them with their holder.
    const uint8_t* held = m_files->GetData("level.xml");
    m_files->Mount("content");
    EXPECT_EQ(AsText(held, 5), "newer");
    m_files->ReleaseData(held);
}

TEST_F(MountTest, ListFilesMatchesFolderPartAndSuffixInPathOrder)
{
    WriteFile("content/sounds/vo/line.ogg", "1");
    WriteFile("content/sounds/b.ogg", "1");
    WriteFile("content/sounds/a.ogg.bak", "1");
    WriteFile("content/sounds/c.wav", "1");
    WriteFile("content/music/sounds.ogg", "1"); // "sounds/" is not in its folder part
    WriteFile("pack/sounds/p.ogg", "1");
    MakePackage("pack", PackagePassword());
    std::filesystem::rename("pack.pak", "content.pak");
    m_files->Mount("content");

    std::vector<std::string> paths;
    for (const ListedFile& file : m_files->ListFiles("sounds/", ".ogg"))
        paths.push_back(file.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"content/sounds/a.ogg.bak", "content/sounds/b.ogg",
                                               "content/sounds/vo/line.ogg", "sounds/p.ogg"}));
    EXPECT_EQ(m_files->ListFiles("sounds/", ".ogg").back().baseName, "p.ogg");
}

TEST(FileSystemService, MakerCreatesOnlyWhenNone)
{
    ASSERT_EQ(g_fileSystem, nullptr);
    FileSystem* made = CreateFileSystem();
    EXPECT_EQ(made, g_fileSystem);
    EXPECT_EQ(CreateFileSystem(), made);
    delete made;
    EXPECT_EQ(g_fileSystem, nullptr);
}

} // namespace
