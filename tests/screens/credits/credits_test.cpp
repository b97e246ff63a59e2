/*
 * Runs the credits screen on credits files written by each test and checks the layout of the
 * lines, the scrolling, which lines are drawn, and the ways back to the menu. A line has a fixed y
 * measured downwards, and is drawn at the scroll minus that y. The scroll starts at -100 and gains
 * 80 units a second, which gives the expected times and positions. The logo tests add a renderer
 * on a recording device and read back the quads it was given.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/key_table.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "engine/platform/virtual_screen_size.h"
#include "screens/credits/mode_credits.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/recording_render_device.h"
#include "tools/imagelib/png_writer.h"

namespace {

constexpr const char* kLayout = "<controls/>";

// The lines have the default font size 12 and no offset, so line i lies 24 * (i + 1) units below
// the bottom edge.
std::string CreditsOf(int lines)
{
    std::string xml = "<Credits>";
    for (int i = 0; i < lines; ++i)
        xml += "<Line text=\"line " + std::to_string(i) + "\"/>";
    return xml + "</Credits>";
}

class CreditsTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        Write("layouts/credits_gui.xml", kLayout);
        credits.SetTitleMenu(&next);
    }

    void TearDown() override
    {
        credits.Release();
        ScreenFixture::TearDown();
    }

    void StartWith(const std::string& file)
    {
        Write("credits.xml", file);
        Start(credits);
    }

    // Frames until the menu is on, at most the given time; the time taken.
    uint32_t RunUntilMenu(uint32_t limitMs)
    {
        // A result equal to the limit means that the menu did not come on, which is how the
        // callers read it.
        uint32_t taken = 0;
        for (; taken < limitMs && app->GetCurrentMode() != &next; taken += 50)
            Frame();
        return taken;
    }

    ModeCredits credits;
};

TEST_F(CreditsTest, LinesLieTwiceTheirFontSizePlusOffsetApart)
{
    StartWith(R"(<Credits>
                   <Line text="Our Gäme" font_size="32"/>
                   <Line text="Programming" font_size="20" offset="20"/>
                   <Line text="The Team"/>
                   <Line offset="-4"/>
                 </Credits>)");
    const auto& lines = credits.GetLines();
    ASSERT_EQ(lines.size(), 4u);
    const float start = kBaseHalfHeight;
    EXPECT_EQ(lines[0].text, u"Our G\u00E4me");
    // Each line adds twice its own font size plus its offset to the y before it: 64 for the first,
    // 40 + 20 = 60 for the second, 24 for the third and 24 - 4 = 20 for the last.
    EXPECT_FLOAT_EQ(lines[0].y, start + 64.0f);
    EXPECT_FLOAT_EQ(lines[1].y, start + 64.0f + 60.0f);
    EXPECT_FLOAT_EQ(lines[2].fontSize, 12.0f);
    EXPECT_FLOAT_EQ(lines[2].y, lines[1].y + 24.0f);
    EXPECT_EQ(lines[3].text, u"");
    EXPECT_FLOAT_EQ(lines[3].y, lines[2].y + 20.0f);
}

TEST_F(CreditsTest, FileWithoutCreditsRootOrMissingGivesNoLines)
{
    for (const char* file :
         {"<Other><Line text=\"x\"/></Other>", "<Line text=\"x\"/>", "not xml <"}) {
        SCOPED_TRACE(file);
        StartWith(file);
        EXPECT_TRUE(credits.GetLines().empty());
        credits.Leave();
    }
    // The file is removed, not just emptied, to cover the missing case. The screen then stays on
    // with nothing to scroll.
    std::filesystem::remove(scratch.Path() / "content" / "credits.xml");
    Start(credits);
    Run(200);
    EXPECT_TRUE(credits.GetLines().empty());
    EXPECT_EQ(app->GetCurrentMode(), &credits);
}

TEST_F(CreditsTest, NothingMovesForTheFirstSecondAndAQuarterThenEightyUnitsASecond)
{
    StartWith(R"(<Credits><Line text="low" font_size="12" offset="-400"/></Credits>)");
    // 384 for the bottom edge plus 24 for the font size, less 400, leaves 8.
    const float lineY = credits.GetLines()[0].y; // 8 units below the centre
    // At 0.08 units a millisecond the scroll needs 1250 ms to come from -100 to 0, and until then
    // the lines are drawn as if it stood at 0.
    Run(1250);
    EXPECT_NEAR(credits.GetScroll(), 0.0f, 0.01f);
    ASSERT_EQ(credits.GetDrawnLines().size(), 1u);
    EXPECT_FLOAT_EQ(credits.GetDrawnLines()[0].y, -lineY);
    Run(1000);
    ASSERT_EQ(credits.GetDrawnLines().size(), 1u);
    EXPECT_NEAR(credits.GetDrawnLines()[0].y, 80.0f - lineY, 0.01f);
}

TEST_F(CreditsTest, LinesBelowTheBottomAreNotDrawnAndPassedLinesAreSkipped)
{
    // 24 units apart, from 24 below the bottom edge.
    StartWith(CreditsOf(60));
    Run(1250);
    EXPECT_TRUE(credits.GetDrawnLines().empty());
    // Scroll 1000: lines 0-7 lie over 404 and have passed.
    Run(12500);
    EXPECT_NEAR(credits.GetScroll(), 1000.0f, 0.01f);
    const auto& drawn = credits.GetDrawnLines();
    ASSERT_FALSE(drawn.empty());
    for (const auto& line : drawn) {
        EXPECT_LE(line.y, kBaseHalfHeight + 20.0f);
        EXPECT_GE(line.y, -kBaseHalfHeight - 12.0f);
    }
    EXPECT_EQ(credits.GetFirstVisibleLine(), 7u);
    EXPECT_EQ(drawn.front().index, 8u);
    // Line 41 at -396 is the last within a font size of the bottom.
    EXPECT_EQ(drawn.back().index, 41u);
}

TEST_F(CreditsTest, EndsOnceTheLastOfTwoOrMoreLinesHasPassedTheTop)
{
    for (int count : {2, 3, 7}) {
        SCOPED_TRACE(count);
        log.clear();
        StartWith(CreditsOf(count));
        // The last line passes 20 units over the top at scroll y + 404.
        ASSERT_EQ(credits.GetLines().size(), static_cast<size_t>(count));
        const float lastY = credits.GetLines().back().y;
        // With two lines the last y is 432, so the scroll must reach 836. From -100 that is 936
        // units, or 11700 ms.
        const float passedMs = (lastY + kBaseHalfHeight + 20.0f + 100.0f) / 0.08f;
        uint32_t fadeStart = 0;
        float alpha = 0.0f;
        uint32_t taken = 0;
        for (; taken < 60000 && app->GetCurrentMode() != &next; taken += 50) {
            Frame();
            if (app->GetFadeKind() != kFadeOut)
                continue;
            // 0 stands for not yet seen, which works because the fade cannot begin in the very
            // first frame.
            if (fadeStart == 0)
                fadeStart = taken;
            // One fade: it never starts over.
            EXPECT_GE(app->GetFadeAlpha(), alpha);
            alpha = app->GetFadeAlpha();
        }
        ASSERT_EQ(app->GetCurrentMode(), &next);
        // The start is only known to a frame of 50 ms, hence the tolerance.
        EXPECT_NEAR(static_cast<float>(fadeStart), passedMs, 60.0f);
        EXPECT_EQ(credits.GetLines().size(), 0u); // deleted on leaving
    }
}

TEST_F(CreditsTest, NoneOrOneLineNeverEndsByItself)
{
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        StartWith(CreditsOf(count));
        // A single line has passed the top after about 11.4 seconds, so a minute would be ample if
        // it ended the credits.
        EXPECT_EQ(RunUntilMenu(60000), 60000u);
        EXPECT_EQ(app->GetCurrentMode(), &credits);
    }
}

TEST_F(CreditsTest, EscapeOrAClickGoesBackToTheMenuAtAnyTime)
{
    // The inputs are kept as functions so that each is given to freshly started credits.
    const std::function<void()> inputs[] = {[this] { Key(kKeyEscape); }, [this] { Click(); }};
    for (const auto& input : inputs) {
        // Two lines: the end is not on its way from the start.
        StartWith(CreditsOf(2));
        // Two lines need 11.7 seconds to pass, so after three no fade of their own can be mistaken
        // for the answer to the input.
        Run(3000);
        ASSERT_EQ(app->GetFadeKind(), kFadeNone);
        input();
        EXPECT_LT(RunUntilMenu(1000), 1000u);
        EXPECT_NE(std::find(log.begin(), log.end(), "next enter"), log.end());
        // Otherwise the entry from this round would satisfy the search in the next one.
        log.clear();
    }
}

TEST_F(CreditsTest, OtherKeysAndButtonsStay)
{
    StartWith(CreditsOf(2));
    Run(1000);
    Key(kKeyEnter);
    app->OnInput(kEventRightDown, 0);
    Run(1000);
    EXPECT_EQ(app->GetCurrentMode(), &credits);
    EXPECT_EQ(app->GetFadeKind(), kFadeNone);
}

// The credits drawn through a renderer on a recording device, with the
// logo a picture file of the width under test.
class CreditsLogoTest : public CreditsTest
{
protected:
    void SetUp() override
    {
        CreditsTest::SetUp();
        // Make also sets device, the test's view of the object that goes to the renderer.
        renderer = std::make_unique<Renderer>(RecordingRenderDevice::Make(device));
        ASSERT_TRUE(renderer->Init(false, false));
        textures = std::make_unique<TextureManager>();
        CreateSpriteRegistry();
        owned.Hold(g_spriteRegistry);
    }

    void TearDown() override
    {
        // The credits are released first, while the textures and the renderer still exist; the
        // textures then go before the renderer.
        CreditsTest::TearDown();
        textures.reset();
        renderer.reset();
    }

    void WriteLogo(int width, int height)
    {
        RgbaImage image(width, height);
        const std::vector<uint8_t> png = EncodePng(image);
        Write("game_logo.png", std::string(png.begin(), png.end()));
    }

    // The corners of the quads drawn in the next frame: x1, y1, x2, y2.
    std::vector<std::array<float, 4>> FrameQuads()
    {
        // Earlier draws are cleared and the renderer is flushed after the frame, so the record
        // holds the quads of this frame and none are left waiting in a batch.
        device->draws.clear();
        Frame();
        renderer->Flush();
        std::vector<std::array<float, 4>> quads;
        for (const auto& draw : device->draws)
            for (size_t i = 0; i + 3 < draw.vertices.size(); i += 4)
                quads.push_back({draw.vertices[i].x, draw.vertices[i].y, draw.vertices[i + 2].x,
                                 draw.vertices[i + 2].y});
        return quads;
    }

    RecordingRenderDevice* device = nullptr; // owned by the renderer
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<TextureManager> textures;
};

TEST_F(CreditsLogoTest, ALogoWiderThanAThousandUnitsIsDrawnAtHalfItsSize)
{
    struct Case
    {
        int width;
        float halfWidth;
    };
    // 1200 is over the limit and is halved to 600, so it reaches 300 to each side. 1000 is not
    // over it and keeps its full size, as 800 does.
    for (const Case& c : {Case{1200, 300.0f}, Case{1000, 500.0f}, Case{800, 400.0f}}) {
        SCOPED_TRACE(c.width);
        WriteLogo(c.width, 200);
        StartWith(CreditsOf(3));
        const auto quads = FrameQuads();
        // Without a quad the loop below would check nothing and pass.
        ASSERT_FALSE(quads.empty());
        // Centred, as the scroll has not reached 0.
        for (const auto& quad : quads) {
            EXPECT_FLOAT_EQ(quad[0], -c.halfWidth);
            EXPECT_FLOAT_EQ(quad[2], c.halfWidth);
            // The height follows the width's scale: for 1200 the half height is 300 / 1200 * 200 =
            // 50, so the logo is drawn 100 high instead of 200.
            EXPECT_FLOAT_EQ(quad[1], c.halfWidth / c.width * 200.0f);
            EXPECT_FLOAT_EQ(quad[3], -c.halfWidth / c.width * 200.0f);
        }
        // The next logo is read afresh.
        credits.Leave();
        // The registry and the textures are replaced, as they could still hold the logo of the
        // previous width under the same name.
        delete g_spriteRegistry;
        g_spriteRegistry = nullptr;
        CreateSpriteRegistry();
        textures = std::make_unique<TextureManager>();
    }
}

} // namespace
