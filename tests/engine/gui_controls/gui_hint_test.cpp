/*
 * Checks a text hint that carries its own framed background, from placement through a timed fade
 * to drawing. Most tests call ShowAt on a new hint, which sets rect, wrapping and countdown;
 * Update then runs the countdown in milliseconds and derives the alpha from it. Sprite, rect and
 * alpha are passed on to the background, so both controls are compared together. The last test
 * builds the hint from a layout element instead.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_tile_pic.h"
#include "tests/engine/gui_controls/gui_text_fixture.h"

namespace {

class HintTest : public GuiTextTest
{
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so it is called by hand, before the inherited font
        // and sprite helpers are used.
        GuiTextTest::SetUp();
        LoadFont();
        m_frame = MakeSprite("hintframe", 30, 30);
        m_renderer->SetAspectMode(kAspect4x3); // edges at x 512, y 384
    }

    GUIHint MakeHint() { return GUIHint(7, 0, 0, 0, 0, 0, 10, 0xFF000000u, m_frame); }

    static uint8_t Alpha(const GUIControl& c) { return static_cast<uint8_t>(c.GetColour() >> 24); }

    Sprite* m_frame = nullptr;
};

} // namespace

TEST_F(HintTest, ShowAtPlacesAndSizesTheHint)
{
    struct Case
    {
        std::string name;
        float x, y, w, h;
        std::u16string text;
        int margin;
        Rect rect;
        size_t lines;
    };
    // 18 characters fit a width of 180 exactly.
    const std::u16string words = u"aaaaaaaaaaaaaaaaaa b";
    const Case cases[] = {
        {"margin 20 wraps 20 narrower", 0, 0, 200, 50, words, 20, {0, 0, 200, 50}, 2},
        {"margin 0 wraps at the width", 0, 0, 200, 50, words, 0, {0, 0, 200, 50}, 1},
        {"margin -1 grows to the text", 5, 6, 0, 0, u"abc\\d", -1, {5, 6, 35, 26}, 2},
        {"past the right edge", 450, 0, 200, 50, u"a", 1, {302, 0, 502, 50}, 1},
        {"past the top edge", 0, 350, 100, 50, u"a", 1, {0, 324, 100, 374}, 1},
        {"margin 0 is not moved", 450, 350, 200, 50, u"a", 0, {450, 350, 650, 400}, 1},
    };
    // Text wraps at w minus the margin: 200 - 20 = 180 puts the b on a second line, while margin 0
    // leaves room for all 20 characters of 10. Margin -1 fits the rect to the text, where the
    // backslash breaks the line: 3 x 10 wide, 2 x 10 high. With margin 1 the right side at 650 is
    // past 512, so the hint moves left until it ends at 502.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUIHint hint = MakeHint();
        hint.SetWrap(true);
        hint.ShowAt(c.x, c.y, c.w, c.h, c.text, -1, c.margin);
        ExpectRect(hint.GetRect(), c.rect);
        ExpectRect(hint.GetBackground().GetRect(), c.rect);
        EXPECT_EQ(hint.GetLines().size(), c.lines);
    }
}

TEST_F(HintTest, CountdownFadesInHoldsAndFadesOut)
{
    GUIHint hint = MakeHint();
    EXPECT_EQ(hint.ShowAt(0, 0, 100, 40, u"abc", 1000, 0), 0);
    EXPECT_EQ(Alpha(hint), 0);
    std::vector<int> alphas;
    // Seventy steps of 15 ms make 1050 and outlast the countdown. Entry i is read after i + 1
    // updates, so entry 15 is 16 * 15 = 240.
    for (int frame = 0; frame < 70; ++frame) {
        hint.Update(15);
        alphas.push_back(Alpha(hint));
        EXPECT_EQ(Alpha(hint.GetBackground()), Alpha(hint));
    }
    EXPECT_EQ(alphas[15], 240);
    EXPECT_EQ(alphas[16], 255); // 255 ms
    // 1000 - 15 * 50 = 250 left at frame 50: the fade out starts.
    EXPECT_EQ(alphas[49], 255);
    // The fading alpha is the countdown before this update's 15 ms came off; entry 55 is 1000 - 15
    // * 55 = 175.
    EXPECT_EQ(alphas[50], 250);
    EXPECT_EQ(alphas[55], 175);
    EXPECT_EQ(hint.GetCountdown(), 0);
    EXPECT_TRUE(DrawnQuads(hint).empty());

    GUIHint hidden = MakeHint();
    // A countdown of 0 still returns full alpha, but nothing is drawn after an update.
    EXPECT_EQ(hidden.ShowAt(0, 0, 100, 40, u"abc", 0, 0), 255);
    hidden.Update(100);
    EXPECT_TRUE(DrawnQuads(hidden).empty());

    GUIHint steady = MakeHint();
    EXPECT_EQ(steady.ShowAt(0, 0, 100, 40, u"abc", -1, 0), 255);
    for (int frame = 0; frame < 100; ++frame)
        steady.Update(100);
    EXPECT_EQ(Alpha(steady), 255);
    EXPECT_FALSE(DrawnQuads(steady).empty());
}

TEST_F(HintTest, FadeOutTable)
{
    struct Case
    {
        float countdown;
        float after;
        bool goneWithin255;
    };
    // FadeOut shortens a longer or endless (-1) countdown to 255 and leaves 100 and 0 alone.
    // Seventeen updates of 15 ms make exactly 255.
    for (const Case c : {Case{100, 100, true}, {-1, 255, true}, {800, 255, true}, {0, 0, true}}) {
        GUIHint hint = MakeHint();
        hint.ShowAt(0, 0, 100, 40, u"abc", c.countdown, 0);
        hint.FadeOut();
        EXPECT_EQ(hint.GetCountdown(), c.after) << c.countdown;
        for (int frame = 0; frame < 17; ++frame)
            hint.Update(15);
        EXPECT_EQ(hint.GetCountdown(), 0) << c.countdown;
    }
}

TEST_F(HintTest, BackgroundFollowsMovesAndSprites)
{
    GUIHint hint = MakeHint();
    hint.ShowAt(0, 0, 100, 40, u"abc", -1, 0);
    hint.Move({10, -5});
    ExpectRect(hint.GetBackground().GetRect(), {10, -5, 110, 35});
    Sprite* other = MakeSprite("otherframe", 60, 60);
    hint.SetSprite(other);
    EXPECT_EQ(hint.GetBackground().GetSprite(), other);
    EXPECT_EQ(hint.GetSprite(), nullptr);
    // The frame draws first with the hint's alpha, then the text.
    hint.SetColour(0x80000000u);
    const std::vector<DrawnQuad> quads = DrawnQuads(hint);
    ASSERT_EQ(quads.size(), 9u + 3u);
    EXPECT_EQ(quads[0].colour >> 24, 0x80u);
}

TEST_F(HintTest, LayoutHintHasAnUnsizedFrame)
{
    auto control = MakeControl(
        R"(<hint id="40" font_size="18" spr="hintframe" tile="1" x="-50" y="-20" w="200" h="40" time="500"/>)");
    auto* hint = dynamic_cast<GUIHint*>(control.get());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetKind(), kControlHint);
    EXPECT_EQ(hint->GetCountdown(), 500);
    EXPECT_EQ(hint->GetFontSize(), 18);
    const GUITilePic& frame = hint->GetBackground();
    EXPECT_EQ(frame.GetSprite(), m_frame);
    EXPECT_EQ(frame.GetTileMode(), 1);
    // The sprite does not set a tile size here, so mode 1 yields nine stretched pieces.
    EXPECT_EQ(frame.GetTileWidth(), 0);
    ExpectRect(frame.GetRect(), {-50, -20, 150, 20});
    // A tiled frame at tile size 0 still draws a bounded picture.
    EXPECT_EQ(DrawnQuads(*hint).size(), 9u);
}
