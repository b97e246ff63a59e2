#include <cstddef>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "game/first_screen.h"
#include "screens/menu/mode_menu.h"
#include "tests/game/real_app_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Freed blocks wait in the sanitizer's quarantine, which the resident size
// counts: the live heap is measured instead.
long MemoryInUseKilobytes()
{
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
// The resident size of this process in kB; 0 when unknown.
long MemoryInUseKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}
#endif

using FrameMemoryTest = RealAppTest;

// The game from its first screen to the title menu and sitting there: once
// the menu has run a while, further frames keep the memory in use (16 MB
// allow for the driver's caches, far below a growth per frame).
TEST_F(FrameMemoryTest, MemoryInUseHoldsOverHundredsOfFrames)
{
    Enter(FirstScreen());
    for (int frame = 0; frame < 2000 && g_application->GetCurrentMode() != &g_modeMenu; ++frame)
        ASSERT_TRUE(Frame());
    ASSERT_EQ(g_application->GetCurrentMode(), &g_modeMenu);
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_TRUE(Frame());
    const long warm = MemoryInUseKilobytes();
    ASSERT_GT(warm, 0);
    for (int frame = 0; frame < 300; ++frame)
        ASSERT_TRUE(Frame());
    const long after = MemoryInUseKilobytes();
    EXPECT_LT(after - warm, 16 * 1024) << "from " << warm << " kB to " << after << " kB";
}

} // namespace
