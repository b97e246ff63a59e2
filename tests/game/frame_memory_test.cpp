#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "game/first_screen.h"
#include "screens/menu/mode_menu.h"
#include "tests/game/real_app_fixture.h"

namespace {

// The resident size of this process in kB; 0 when unknown.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

using FrameMemoryTest = RealAppTest;

// The game from its first screen to the title menu and sitting there: once
// the menu has run a while, further frames keep the resident size (16 MB
// allow for the driver's caches, far below a growth per frame).
TEST_F(FrameMemoryTest, ResidentSizeHoldsOverHundredsOfFrames)
{
    Enter(FirstScreen());
    for (int frame = 0; frame < 2000 && g_application->GetCurrentMode() != &g_modeMenu; ++frame)
        ASSERT_TRUE(Frame());
    ASSERT_EQ(g_application->GetCurrentMode(), &g_modeMenu);
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_TRUE(Frame());
    const long warm = ResidentKilobytes();
    ASSERT_GT(warm, 0);
    for (int frame = 0; frame < 300; ++frame)
        ASSERT_TRUE(Frame());
    const long after = ResidentKilobytes();
    EXPECT_LT(after - warm, 16 * 1024) << "from " << warm << " kB to " << after << " kB";
}

} // namespace
