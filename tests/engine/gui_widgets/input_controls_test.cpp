/*
 * Checks a slider, a list box and a text input line, mostly by sending events through a list and
 * reading the control's state after each one. The return value of Dispatch matters as much as the
 * state: the slider reports its id for press, drag and release, the input line only for Enter, and
 * a click in the list box reports nothing. Drawing is checked through the recorded quads, where
 * the texture name "page" tells letters from backgrounds. Several tests run a sequence in which
 * each step builds on the state left by the one before, so the order of their tables matters.
 */
#include "engine/gui/gui_input_line.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui_list_box.h"
#include "engine/gui/gui_slider.h"
#include "engine/platform/input_event.h"
#include "tests/engine/gui_widgets/widget_fixture.h"

namespace {

class InputControlsTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        Mount();
    }

    // Owns the controls under test and passes events on to them.
    GUIControlList list;
};

} // namespace

TEST_F(InputControlsTest, SliderSizesFromItsSpriteAndDrawsCapsAndThumb)
{
    GUISlider slider(Element("<slider spr=\"slider\"/>"), nullptr);
    const Rect& r = slider.GetRect();
    EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}), (std::vector<float>{0, 0, 64, 30}));
    TakeQuads();
    slider.Draw();
    const std::vector<DrawnQuad> quads = TakeQuads();
    // Three quads for the track, then the thumb as the last one.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_FLOAT_EQ(quads[0].x2 - quads[0].x1, 16.0f) << "end cap";
    EXPECT_FLOAT_EQ(quads[3].x2 - quads[3].x1, 34.0f) << "thumb";
    EXPECT_FLOAT_EQ(quads[3].y1 - quads[3].y2, 34.0f);
    // The thumb's left edge travels over width minus height: (64 - 30) x 0.5 = 17.
    EXPECT_FLOAT_EQ(quads[3].x1, 17.0f) << "at the middle value";
}

TEST_F(InputControlsTest, SliderFollowsADragAndClampsAtBothEnds)
{
    auto* slider = list.Add(std::make_unique<GUISlider>(
        Element("<slider id=\"4\" spr=\"slider\" w=\"200\" h=\"30\"/>"), nullptr));
    MoveMouse({60.0f, 10.0f});
    EXPECT_EQ(list.Dispatch(kEventLeftDown, 0, app->GetMousePosition()), 4);
    // Values run from 0 to 100 over the width less half the height at each end: 200 - 30 = 170
    // units, starting at x = 15. At x = 60 that gives (60 - 15) / 170 x 100.
    EXPECT_FLOAT_EQ(slider->GetValue(), 45.0f / 170.0f * 100.0f)
        << "a press sets the value at once";
    struct Step
    {
        float x;
        float value;
    };
    // x = 15 and x = 185 are the exact ends of the travel, x = 100 its middle, and the others lie
    // beyond and must clamp.
    for (const Step& s :
         {Step{15, 0}, Step{-400, 0}, Step{100, 50}, Step{185, 100}, Step{900, 100}}) {
        // y = 500 is far off the slider: once pressed, it follows the mouse wherever it goes,
        // until the release.
        MoveMouse({s.x, 500.0f});
        EXPECT_EQ(list.Dispatch(kEventMouseMove, 0, app->GetMousePosition()), 4)
            << "the drag is reported";
        EXPECT_FLOAT_EQ(slider->GetValue(), s.value) << s.x;
    }
    EXPECT_EQ(list.Dispatch(kEventLeftUp, 0, app->GetMousePosition()), 4);
    MoveMouse({100.0f, 10.0f});
    EXPECT_EQ(list.Dispatch(kEventMouseMove, 0, app->GetMousePosition()), 0)
        << "no drag without a press";
    EXPECT_FLOAT_EQ(slider->GetValue(), 100.0f);

    // Values set from code are clamped in the same way as dragged ones.
    slider->SetValue(150.0f);
    EXPECT_EQ(slider->GetValue(), 100.0f);
    slider->SetValue(-3.0f);
    EXPECT_EQ(slider->GetValue(), 0.0f);
}

TEST_F(InputControlsTest, SliderWithoutRoomOrRangeStaysFinite)
{
    // As wide as it is high, the slider has no travel (30 - 30 = 0), and the range 5 to 5 is empty
    // too. Both would be divisors of zero in a plain conversion between position and value.
    auto* slider = list.Add(std::make_unique<GUISlider>(
        Element("<slider id=\"4\" spr=\"slider\" w=\"30\" h=\"30\"/>"), nullptr));
    slider->SetRange(5.0f, 5.0f);
    MoveMouse({20.0f, 10.0f});
    list.Dispatch(kEventLeftDown, 0, app->GetMousePosition());
    EXPECT_EQ(slider->GetValue(), 5.0f);
    TakeQuads();
    slider->Draw();
    // A NaN or infinite position would spoil the drawing without failing the value check above.
    for (const DrawnQuad& q : TakeQuads())
        EXPECT_TRUE(std::isfinite(q.x1) && std::isfinite(q.x2));
}

TEST_F(InputControlsTest, ListBoxSelectsTheRowUnderAPress)
{
    // Rows 20 high (font size 10), inner top edge at y = 90.
    auto* box = list.Add(std::make_unique<GUIListbox>(
        Element(
            "<listbox id=\"6\" spr=\"frame\" w=\"200\" h=\"100\" offset=\"10\" font_size=\"10\"/>"),
        nullptr));
    for (const char16_t* item : {u"Anna", u"Bert", u"Cleo"})
        box->AddItem(item);
    struct Case
    {
        float below;
        int selected;
    };
    // k = (top - y) / 20 - 0.5, truncated toward zero; past the rows
    // nothing changes.
    for (const Case& c : {Case{25, 0}, Case{35, 1}, Case{-5, 0}, Case{65, 2}, Case{85, -1}}) {
        // Clears the selection first, so a row chosen by the previous case cannot pass for this
        // one's result.
        box->SetSelected(-1);
        EXPECT_EQ(Click(list, {100.0f, 90.0f - c.below}), 0) << "not a command";
        // 35 below the edge gives 35 / 20 - 0.5 = 1.25, row 1. 5 above it gives -0.75, which
        // truncates to row 0 where rounding down would give -1. 85 gives 3.75, row 3, which does
        // not exist with three items.
        EXPECT_EQ(box->GetSelected(), c.selected) << c.below;
    }
    box->SetSelected(-1);
    TakeQuads();
    box->Draw();
    size_t glyphs = 0;
    for (const DrawnQuad& q : TakeQuads())
        if (q.texture == "page") {
            ++glyphs;
            EXPECT_EQ(q.colour, 0xFF282828u) << "nothing selected";
        }
    // Three names of four letters each.
    EXPECT_EQ(glyphs, 12u);
    box->ClearItems();
    EXPECT_TRUE(box->GetItems().empty());
}

TEST_F(InputControlsTest, TextsKeepTheirOwnColourWhenTheirControlFades)
{
    GUIListbox box(Element("<listbox spr=\"frame\" w=\"200\" h=\"100\" fci=\"C0282828\"/>"),
                   nullptr);
    box.AddItem(u"Anna");
    // With no row selected, all the letters are expected in the one colour from "fci".
    box.SetSelected(-1);
    GUIInputLine line(Element("<input spr=\"frame\" w=\"300\" h=\"-40\" font_col=\"FF102030\"/>"),
                      nullptr);
    line.SetText(u"Ab");
    struct Case
    {
        // Held as a reference to the base class, so the same loop can fade and draw both kinds of
        // control.
        GUIControl& control;
        uint32_t text;
    };
    for (const Case& c : {Case{box, 0xC0282828u}, Case{line, 0xFF102030u}}) {
        // Only the alpha of the control changes; the letters must keep the C0 and FF they were
        // given.
        c.control.SetColour(0x80FFFFFFu);
        TakeQuads();
        c.control.Draw();
        size_t glyphs = 0;
        for (const DrawnQuad& q : TakeQuads())
            if (q.texture == "page") {
                ++glyphs;
                EXPECT_EQ(q.colour, c.text);
            } else {
                EXPECT_EQ(q.colour >> 24, 0x80u) << "the background fades";
            }
        // Without this the test would pass if no letter were drawn at all, since the loop would
        // have nothing to compare.
        EXPECT_GT(glyphs, 0u);
    }
}

TEST_F(InputControlsTest, InputLineTypesDeletesAndRefusesWhatItCannotShow)
{
    auto* line = list.Add(std::make_unique<GUIInputLine>(
        Element("<input id=\"8\" spr=\"frame\" w=\"300\" h=\"-40\" max=\"5\"/>"), nullptr));
    struct Step
    {
        int code;
        const char16_t* text;
    };
    // Codes 8 and 127 both remove the last character, and on empty text they do nothing. Space is
    // refused only at the start: after "Ab" it is taken. "Ab 12" has reached the five allowed by
    // "max", so the '3' is dropped.
    const Step steps[] = {
        {' ', u""}, // no leading space
        {'A', u"A"},       {'b', u"Ab"},    {' ', u"Ab "},   {9, u"Ab "}, {27, u"Ab "}, {3, u"Ab "},
        {0xE9, u"Ab "},                                      // the font has no glyph for it
        {0xD83D, u"Ab "},                                    // half a surrogate pair
        {0x10041, u"Ab "}, {-1, u"Ab "},                     // not a code unit
        {'1', u"Ab 1"},    {'2', u"Ab 12"}, {'3', u"Ab 12"}, // five at most
        {8, u"Ab 1"},      {127, u"Ab "},   {8, u"Ab"},      {8, u"A"},   {8, u""},     {8, u""},
    };
    for (const Step& s : steps) {
        // Typing reports no id, even when the character is accepted; only Enter does.
        EXPECT_EQ(list.Dispatch(kEventCharacter, s.code, app->GetMousePosition()), 0) << s.code;
        EXPECT_EQ(line->GetText(), s.text) << s.code;
    }
    EXPECT_EQ(list.Dispatch(kEventCharacter, 13, app->GetMousePosition()), 8)
        << "Enter is reported";
    // Visibility does not decide who gets the keys here, so hiding the line is not enough to stop
    // it from typing.
    line->SetVisible(false);
    list.Dispatch(kEventCharacter, 'Q', app->GetMousePosition());
    EXPECT_EQ(line->GetText(), u"Q") << "a hidden line still takes keys";
}

TEST_F(InputControlsTest, InputLineCaretBlinksWithoutMovingTheText)
{
    auto* line = list.Add(std::make_unique<GUIInputLine>(
        Element("<input id=\"8\" spr=\"frame\" w=\"300\" h=\"-40\" font_size=\"20\"/>"), nullptr));
    line->SetText(u"Ab");
    std::vector<bool> shown;
    // The caret shows at 250, 500 and 750, is gone from 1000 to 1500 and is back at 1750.
    for (int i = 0; i < 7; ++i) {
        line->Update(250.0f);
        shown.push_back(line->IsCaretShown());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false, false, true}));
    ASSERT_TRUE(line->IsCaretShown());
    std::vector<std::vector<float>> drawn;
    // The first pass draws with the caret showing; the update of 600 at its end hides it for the
    // second.
    for (int i = 0; i < 2; ++i) {
        TakeQuads();
        line->Draw();
        drawn.emplace_back();
        for (const DrawnQuad& q : TakeQuads())
            if (q.texture == "page")
                drawn.back().push_back(q.x1);
        line->Update(600.0f);
    }
    ASSERT_EQ(drawn[0].size(), 3u) << "two letters and the caret";
    // The caret comes from the font page as well, so hiding it leaves one quad fewer.
    ASSERT_EQ(drawn[1].size(), 2u);
    // The pen starts at 150 - 20 / 2; the glyph is centred in its advance.
    EXPECT_FLOAT_EQ(drawn[0][0], 140.0f + 1.875f) << "centred on the text alone";
    // If the caret counted toward the centred width, the text would jump sideways at every blink.
    EXPECT_EQ(drawn[0][0], drawn[1][0]);
}
