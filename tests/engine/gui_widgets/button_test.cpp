/*
 * Drives push buttons and a check box with simulated mouse input and checks the ids, rectangles,
 * texture coordinates and quads that come out. The input tests put a control in a list, move the
 * mouse, dispatch an event to the list and compare the id returned for each step. The drawing
 * tests call Draw and read the recorded quads with TakeQuads, which hands over what has gathered
 * since the last call. The origin is the centre of the screen and y grows upward, so a 64 x 64
 * button placed there spans 0 to 64 on both axes.
 */
#include "engine/gui/gui_button.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui_check_box.h"
#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "tests/support/recording_render_device.h"
#include "tests/engine/gui_widgets/widget_fixture.h"

namespace {

// (10, 10) lies inside even the flattest button clicked here, 64 x 16 with four bands; (300, 300)
// misses it.
constexpr Vec2 kInside{10.0f, 10.0f};
constexpr Vec2 kOutside{300.0f, 300.0f};

class ButtonTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        Mount();
    }

    // A band button of the sprite's width with its first corner at the
    // centre of the screen: 64 x 64 with one frame.
    GUIButton* AddButton(const std::string& flags = "", const std::string& frames = "1",
                         const std::string& attributes = "")
    {
        // The caller's flags follow a fixed "o", which selects the band layout, so "l" becomes
        // "ol". The list takes ownership and the plain pointer is kept only for the checks.
        auto* button = list.Add(std::make_unique<GUIButton>(
            Element("<button id=\"7\" spr=\"btn\" flags=\"o" + flags + "\" frames=\"" + frames +
                    "\" " + attributes + "/>"),
            nullptr));
        return button;
    }

    // Steps: i / o move inside / outside, d press, u release. The ids the
    // list returned, one per step.
    std::vector<int> Run(const std::string& steps)
    {
        std::vector<int> ids;
        // A press or release happens wherever the last i or o left the mouse: "idou" presses
        // inside and releases outside.
        for (char step : steps) {
            if (step == 'i' || step == 'o') {
                MoveMouse(step == 'i' ? kInside : kOutside);
                ids.push_back(list.Dispatch(kEventMouseMove, 0, app->GetMousePosition()));
            } else {
                ids.push_back(list.Dispatch(step == 'd' ? kEventLeftDown : kEventLeftUp, 0,
                                            app->GetMousePosition()));
            }
        }
        return ids;
    }

    // Owns the controls, so a pointer from AddButton is valid only until DeleteAll.
    GUIControlList list;
};

} // namespace

TEST_F(ButtonTest, EventSequencesReportTheIdOnlyForAClick)
{
    struct Case
    {
        const char* flags;
        bool enabled;
        const char* steps;
        std::vector<int> ids;
    };
    // A plain button reports 7 for a release over it while it holds the press, so leaving and
    // coming back ("idoiu") still clicks. With "h" the press reports as well. With "l" the second
    // move outside reports, and the release after it gives 0.
    const Case cases[] = {
        {"", true, "idu", {0, 0, 7}},
        {"", true, "idou", {0, 0, 0, 0}},
        {"", true, "idoiu", {0, 0, 0, 0, 7}},
        // The list takes the hover away after the move that leaves.
        {"l", true, "idoou", {0, 0, 0, 7, 0}},
        {"h", true, "idu", {0, 7, 7}},
        {"h", true, "idou", {0, 7, 0, 0}},
        {"", false, "idu", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case gets a new button, so no press or hover carries over from the one before.
        list.DeleteAll();
        GUIButton* button = AddButton(c.flags);
        button->SetEnabled(c.enabled);
        EXPECT_EQ(Run(c.steps), c.ids) << c.flags << " " << c.steps;
        // Holds for a release outside too: it gives no click but must still end the press.
        EXPECT_FALSE(button->IsPressed()) << c.flags << " " << c.steps;
        MoveMouse(kOutside);
        list.Dispatch(kEventMouseMove, 0, app->GetMousePosition());
    }
}

TEST_F(ButtonTest, ResetClearsPressAndHoverSoALaterReleaseIsNoClick)
{
    GUIButton* button = AddButton();
    Run("id");
    ASSERT_TRUE(button->IsPressed());
    // The pointer stays inside the button, so the 0 for the release below comes from the cleared
    // press and not from the position.
    list.ResetAll();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsHovered());
    EXPECT_EQ(Run("u"), std::vector<int>{0});
}

TEST_F(ButtonTest, LayoutSizeFromTheSpriteAndFrameLayout)
{
    struct Case
    {
        const char* attributes;
        Rect rect;
        int layout;
    };
    // The sprite is 64 x 64 and four frames are the default: the grid gives 64 / 2 = 32 a side,
    // bands give 64 / 4 = 16 in height. Two frames without "o" also become bands but keep the full
    // 64 x 64. With "rt" the offsets count inward from the corner (512, 384): x2 = 512 - 20 = 492,
    // x1 = 492 - 32 = 460. An inverted button has x1 beyond x2, so x1 < x2 cannot be relied on.
    const Case cases[] = {
        {"", {0, 0, 32, 32}, GUIButton::kFramesGrid},
        {"flags=\"o\"", {0, 0, 64, 16}, GUIButton::kFramesBands},
        {"w=\"40\" h=\"50\"", {0, 0, 40, 50}, GUIButton::kFramesGrid},
        {"frames=\"2\" flags=\"o\"", {0, 0, 64, 32}, GUIButton::kFramesBands},
        {"frames=\"2\"", {0, 0, 64, 64}, GUIButton::kFramesBands},
        {"x=\"20\" y=\"20\" bind=\"rt\"", {460, 332, 492, 364}, GUIButton::kFramesGrid},
        {"w=\"40\" h=\"50\" inv=\"h\"", {-40, 0, -80, 50}, GUIButton::kFramesGrid},
    };
    for (const Case& c : cases) {
        GUIButton button(Element(std::string("<button spr=\"btn\" ") + c.attributes + "/>"),
                         nullptr);
        const Rect& r = button.GetRect();
        EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}),
                  (std::vector<float>{c.rect.x1, c.rect.y1, c.rect.x2, c.rect.y2}))
            << c.attributes;
        EXPECT_EQ(button.GetFrameLayout(), c.layout) << c.attributes;
    }
}

TEST_F(ButtonTest, FrameUVsForBandsAndTheTwoColumnGrid)
{
    // The sprite covers the whole texture, so the expected coordinates are plain fractions of 1.
    Sprite sprite;
    sprite.m_u1 = 0.0f;
    sprite.m_v1 = 0.0f;
    sprite.m_u2 = 1.0f;
    sprite.m_v2 = 1.0f;
    GUIButton button(1, 0, 0, 10, 10, nullptr);
    struct Case
    {
        int layout, index, count;
        Rect uv;
    };
    // A band runs from index / count to (index + 1) / count in v. In the grid the column is index
    // % 2 and the row index / 2, with the row count rounded up: frame 2 of 3 is column 0, row 1 of
    // 2, which gives (0, 0.5) to (0.5, 1).
    const Case cases[] = {
        {GUIButton::kFramesBands, 0, 1, {0, 0, 1, 1}},
        {GUIButton::kFramesBands, 1, 2, {0, 0.5f, 1, 1}},
        {GUIButton::kFramesBands, 3, 4, {0, 0.75f, 1, 1}},
        {GUIButton::kFramesGrid, 0, 4, {0, 0, 0.5f, 0.5f}},
        {GUIButton::kFramesGrid, 1, 4, {0.5f, 0, 1, 0.5f}},
        {GUIButton::kFramesGrid, 3, 4, {0.5f, 0.5f, 1, 1}},
        // Two frames in the grid are the halves side by side, inside the
        // sprite.
        {GUIButton::kFramesGrid, 1, 2, {0.5f, 0, 1, 1}},
        {GUIButton::kFramesGrid, 2, 3, {0, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        button.SetFrameLayout(c.layout);
        const Rect uv = button.GetFrameUV(c.index, c.count, sprite);
        EXPECT_EQ((std::vector<float>{uv.x1, uv.y1, uv.x2, uv.y2}),
                  (std::vector<float>{c.uv.x1, c.uv.y1, c.uv.x2, c.uv.y2}))
            << c.layout << " " << c.index << "/" << c.count;
    }
}

TEST_F(ButtonTest, DrawnStateFrameFollowsPressHoverAndEnabled)
{
    GUIButton* button = AddButton("", "4");
    // Drops whatever was recorded earlier, so that at(0) is the first quad of the next Draw.
    TakeQuads();
    button->Draw();
    EXPECT_EQ(TakeQuads().at(0).v1, 0.0f);
    Run("id");
    button->Draw();
    EXPECT_EQ(TakeQuads().at(0).v1, 0.5f) << "pressed and hovered: frame 2";
    button->SetEnabled(false);
    button->Draw();
    EXPECT_EQ(TakeQuads().at(0).v1, 0.75f) << "disabled: frame 3";
    // The reset clears press and hover but the button stays disabled. With two frames there is no
    // frame 3 to show, hence frame 0.
    list.ResetAll();
    button->SetFrames(2);
    button->Draw();
    EXPECT_EQ(TakeQuads().at(0).v1, 0.0f) << "disabled with two frames: frame 0";
}

TEST_F(ButtonTest, HoverGlowDrawsTheHoverFrameAndTheCaptionTwice)
{
    GUIButton* button = AddButton("", "4", "fci=\"FF101010\" fca=\"FF808080\"");
    button->SetText(u"OK");
    Run("i");
    // The glow rises by 2/3 per unit of time: 191.25 x 2 / 3 = 127.5, half of 255. As an alpha it
    // is cut to 127, the 0x7F in the colours below.
    button->Update(191.25f);
    EXPECT_FLOAT_EQ(button->GetGlow(), 127.5f);
    TakeQuads();
    button->Draw();
    std::vector<DrawnQuad> quads = TakeQuads();
    ASSERT_EQ(quads.size(), 2u + 4u) << "frame, glow frame, two glyphs twice";
    EXPECT_EQ(quads[1].colour, 0x7FFFFFFFu);
    EXPECT_EQ(quads[1].v1, 0.25f);
    EXPECT_EQ(quads[2].colour, 0xFF101010u) << "caption at full alpha while glowing";
    EXPECT_EQ(quads[4].colour, 0x7F808080u);
    // The glowing caption must lie exactly on the normal one, or the text would look doubled.
    EXPECT_EQ(quads[4].x1, quads[2].x1);

    Run("o");
    button->Update(1000.0f);
    EXPECT_EQ(button->GetGlow(), 0.0f);
    // A second long update shows that the glow stops at 0 and does not go negative.
    button->Update(1000.0f);
    EXPECT_EQ(button->GetGlow(), 0.0f);
}

TEST_F(ButtonTest, OverlayIsDrawnOnlyWithoutAVisibleCaptionAndFadesWithTheButtonButNotTheCaption)
{
    // A caption colour with alpha 0 counts as no visible caption, although the text is set, so the
    // overlay is drawn.
    GUIButton* button = AddButton("", "1", "ovr=\"icon\" ofx=\"5\" fci=\"00282828\"");
    button->SetText(u"OK");
    button->SetColour(0x80FFFFFFu);
    TakeQuads();
    button->Draw();
    std::vector<DrawnQuad> quads = TakeQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1].colour, 0x80FFFFFFu);
    // A 32 x 32 icon centred on (37, 32): top edge first.
    EXPECT_EQ((std::vector<float>{quads[1].x1, quads[1].y1, quads[1].x2, quads[1].y2}),
              (std::vector<float>{21, 48, 53, 16}));

    button->SetCaptionColour(0xFF282828u);
    button->Draw();
    quads = TakeQuads();
    ASSERT_EQ(quads.size(), 1u + 2u) << "frame and caption, no overlay";
    EXPECT_EQ(quads[1].colour, 0xFF282828u) << "the caption keeps its own alpha";
    EXPECT_EQ(quads[0].colour, 0x80FFFFFFu);
}

TEST_F(ButtonTest, OverlaySetsItsBlendModeAndRestoresTheDefault)
{
    GUIButton* button = AddButton("", "1", "ovr=\"icon\" ovb=\"2\"");
    // Starts from a known blend mode, so that the switches logged below belong to the overlay.
    g_renderer->SetBlendMode(kBlendAlpha);
    TakeQuads();
    button->Draw();
    // Anything the renderer still holds back must reach the device before its log is read.
    g_renderer->Flush();
    std::vector<std::string> modes;
    // rfind with position 0 can match only at the start of an entry, which makes it a prefix test.
    for (const std::string& entry : device->log)
        if (entry.rfind("SetBlendMode", 0) == 0)
            modes.push_back(entry);
    EXPECT_EQ(modes, (std::vector<std::string>{"SetBlendMode 2", "SetBlendMode 0"}));
}

TEST_F(ButtonTest, CheckBoxTogglesOnAReleaseOverItAndDrawsTheMatchingHalf)
{
    auto* box = list.Add(
        std::make_unique<GUICheckBox>(Element("<checkbox id=\"9\" spr=\"check\"/>"), nullptr));
    const Rect& r = box->GetRect();
    EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}), (std::vector<float>{0, 0, 32, 32}));

    EXPECT_EQ(Run("idu"), (std::vector<int>{0, 0, 9}));
    EXPECT_TRUE(box->IsChecked());
    // The box is already checked here; a release outside must neither toggle it nor report its id.
    EXPECT_EQ(Run("idou"), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(box->IsChecked()) << "a release elsewhere changes nothing";
    list.ResetAll();
    EXPECT_TRUE(box->IsChecked());

    TakeQuads();
    box->Draw();
    std::vector<DrawnQuad> quads = TakeQuads();
    ASSERT_EQ(quads.size(), 1u);
    // The checked state is the right half of the texture; after the next click u2 is 0.5, the left
    // half.
    EXPECT_EQ((std::vector<float>{quads[0].u1, quads[0].u2}), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(quads[0].y1, 32.0f) << "texture top at y2";
    EXPECT_EQ(Run("idu"), (std::vector<int>{0, 0, 9}));
    box->Draw();
    EXPECT_EQ(TakeQuads().at(0).u2, 0.5f);
}
