// The demo content's widget showcase and message boxes drawn by the real
// renderer over the built game folder, checked pixel by pixel against the
// colours of the sprites they draw.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_list_box.h"
#include "engine/gui/gui_ok_dialog.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "engine/platform/render_device_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "tests/content/game_folder_fixture.h"
#include "tests/support/gl_test_window.h"

namespace {
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// No sprite of the demo content carries this colour.
constexpr uint32_t kBackground = 0xFF4010C0u;
constexpr int kTolerance = 12;

int Channel(uint32_t c, int shift)
{
    return static_cast<int>((c >> shift) & 0xFF);
}

bool Close(uint32_t a, uint32_t b, int tolerance = kTolerance)
{
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance)
            return false;
    return true;
}

// A window rectangle, top row first; right and bottom excluded.
struct Box
{
    int left, top, right, bottom;

    Box Shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    int Area() const { return std::max(0, right - left) * std::max(0, bottom - top); }
};

// The window pixels of a rectangle of the 1024 x 768 virtual screen, whose
// origin is its centre and whose y grows upwards.
Box FromVirtual(float x1, float y1, float x2, float y2)
{
    return {kWidth / 2 + static_cast<int>(std::min(x1, x2)),
            kHeight / 2 - static_cast<int>(std::max(y1, y2)),
            kWidth / 2 + static_cast<int>(std::max(x1, x2)),
            kHeight / 2 - static_cast<int>(std::min(y1, y2))};
}

// The colours a widget may show, within the tolerance: held as a grid of
// 8-level cells per channel, each colour marking the cells it reaches.
class Palette
{
public:
    Palette() : m_cells(32 * 32 * 32, false) {}

    void Add(uint32_t colour)
    {
        const int r = Channel(colour, 16), g = Channel(colour, 8), b = Channel(colour, 0);
        for (int cr = std::max(0, r - kTolerance) >> 3; cr <= std::min(255, r + kTolerance) >> 3;
             ++cr)
            for (int cg = std::max(0, g - kTolerance) >> 3;
                 cg <= std::min(255, g + kTolerance) >> 3; ++cg)
                for (int cb = std::max(0, b - kTolerance) >> 3;
                     cb <= std::min(255, b + kTolerance) >> 3; ++cb)
                    m_cells[(cr * 32 + cg) * 32 + cb] = true;
    }

    bool Holds(uint32_t colour) const
    {
        return m_cells[((Channel(colour, 16) >> 3) * 32 + (Channel(colour, 8) >> 3)) * 32 +
                       (Channel(colour, 0) >> 3)];
    }

private:
    std::vector<bool> m_cells;
};

// Level 0 of a device texture as ARGB, first row first.
std::vector<uint32_t> ReadTexture(const Texture& texture)
{
    const std::vector<uint8_t> bgra = ReadGlTexture(texture);
    std::vector<uint32_t> texels(bgra.size() / 4);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = static_cast<uint32_t>(bgra[i * 4 + 3]) << 24 |
                    static_cast<uint32_t>(bgra[i * 4 + 2]) << 16 |
                    static_cast<uint32_t>(bgra[i * 4 + 1]) << 8 | bgra[i * 4];
    return texels;
}

// A texel blended over a background by its alpha.
uint32_t OverBackground(uint32_t texel, uint32_t background)
{
    const int a = Channel(texel, 24);
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= static_cast<uint32_t>(
                   (Channel(texel, shift) * a + Channel(background, shift) * (255 - a)) / 255)
               << shift;
    return out;
}

// Every texel of the sprite's rectangle of its texture, over the
// background, added to the palette; how many texels were opaque enough to
// hide the background.
int AddSprite(Palette& palette, const char* name, uint32_t background = kBackground)
{
    Sprite* sprite = g_spriteRegistry->Get(name);
    EXPECT_NE(sprite, nullptr) << name;
    if (sprite == nullptr || sprite->m_texture == nullptr)
        return 0;
    const Texture& texture = *sprite->m_texture;
    const std::vector<uint32_t> texels = ReadTexture(texture);
    const int x1 =
        static_cast<int>(std::min(sprite->m_u1, sprite->m_u2) * texture.m_textureWidth + 0.5f);
    const int x2 =
        static_cast<int>(std::max(sprite->m_u1, sprite->m_u2) * texture.m_textureWidth + 0.5f);
    const int y1 =
        static_cast<int>(std::min(sprite->m_v1, sprite->m_v2) * texture.m_textureHeight + 0.5f);
    const int y2 =
        static_cast<int>(std::max(sprite->m_v1, sprite->m_v2) * texture.m_textureHeight + 0.5f);
    int opaque = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const uint32_t texel = texels[static_cast<size_t>(y) * texture.m_textureWidth + x];
            palette.Add(OverBackground(texel, background));
            if (Channel(texel, 24) > 200)
                ++opaque;
        }
    return opaque;
}

struct Frame
{
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * kWidth + x]; }
};

// What a region of the frame holds: how many pixels are in the palette and
// how many still show the background.
struct RegionCount
{
    int pixels = 0;
    int inPalette = 0;
    int background = 0;
};

RegionCount CountRegion(const Frame& frame, const Box& box, const Palette& palette)
{
    RegionCount count;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const uint32_t pixel = frame.At(x, y);
            ++count.pixels;
            count.inPalette += palette.Holds(pixel) ? 1 : 0;
            count.background += Close(pixel, kBackground) ? 1 : 0;
        }
    return count;
}

// The bounds of the pixels other than the background within a box.
Box DrawnBounds(const Frame& frame, const Box& within)
{
    Box drawn{kWidth, kHeight, 0, 0};
    for (int y = std::max(0, within.top); y < std::min(kHeight, within.bottom); ++y)
        for (int x = std::max(0, within.left); x < std::min(kWidth, within.right); ++x)
            if (!Close(frame.At(x, y), kBackground, 2))
                drawn = {std::min(drawn.left, x), std::min(drawn.top, y),
                         std::max(drawn.right, x + 1), std::max(drawn.bottom, y + 1)};
    return drawn;
}

// Pixels outside every box (grown by the margin) that are not background.
int CountStrayPixels(const Frame& frame, const std::vector<Box>& boxes, int margin,
                     uint32_t background = kBackground, const Box& area = {0, 0, kWidth, kHeight})
{
    int stray = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const bool covered = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
                return Box{b.left - margin, b.top - margin, b.right + margin, b.bottom + margin}
                    .Holds(x, y);
            });
            if (!covered && !Close(frame.At(x, y), background, 2) && ++stray <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " drawn outside the widgets: 0x"
                              << std::hex << frame.At(x, y);
        }
    return stray;
}

class WidgetShowcaseTest : public GameFolderTest
{
protected:
    WidgetShowcaseTest() : GameFolderTest(kWidth, kHeight) {}

    void SetUp() override
    {
        StartServices(KALVERIN_GAME_DIR);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(g_stringTable->Load("strings"));
        // The buttons' captions are the title menu's texts.
        ASSERT_TRUE(g_stringTable->Load("menu_strings"));
        ASSERT_TRUE(g_valueTable->Load("fonts"));
        ASSERT_TRUE(g_fontManager->Load());
    }

    void TearDown() override
    {
        m_list.Clear();
        GameFolderTest::TearDown();
    }

    Frame DrawList()
    {
        g_renderer->BeginScene();
        g_renderer->Clear(kBackground);
        m_list.Draw();
        g_renderer->EndScene();
        Frame frame{ReadGlFrame()};
        EXPECT_EQ(frame.pixels.size(), static_cast<size_t>(kWidth) * kHeight);
        return frame;
    }

    GUIControlList m_list;
};

// The widget regions as the layout places them.
const Box kTitle = FromVirtual(-300, 300, 300, 344);
const Box kButton = FromVirtual(-400, 180, -180, 240);
const Box kCheckBox = FromVirtual(-100, 190, -68, 222);
const Box kProgress = FromVirtual(-400, 70, -100, 100);
const Box kSlider = FromVirtual(-400, -20, -100, 10);
const Box kListbox = FromVirtual(100, -150, 400, 150);

TEST_F(WidgetShowcaseTest, EveryWidgetDrawsItsSpriteWhereTheLayoutPlacesIt)
{
    m_list.LoadLayout("widget_showcase", false);
    ASSERT_EQ(m_list.GetControls().size(), 6u);
    for (int id = 1; id <= 5; ++id)
        ASSERT_NE(m_list.FindById(id), nullptr) << id;
    auto* listbox = static_cast<GUIListbox*>(m_list.FindById(5));
    for (const char16_t* row : {u"Amber", u"Birch", u"Cedar"})
        listbox->AddItem(row);
    static_cast<GUIProgressBar*>(m_list.FindById(3))->AddToValue(0.5f);

    const Frame frame = DrawList();
    ASSERT_EQ(frame.pixels.size(), static_cast<size_t>(kWidth) * kHeight);

    Palette button, check, progress, panel, title;
    EXPECT_GT(AddSprite(button, "btn_main"), 0);
    EXPECT_GT(AddSprite(check, "check"), 0);
    EXPECT_GT(AddSprite(progress, "progress"), 0);
    EXPECT_GT(AddSprite(panel, "panel9"), 0);
    button.Add(0xFFF4F1DEu);
    panel.Add(0xFF3D2B1Fu);
    title.Add(0xFF3D2B1Fu);

    struct Expectation
    {
        const char* name;
        Box box;
        const Palette* palette;
        double minInPalette;  // share of the region
        double maxBackground; // share of the region
        // How far inside the box the drawn pixels end: the transparent rim
        // of the sprite as drawn at the widget's size.
        Box inset;
    };
    const Expectation expectations[] = {
        {"button", kButton, &button, 0.9, 0.1, {4, 1, 4, 2}},
        {"check box", kCheckBox, &check, 0.9, 0.5, {3, 3, 3, 3}},
        {"progress bar", kProgress, &progress, 0.9, 0.05, {2, 2, 2, 2}},
        {"slider", kSlider, &progress, 0.9, 0.05, {0, 2, 0, 0}},
        {"list box", kListbox, &panel, 0.85, 0.05, {5, 5, 5, 5}},
    };
    for (const Expectation& e : expectations) {
        const RegionCount count = CountRegion(frame, e.box.Shrunk(3), *e.palette);
        ASSERT_GT(count.pixels, 0) << e.name;
        const Box drawn = DrawnBounds(frame, e.box.Shrunk(-12));
        EXPECT_NEAR(drawn.left, e.box.left + e.inset.left, 1) << e.name << " left edge";
        EXPECT_NEAR(drawn.top, e.box.top + e.inset.top, 1) << e.name << " top edge";
        EXPECT_NEAR(drawn.right, e.box.right - e.inset.right, 1) << e.name << " right edge";
        EXPECT_NEAR(drawn.bottom, e.box.bottom - e.inset.bottom, 1) << e.name << " bottom edge";
        EXPECT_GE(count.inPalette, e.minInPalette * count.pixels)
            << e.name << ": " << count.inPalette << " of " << count.pixels
            << " in its sprite's colours";
        EXPECT_LE(count.background, e.maxBackground * count.pixels)
            << e.name << ": " << count.background << " of " << count.pixels << " still background";
    }

    // The bar is filled to half: the fill's orange left of the middle, the
    // empty track right of it.
    const int barRow = (kProgress.top + kProgress.bottom) / 2;
    const uint32_t filled =
        frame.At(kProgress.left + (kProgress.right - kProgress.left) / 4, barRow);
    const uint32_t empty =
        frame.At(kProgress.left + 3 * (kProgress.right - kProgress.left) / 4, barRow);
    EXPECT_GT(Channel(filled, 16), Channel(empty, 16) + 60) << std::hex << filled << " " << empty;
    EXPECT_GT(Channel(filled, 16), Channel(filled, 0) + 100) << std::hex << filled;

    // The button's caption is drawn in its text colour.
    Palette buttonText;
    buttonText.Add(0xFFF4F1DEu);
    EXPECT_GT(CountRegion(frame, kButton.Shrunk(8), buttonText).inPalette, 50) << "button caption";

    // The caption is dark text on the untouched background.
    const RegionCount caption = CountRegion(frame, kTitle, title);
    EXPECT_GT(caption.inPalette, 100) << "caption text pixels";
    EXPECT_GT(caption.background, caption.pixels / 2) << "caption background";

    // The list box rows: text colour below its top, none at the bottom.
    const Box firstRows{kListbox.left + 12, kListbox.top, kListbox.right - 12,
                        kListbox.top + 3 * 56 + 28};
    const Box lastRows{kListbox.left + 12, kListbox.bottom - 60, kListbox.right - 12,
                       kListbox.bottom - 8};
    Palette rowText;
    rowText.Add(0xFF3D2B1Fu);
    rowText.Add(0xFFD35400u);
    EXPECT_GT(CountRegion(frame, firstRows, rowText).inPalette, 100) << "list box rows";
    EXPECT_LT(CountRegion(frame, lastRows, rowText).inPalette, 10) << "list box rows past the last";

    EXPECT_EQ(
        CountStrayPixels(frame, {kTitle, kButton, kCheckBox, kProgress, kSlider, kListbox}, 3), 0);
}

// The extent of the pixels other than the background along one row and one
// column through the centre, away from the screen's edges.
struct Extent
{
    int left = -1, right = -1, top = -1, bottom = -1;
};

Extent CentreExtent(const Frame& frame, uint32_t background)
{
    Extent e;
    for (int x = 96; x < kWidth - 96; ++x)
        if (!Close(frame.At(x, kHeight / 2), background, 2)) {
            e.left = e.left < 0 ? x : e.left;
            e.right = x + 1;
        }
    for (int y = 72; y < kHeight - 72; ++y)
        if (!Close(frame.At(kWidth / 2, y), background, 2)) {
            e.top = e.top < 0 ? y : e.top;
            e.bottom = y + 1;
        }
    return e;
}

struct DialogCase
{
    const char* file;
    bool yesNo;
    const char16_t* text;
    float minWidth;
    float minHeight;
};

void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.file << ", " << std::u16string(c.text).size() << " characters";
}

// The transparent margin of the frame sprite around the drawn frame.
constexpr int kFrameMargin = 16;

class MessageBoxTest : public WidgetShowcaseTest, public testing::WithParamInterface<DialogCase>
{};

TEST_P(MessageBoxTest, SizesItselfFromItsTextAndDrawsItsFrame)
{
    const DialogCase& c = GetParam();
    const std::u16string text = c.text;
    GUIMessageDialog* dialog = nullptr;
    if (c.yesNo)
        dialog = m_list.Add(GUIYesNoDialog::Create(text));
    else
        dialog = m_list.Add(GUIOkDialog::Create(text));
    ASSERT_NE(dialog, nullptr);
    dialog->Show(0);
    ASSERT_NE(dialog->GetTextControl(), nullptr);

    ASSERT_NE(dialog->GetBaseControl(), nullptr);
    const Rect rect = dialog->GetBaseControl()->GetRect();
    const float width = rect.x2 - rect.x1;
    const float height = std::abs(rect.y2 - rect.y1);
    g_fontManager->SelectFont(1);
    const float size = g_valueTable->GetFloat("fs_msgbox_text", 20.0f);
    const float textWidth = g_fontManager->MeasureWidth(text.c_str(), size, true);
    EXPECT_GE(width, std::max(c.minWidth, textWidth + 100.0f));
    EXPECT_LT(width, std::max(c.minWidth, textWidth + 100.0f) + 12.0f);
    EXPECT_GE(height, c.minHeight);
    EXPECT_EQ(static_cast<int>(width) % 12, 0);
    EXPECT_EQ(static_cast<int>(height) % 12, 0);

    const Frame frame = DrawList();
    ASSERT_EQ(frame.pixels.size(), static_cast<size_t>(kWidth) * kHeight);
    // The dialog shades the whole screen with half-transparent black, out
    // to its edges: the stretched shade samples nothing else.
    const uint32_t shaded = OverBackground(0x7F000000u, kBackground);
    const Box box = FromVirtual(rect.x1, rect.y1, rect.x2, rect.y2);
    EXPECT_EQ(CountStrayPixels(frame, {box}, 1, shaded), 0);

    // The frame lies inside the dialog's rect, centred, its margin that of
    // the frame sprite: the same for every size.
    const Extent extent = CentreExtent(frame, shaded);
    EXPECT_GE(extent.left, box.left);
    EXPECT_LE(extent.left, box.left + kFrameMargin + 2);
    EXPECT_GE(extent.left, box.left + kFrameMargin - 2);
    EXPECT_NEAR(box.right - extent.right, extent.left - box.left, 2);
    EXPECT_GE(extent.top, box.top);
    EXPECT_LE(extent.top, box.top + kFrameMargin + 2);
    EXPECT_GE(extent.top, box.top + kFrameMargin - 2);
    EXPECT_LE(extent.bottom, box.bottom);
    EXPECT_GE(extent.bottom, box.bottom - 2 * kFrameMargin);

    // Its four edges carry the frame sprite's colours; the sides above the
    // buttons, which may reach them.
    Palette frameColours;
    EXPECT_GT(AddSprite(frameColours, "dialog_frame", shaded), 0);
    const Box inner{extent.left + 2, extent.top + 2, extent.right - 2, extent.bottom - 2};
    const Box edges[] = {{inner.left, inner.top, inner.right, inner.top + 10},
                         {inner.left, inner.bottom - 10, inner.right, inner.bottom},
                         {inner.left, inner.top, inner.left + 10, kHeight / 2},
                         {inner.right - 10, inner.top, inner.right, kHeight / 2}};
    for (const Box& edge : edges) {
        const RegionCount count = CountRegion(frame, edge, frameColours);
        EXPECT_GE(count.inPalette, 0.9 * count.pixels) << count.inPalette << " of " << count.pixels;
        EXPECT_LE(count.background, 0.1 * count.pixels);
    }
    // The frame's brown rim at the left and right of the centre row.
    EXPECT_TRUE(Close(frame.At(extent.left + 3, kHeight / 2), 0xFF8D6E4Au, 24))
        << std::hex << frame.At(extent.left + 3, kHeight / 2);
    EXPECT_TRUE(Close(frame.At(extent.right - 4, kHeight / 2), 0xFF8D6E4Au, 24))
        << std::hex << frame.At(extent.right - 4, kHeight / 2);

    // The dark text is drawn on the light frame, in the text control's rect.
    const Rect t = dialog->GetTextControl()->GetRect();
    const Box textBox = FromVirtual(t.x1, t.y1, t.x2, t.y2);
    EXPECT_GE(textBox.left, inner.left);
    EXPECT_LE(textBox.right, inner.right);
    int dark = 0;
    for (int y = textBox.top; y < textBox.bottom; ++y)
        for (int x = textBox.left; x < textBox.right; ++x) {
            const uint32_t p = frame.At(x, y);
            dark += Channel(p, 16) + Channel(p, 8) + Channel(p, 0) < 300 ? 1 : 0;
        }
    EXPECT_GT(dark, 10 * static_cast<int>(text.size()) / 2) << "text pixels";
}

INSTANTIATE_TEST_SUITE_P(
    DemoDialogs, MessageBoxTest,
    testing::Values(
        DialogCase{"ok_dlg", false, u"Saved.", 408.0f, 204.0f},
        DialogCase{"ok_dlg", false,
                   u"The game could not find a saved game for this player, so a new one begins.",
                   408.0f, 204.0f},
        DialogCase{"yesno_dlg", true, u"Quit?", 432.0f, 216.0f},
        DialogCase{"yesno_dlg", true,
                   u"Do you really want to delete this player and every saved game of theirs?",
                   432.0f, 216.0f}),
    [](const testing::TestParamInfo<DialogCase>& test) {
        return std::string(test.param.yesNo ? "YesNo" : "Ok") +
               (test.index % 2 == 0 ? "Short" : "Long");
    });
} // namespace
