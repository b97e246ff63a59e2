/*
 * Checks when the high-resolution content folder is mounted and what the mount changes. One table
 * of cases serves both tests: the first asks just for the decision, the second mounts real folders
 * in a scratch directory and reads a value and a file through them.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/value_table.h"
#include "engine/files/file_system.h"
#include "engine/render/texture_manager.h"
#include "screens/splash/mode_splash_content.h"
#include "tests/support/scratch_folder.h"

namespace {

struct HdCase
{
    int resolutionMode;
    int desktopHeight;
    bool mounted;
};

// The pairs 800 and 801 pin the border, which is exclusive: 800 pixels is not enough. The other
// two modes stay without the folder even at 1440.
const HdCase kHdCases[] = {
    {kResolutionNormal, 800, false},      {kResolutionNormal, 801, true},
    {kResolutionNormal, 1440, true},      {kResolutionStandardOnly, 1440, false}, // "/sd"
    {kResolutionDoubleSize, 1440, false},
};

TEST(HdContentTest, MountsOnlyInNormalModeAboveEightHundredPixels)
{
    for (const HdCase& c : kHdCases)
        EXPECT_EQ(ShouldMountHdContent(c.resolutionMode, c.desktopHeight), c.mounted)
            << c.resolutionMode << " " << c.desktopHeight;
}

// A working directory with "content" and "content_hd", both defining the
// same interface value.
class HdContentMountTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Write("content/interface.xml",
              R"(<ValueTable><Value name="if_size" value="1"/></ValueTable>)");
        Write(
            "content_hd/resolution.xml",
            R"(<ValueTable><Value name="if_size" value="2"/><Value name="if_hd" value="1"/></ValueTable>)");
        Write("content_hd/hd_only.txt", "hd");
        // The tests mount "content" by a relative name, so the scratch folder has to become the
        // working directory.
        m_scratch.Enter();
    }

    void Write(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories((m_scratch.Path() / path).parent_path());
        std::ofstream(m_scratch.Path() / path) << text;
    }

    ScratchFolder m_scratch{"kalverin-hd"};
};

TEST_F(HdContentMountTest, TheResolutionTableWinsOverTheInterfaceTableWhenMounted)
{
    for (const HdCase& c : kHdCases) {
        SCOPED_TRACE(c.desktopHeight);
        // A new file system for each case keeps one case's mount from reaching the next.
        // MountHdContent is not handed it, yet the mount shows up in it, so it must exist before
        // that call.
        FileSystem files;
        files.Mount("content");
        ValueTable values;
        EXPECT_EQ(MountHdContent(c.resolutionMode, c.desktopHeight), c.mounted);
        ASSERT_TRUE(values.Load("interface"));
        // Only "interface" is loaded by name, so a 2 means that this load also took in the
        // resolution table and let its value win.
        EXPECT_EQ(values.GetInt("if_size", 0), c.mounted ? 2 : 1);
        EXPECT_EQ(values.GetInt("if_hd", 0), c.mounted ? 1 : 0);
        size_t size = 0;
        const uint8_t* bytes = files.GetData("hd_only.txt", &size);
        // This file exists in the high-resolution folder alone, so it shows the mount apart from
        // the tables.
        EXPECT_EQ(bytes != nullptr, c.mounted);
        files.ReleaseData(bytes);
    }
}

} // namespace
