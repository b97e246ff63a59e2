// One frame of the application over the real services and the demo content,
// read back from the offscreen GL device: what the application draws itself
// over the screen.
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "engine/files/player_profiles.h"
#include "engine/files/settings.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "tests/game/real_app_fixture.h"
#include "tests/support/gl_test_window.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// One colour, with a corner of the interface atlas in the top-left 8 x 8
// pixels, so that a texture is bound when the application's own drawing
// starts. Entering starts no fade.
class PlainScreen : public Mode
{
public:
    void Enter() override {}
    void Update() override {}
    void Draw() override
    {
        g_renderer->Clear(colour);
        const Sprite* sprite = g_spriteRegistry->Get("cursor");
        g_renderer->BindTexture(sprite ? sprite->m_texture : nullptr, 0);
        g_renderer->DrawQuadFromTopLeft({0.0f, 0.0f, 8.0f, 8.0f}, {0.0f, 0.0f, 0.1f, 0.1f}, kWhite);
    }

    uint32_t colour = 0xFF203040u;
};

struct PixelRect
{
    int left;
    int top;
    int right; // exclusive
    int bottom;
};

class AppDrawingTest : public RealAppTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RealAppTest::SetUp());
        SetOwnCursor(false);
        Enter(&screen);
        ASSERT_TRUE(Frame());
    }

    static void SetOwnCursor(bool on)
    {
        int32_t& flags = g_playerProfiles->GetSettings().flags;
        flags = on ? (flags | kSettingsOwnCursor) : (flags & ~kSettingsOwnCursor);
    }

    // Runs one frame and reads it back, top row first.
    std::vector<uint32_t> DrawnFrame()
    {
        EXPECT_TRUE(Frame());
        return ReadGlFrame();
    }

    // The pixels where the two frames differ all lie inside `area`, and
    // some do.
    static void ExpectChangeOnlyInside(const std::vector<uint32_t>& without,
                                       const std::vector<uint32_t>& with, const PixelRect& area)
    {
        ASSERT_EQ(without.size(), static_cast<size_t>(kWidth) * kHeight);
        ASSERT_EQ(with.size(), without.size());
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t at = static_cast<size_t>(y) * kWidth + x;
                if (with[at] == without[at])
                    continue;
                const bool in =
                    x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                if (!in && outside++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << " changed outside the area";
                inside += in ? 1 : 0;
            }
        EXPECT_GT(inside, 0) << "nothing was drawn";
        EXPECT_EQ(outside, 0);
    }

    PlainScreen screen;
    PlainScreen other;
};

TEST_F(AppDrawingTest, FadeQuadDarkensTheWholeScreenUntextured)
{
    // A fade in starts opaque; one 16 ms frame takes 16 / 1.4 off its alpha.
    screen.colour = kWhite;
    g_application->StartFade(kFadeIn);
    const std::vector<uint32_t> frame = DrawnFrame();
    ASSERT_EQ(frame.size(), static_cast<size_t>(kWidth) * kHeight);
    const int alpha = static_cast<int>(255.0f - 16.0f / 1.4f);
    const int expected = 255 - alpha;
    for (const auto& [x, y] : {std::pair{20, 20},
                               {kWidth - 1, 0},
                               {kWidth / 2, kHeight / 2},
                               {0, kHeight - 1},
                               {kWidth - 1, kHeight - 1}}) {
        const uint32_t pixel = frame[static_cast<size_t>(y) * kWidth + x];
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((pixel >> shift) & 0xFF), expected, 1)
                << std::hex << pixel << std::dec << " at " << x << "," << y;
    }
}

TEST_F(AppDrawingTest, OwnCursorIsDrawnAtTheMousePosition)
{
    SDL_WarpMouseInWindow(GetMainWindow(), 300, 200);
    SetOwnCursor(true);
    g_application->SetCursorVisible(false);
    const std::vector<uint32_t> without = DrawnFrame();
    g_application->SetCursorVisible(true);
    const std::vector<uint32_t> with = DrawnFrame();

    // The cursor's hot spot is its top-left corner, one unit inside.
    const Vec2 mouse = g_application->GetMousePosition();
    const int x = static_cast<int>(kWidth / 2 + mouse.x);
    const int y = static_cast<int>(kHeight / 2 - mouse.y);
    ASSERT_TRUE(x > 0 && x < kWidth - 32 && y > 0 && y < kHeight - 32) << x << "," << y;
    ExpectChangeOnlyInside(without, with, {x - 1, y + 1, x + 32, y + 32});
}

TEST_F(AppDrawingTest, LoadingSignIsCentredInTheSwitchFrameInsteadOfTheCursor)
{
    SetOwnCursor(true);
    g_application->SetCursorVisible(false);
    g_application->SetMode(&other, true);
    const std::vector<uint32_t> with = DrawnFrame();
    EXPECT_EQ(g_application->GetCurrentMode(), &other);
    const std::vector<uint32_t> without = DrawnFrame();
    ExpectChangeOnlyInside(without, with,
                           {kWidth / 2 - 48, kHeight / 2 - 48, kWidth / 2 + 48, kHeight / 2 + 48});
}

TEST_F(AppDrawingTest, FrameRateTextIsWrittenAlongTheTop)
{
    const std::vector<uint32_t> without = DrawnFrame();
    g_application->SetFrameRateShown(true);
    const std::vector<uint32_t> with = DrawnFrame();
    // Two texts from x = -75 on, in a line of size 18 whose middle is 10
    // units below the top.
    ExpectChangeOnlyInside(without, with, {kWidth / 2 - 75, 1, kWidth, 19});
}

} // namespace
