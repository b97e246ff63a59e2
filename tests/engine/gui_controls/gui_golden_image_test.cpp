#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/file_system.h"
#include "engine/gui/gui_control_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/support/gl_test_window.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

constexpr uint32_t kBlack = 0xFF000000u, kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u,
                   kBlue = 0xFF0000FFu, kYellow = 0xFFFFFF00u, kMagenta = 0xFFFF00FFu,
                   kCyan = 0xFF00FFFFu, kWhite = 0xFFFFFFFFu, kOrange = 0xFFFF8000u,
                   kGrey = 0xFF808080u;

// A region of the expected frame in window pixels, top row first. Pixels
// this close to its edges may blend with a neighbour under linear
// filtering: more where few texels are stretched over many pixels.
struct Region
{
    int left, top, right, bottom;
    uint32_t colour;
    int slackX = 1;
    int slackY = 1;
};

// Five picture controls of a layout on the 1024 x 768 screen: a plain
// picture, a two-colour one upright and mirrored upside down, a nine-cell
// frame and a strip whose repeated sprite overhangs its rect.
const char kLayout[] = R"(<controls>
  <pic id="1" spr="red" x="-400" y="300" w="100" h="-50"/>
  <pic id="2" spr="split" x="-250" y="300" w="100" h="-50"/>
  <pic id="3" spr="split" x="-100" y="300" w="100" h="-50" inv="v"/>
  <tilepic id="4" spr="nine" x="0" y="-100" w="150" h="90"/>
  <tilexpic id="5" spr="bar" tile="4" x="200" y="200" w="50" h="-10"/>
</controls>)";

const std::vector<Region> kExpected = {
    {112, 84, 212, 134, kRed},           {262, 84, 362, 109, kGreen, 1, 5},
    {262, 109, 362, 134, kBlue, 1, 5},   {412, 84, 512, 109, kBlue, 1, 5},
    {412, 109, 512, 134, kGreen, 1, 5},  {512, 394, 522, 404, kRed},
    {522, 394, 652, 404, kGreen, 8, 1},  {652, 394, 662, 404, kBlue},
    {512, 404, 522, 474, kYellow, 1, 6}, {522, 404, 652, 474, kMagenta, 8, 6},
    {652, 404, 662, 474, kCyan, 1, 6},   {512, 474, 522, 484, kWhite},
    {522, 474, 652, 484, kOrange, 8, 1}, {652, 474, 662, 484, kGrey},
    {712, 184, 772, 194, kYellow},
};

// Outside every region by more than this the frame is black.
constexpr int kBackgroundGap = 2;
constexpr int kChannelTolerance = 8;

// The colour a pixel must have, or false where it may blend.
bool ExpectedAt(int x, int y, uint32_t& colour)
{
    for (const Region& r : kExpected) {
        if (x >= r.left + r.slackX && x < r.right - r.slackX && y >= r.top + r.slackY &&
            y < r.bottom - r.slackY) {
            colour = r.colour;
            return true;
        }
    }
    for (const Region& r : kExpected)
        if (x >= r.left - kBackgroundGap && x < r.right + kBackgroundGap &&
            y >= r.top - kBackgroundGap && y < r.bottom + kBackgroundGap)
            return false;
    colour = kBlack;
    return true;
}

bool Close(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > kChannelTolerance)
            return false;
    }
    return true;
}

// R, G, B, A bytes of w x h texels given by texel(x, y) in ARGB.
template <typename F>
void MakeTexture(const std::string& name, int w, int h, F texel)
{
    std::vector<uint8_t> bytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = texel(x, y);
            bytes.insert(bytes.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                       static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 24)});
        }
    ASSERT_NE(g_textureManager->CreateFromPixels(name, w, h, kPixelFormatArgb, kTextureHasAlpha,
                                                 bytes.data()),
              nullptr);
}

class GoldenImageTest : public GlWindowTest
{
protected:
    GoldenImageTest() : GlWindowTest(kWidth, kHeight) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GlWindowTest::SetUp());
        CreateSpriteRegistry();
        std::ofstream(m_scratch.Path() / "golden.xml") << kLayout;
        CreateFileSystem();
        g_fileSystem->Mount(m_scratch.Path().string());
    }

    void TearDown() override
    {
        m_list.Clear();
        delete g_spriteRegistry;
        GlWindowTest::TearDown();
        delete g_fileSystem;
    }

    GUIControlList m_list;
    ScratchFolder m_scratch{"golden"};
};

} // namespace

TEST_F(GoldenImageTest, SmallLayoutDrawsTheExpectedFrame)
{
    MakeTexture("red", 8, 8, [](int, int) { return kRed; });
    MakeTexture("split", 8, 8, [](int, int y) { return y < 4 ? kGreen : kBlue; });
    const uint32_t cells[3][3] = {
        {kRed, kGreen, kBlue}, {kYellow, kMagenta, kCyan}, {kWhite, kOrange, kGrey}};
    MakeTexture("nine", 30, 30, [&](int x, int y) { return cells[y / 10][x / 10]; });
    MakeTexture("bar", 20, 10, [](int, int) { return kYellow; });

    m_list.LoadLayout("golden", false);
    ASSERT_EQ(m_list.GetControls().size(), 5u);
    g_renderer->BeginScene();
    g_renderer->Clear(kBlack);
    m_list.Draw();
    g_renderer->EndScene();
    const std::vector<uint32_t> frame = ReadGlFrame();
    ASSERT_EQ(frame.size(), static_cast<size_t>(kWidth) * kHeight);

    int compared = 0;
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint32_t expected = 0;
            if (!ExpectedAt(x, y, expected))
                continue;
            ++compared;
            const uint32_t actual = frame[static_cast<size_t>(y) * kWidth + x];
            if (!Close(actual, expected) && ++wrong <= 10)
                ADD_FAILURE() << std::hex << "pixel " << std::dec << x << "," << y << ": 0x"
                              << std::hex << actual << " instead of 0x" << expected;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(compared, kWidth * kHeight * 9 / 10);
}
