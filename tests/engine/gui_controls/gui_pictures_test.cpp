/*
 * Checks the geometry and drawing of plain, animated, tiled and strip pictures, plus the angle and
 * matrix helpers behind turned ones. Controls are built directly or from a layout element, and
 * DrawnQuads then returns the quads they draw, whose rects, texture coordinates and number are
 * compared. State changes around a draw are read from the log of the test device. The y axis
 * points up, so an upright picture has y1 above y2 and a negative height in its layout. The tests
 * share three sprites made in SetUp and copy one before altering it.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gui/gui_ani_pic.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_tile_pic.h"
#include "engine/gui/gui_tile_x_pic.h"
#include "engine/gui/gui_turn.h"
#include "tests/engine/gui_controls/gui_test_services.h"

namespace {

// Tiled pictures cut their sprite into three by three cells; this is the side of one cell in
// texture coordinates.
constexpr float kThirdUV = 1.0f / 3.0f;

class PicturesTest : public GuiServicesTest
{
protected:
    void SetUp() override
    {
        GuiServicesTest::SetUp();
        m_sprite = MakeSprite("pic64", 64, 32);
        // As 2 x 3 frames the grid has cells of 32 x 32, and a third of the panel is 10 x 10,
        // which keeps the expected numbers whole.
        m_grid = MakeSprite("grid", 64, 96);
        m_panel = MakeSprite("panel", 30, 30);
    }

    // Log entries from the first that starts with one of the prefixes.
    std::vector<std::string> StateLog(const std::vector<std::string>& prefixes) const
    {
        std::vector<std::string> out;
        // rfind from position 0 can match only at the start of an entry. Entries with none of the
        // prefixes are dropped wherever they stand, and the rest keep the order of the log.
        for (const std::string& entry : m_device->log)
            for (const std::string& prefix : prefixes)
                if (entry.rfind(prefix, 0) == 0)
                    out.push_back(entry);
        return out;
    }

    Sprite* m_sprite = nullptr;
    Sprite* m_grid = nullptr;
    Sprite* m_panel = nullptr;
};

} // namespace

TEST(TurnTest, AnglesAreNormalisedWithoutLooping)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        float in, out;
    };
    // The sign is kept, so -370 becomes -10 and not 350. Infinities and NaN have no remainder and
    // become 0.
    for (const Case c :
         {Case{720, 0}, {-360, 0}, {370, 10}, {-370, -10}, {45, 45}, {inf, 0}, {-inf, 0}, {nan, 0}})
        EXPECT_EQ(NormaliseAngle(c.in), c.out) << c.in;
    // At 1e30 neighbouring floats are much further apart than 360, so taking off one turn at a
    // time would never change the value. Only the range is checked, since the exact remainder is
    // of no interest.
    const float huge = NormaliseAngle(1e30f);
    EXPECT_LT(std::fabs(huge), 360.0f);
}

TEST_F(PicturesTest, TurnedPictureSetsAndResetsTheWorldMatrix)
{
    struct Case
    {
        float angle;
        int worldSets;
    };
    // A turned picture sets the world matrix before its quad and resets it afterwards, hence 2.
    // Full turns normalise to 0 and leave the matrix alone. The count covers one draw only: 370
    // and 1e30 each expect 2, not a running total.
    for (const Case c : {Case{0, 0}, {720, 0}, {-360, 0}, {370, 2}, {1e30f, 2}}) {
        GUIPic pic(1, 0, 0, 0, 0, m_sprite);
        pic.SetAngle(c.angle);
        EXPECT_EQ(DrawnQuads(pic).size(), 1u) << c.angle;
        EXPECT_EQ(m_device->Count("SetWorldTransform"), c.worldSets) << c.angle;
    }
    // The turn is about the centre: the centre maps onto itself.
    const Matrix4 m = TurnMatrix({32, -16}, 90, {32, -16});
    const Vec3 centre = m.TransformPoint({32, -16, 0});
    EXPECT_NEAR(centre.x, 32, 1e-4f);
    EXPECT_NEAR(centre.y, -16, 1e-4f);
    // A positive angle turns clockwise on screen (y up).
    const Vec3 right = m.TransformPoint({42, -16, 0});
    // The point lies 10 to the right of the centre; after the turn it lies 10 below, at -16 - 10 =
    // -26.
    EXPECT_NEAR(right.x, 32, 1e-4f);
    EXPECT_NEAR(right.y, -26, 1e-4f);
}

TEST_F(PicturesTest, LayoutGeometryOfPictures)
{
    struct Case
    {
        std::string element;
        Rect rect;
    };
    const Case cases[] = {
        // Size defaults: the sprite's width and minus its height (upright).
        {R"(<pic spr="pic64" x="10" y="20"/>)", {10, 20, 74, -12}},
        {R"(<pic spr="pic64" x="10" y="20" w="100"/>)", {10, 20, 110, -12}},
        // A horizontal mirror lands one width further left without "r"...
        {R"(<pic spr="pic64" x="10" y="20" inv="h"/>)", {-54, 20, -118, -12}},
        // ...and on the unmirrored area with it.
        {R"(<pic spr="pic64" x="10" y="20" inv="h" bind="r"/>)", {502, 20, 438, -12}},
        {R"(<pic spr="pic64" x="10" y="20" bind="r"/>)", {438, 20, 502, -12}},
        // A vertical mirror keeps the span, flipped.
        {R"(<pic spr="pic64" x="10" y="20" inv="v"/>)", {10, -12, 74, 20}},
        {R"(<pic spr="pic64" x="10" y="20" bind="b"/>)", {10, -332, 74, -364}},
        // Without a sprite the size stays as given.
        {R"(<pic spr="nothing" x="10" y="20"/>)", {10, 20, 10, 20}},
        // Animations default to one cell of the grid.
        {R"(<anipic spr="grid" frames_x="2" frames_y="3" x="5"/>)", {5, 0, 37, -32}},
        {R"(<tilepic spr="panel" w="90" h="60"/>)", {0, 0, 90, 60}},
    };
    // The screen edges are at x 512 and y 384. With r the picture ends at 512 - 10 = 502 and
    // starts at 502 - 64 = 438; mirrored, the two x values swap. Without r the mirror starts at 10
    // - 64 = -54 and runs on to -118. With b the lower edge is -384 + 20 = -364 and the upper one
    // 32 above it. A grid cell is 64 / 2 by 96 / 3.
    for (const Case& c : cases) {
        auto control = MakeControl(c.element);
        ASSERT_NE(control, nullptr) << c.element;
        SCOPED_TRACE(c.element);
        ExpectRect(control->GetRect(), c.rect);
        // None of the elements sets these two, so they are the defaults of a picture from a
        // layout.
        EXPECT_TRUE(control->IsPassThrough());
        EXPECT_FALSE(control->IsEnabled());
    }
}

TEST_F(PicturesTest, PictureDrawsItsQuadScaledAboutTheCentre)
{
    GUIPic pic(1, 0, 0, -40, -20, m_sprite); // mirrored
    std::vector<DrawnQuad> quads = DrawnQuads(pic);
    ASSERT_EQ(quads.size(), 1u);
    ExpectRect(quads[0].rect, {0, 0, -40, -20});
    ExpectRect(quads[0].uv, {0, 0, 1, 1});
    // The centre is (-20, -10) and the half size 20 x 10. Doubled, that reaches 40 to each side
    // and 20 up and down: x -60 to 20, y 10 to -30.
    pic.SetScale(2.0f);
    quads = DrawnQuads(pic);
    ASSERT_EQ(quads.size(), 1u);
    // Scaled, the mirroring is lost: x1 < x2 and y1 above y2.
    ExpectRect(quads[0].rect, {-60, 10, 20, -30});
}

TEST_F(PicturesTest, NothingIsDrawnWithoutSpriteTextureOrAlpha)
{
    GUIPic transparent(1, 0, 0, 0, 0, m_sprite);
    transparent.SetColour(0x00FFFFFFu);
    GUIPic bare(1, 0, 0, 10, 10, nullptr);
    // The texture is removed from a copy, so the shared sprite keeps its own. The copy is declared
    // before the picture that points to it and so outlives it.
    Sprite untextured = *m_sprite;
    untextured.m_texture = nullptr;
    GUIPic noTexture(1, 0, 0, 0, 0, &untextured);
    for (GUIPic* pic : {&transparent, &bare, &noTexture})
        EXPECT_TRUE(DrawnQuads(*pic).empty());
}

TEST_F(PicturesTest, CompositeBackgroundIgnoresAngleAndScale)
{
    Sprite composite = *m_sprite;
    // Sprite and texture are both copied: the sprite only points to its texture, so setting the
    // flag through it would change the shared one.
    Texture texture = *m_sprite->m_texture;
    texture.m_flags |= kTextureComposite;
    composite.m_texture = &texture;
    GUIPic pic(1, 0, 0, 0, 0, &composite);
    pic.SetAngle(30);
    pic.SetScale(3);
    // Only the scaled width, 64 * 3 = 192, is ruled out; how the background is split into quads is
    // left open.
    for (const DrawnQuad& quad : DrawnQuads(pic))
        EXPECT_NE(std::fabs(quad.rect.x2 - quad.rect.x1), 64 * 3);
    EXPECT_EQ(m_device->Count("SetWorldTransform"), 0);
}

TEST_F(PicturesTest, ScrolledPictureWrapsAroundItsQuad)
{
    auto pic = MakeControl(R"(<pic spr="pic64" tca="0.1" tcx="1"/>)");
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(pic->IsUVWrap());
    EXPECT_NEAR(pic->GetUVRect().x1, 0.1f, 1e-6f);
    // The sampler flags stay set on the device until cleared, so the order matters: set before the
    // draw, cleared after it, or later pictures would wrap as well.
    DrawnQuads(*pic);
    EXPECT_EQ(
        StateLog({"SetSamplerFlags", "DrawIndexed", "ClearSamplerFlags"}),
        (std::vector<std::string>{"SetSamplerFlags 3", "DrawIndexed 4 6", "ClearSamplerFlags 3"}));
}

TEST_F(PicturesTest, FlickerFlagStartsTransparent)
{
    auto pic = MakeControl(R"(<pic spr="pic64" flags="c" ovt="2" ova="0.2"/>)");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->GetChangerCount(), 1u);
    // No Update has run yet, so the alpha of 0 comes from building the control.
    EXPECT_EQ(pic->GetColour() >> 24, 0u);
}

TEST_F(PicturesTest, AnimationSteppingTable)
{
    struct Case
    {
        std::string attributes;
        std::vector<float> frameTimes;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {R"(frame_time="100")", {250, 16}, {1, 2}},
        {R"(frame_time="100")", {99, 1, 1}, {0, 0, 1}},
        {R"(frame_time="100" speed="-1")", {150, 150, 150}, {5, 4, 3}},
        {R"(frame_time="100" speed="0")", {1000, 1000}, {0, 0}},
        {R"(frame_time="100" frame_last="2")", {150, 150, 150}, {1, 0, 1}},
        {R"(frame_time="100" frame_last="0")", {150, 150}, {0, 0}},
        {R"(frame_time="100" frame_last="0" speed="-1")", {150, 150}, {0, 0}},
        {R"(frame_time="-5")", {1.5f, 1.5f}, {1, 2}},
    };
    // An update steps by one frame at most and carries the rest over: 250 gives frame 1 with 150
    // left, and 16 more give frame 2. The time has to be exceeded, so 99 + 1 = 100 does not step
    // yet. Backwards, frame 0 wraps to 5, the last of 2 x 3. frame_last is exclusive: 2 alternates
    // between 0 and 1, and 0 keeps the first frame in either direction. A negative frame time
    // still steps forward.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        auto control =
            MakeControl(R"(<anipic spr="grid" frames_x="2" frames_y="3" )" + c.attributes + "/>");
        auto* ani = dynamic_cast<GUIAniPic*>(control.get());
        ASSERT_NE(ani, nullptr);
        for (size_t i = 0; i < c.frameTimes.size(); ++i) {
            ani->Update(c.frameTimes[i]);
            EXPECT_EQ(ani->GetFrame(), c.frames[i]) << "update " << i;
        }
    }
    auto control = MakeControl(R"(<anipic spr="grid" frame_time="100" angle="30"/>)");
    auto* ani = dynamic_cast<GUIAniPic*>(control.get());
    ani->Update(250);
    // One step used 100 of the 250.
    EXPECT_FLOAT_EQ(ani->GetFrameTimer(), 150);
    // Reset drops the frame and the carried time, while the angle still reads the layout's 30.
    ani->Reset();
    EXPECT_EQ(ani->GetFrame(), 0);
    EXPECT_EQ(ani->GetFrameTimer(), 0);
    EXPECT_EQ(ani->GetAngle(), 30);
}

TEST_F(PicturesTest, AnimationCellsRunDownTheColumns)
{
    // frame_last 8 lets the animation run past the six cells of the grid, as far as the frame 7
    // checked below.
    auto control = MakeControl(
        R"(<anipic spr="grid" frames_x="2" frames_y="3" frame_last="8" frame_time="10"/>)");
    auto* ani = dynamic_cast<GUIAniPic*>(control.get());
    ASSERT_NE(ani, nullptr);
    struct Case
    {
        int frame;
        Rect uv;
    };
    const Case cases[] = {
        {0, {0, 0, 0.5f, kThirdUV}},
        {1, {0, kThirdUV, 0.5f, 2 * kThirdUV}},
        {3, {0.5f, 0, 1, kThirdUV}},
        // Beyond the grid: nothing clamps it.
        {7, {1, kThirdUV, 1.5f, 2 * kThirdUV}},
    };
    int frame = 0;
    // The column is frame / 3 and the row frame % 3. Frame 7 is column 2, row 1, so u starts at 2
    // * 0.5 = 1, outside the sprite.
    for (const Case& c : cases) {
        while (frame < c.frame) {
            // 11 is just over the frame time of 10, so each update steps exactly once; the 1 left
            // over each time adds up without causing a second step.
            ani->Update(11);
            ++frame;
        }
        ASSERT_EQ(ani->GetFrame(), c.frame);
        const std::vector<DrawnQuad> quads = DrawnQuads(*ani);
        ASSERT_EQ(quads.size(), 1u);
        ExpectRect(quads[0].uv, c.uv, 1e-5f);
    }
}

TEST_F(PicturesTest, TiledTopEdgeCutsItsLastPiece)
{
    struct Case
    {
        float width;
        int whole;
        float cut; // width of the cut piece, 0 for none
    };
    // The corners take 10 on each side. A width of 53 leaves 33, three whole pieces and a cut one
    // of 3; a width of 19 leaves nothing between them.
    for (const Case c : {Case{50, 3, 0}, {53, 3, 3}, {19, 0, 0}}) {
        SCOPED_TRACE(c.width);
        GUITilePic tile(1, 0, 0, c.width, 40, 1, m_panel); // TW = TH = 10
        std::vector<DrawnQuad> top;
        // Only the top middle cell starts at u 1/3 and v 0, which tells its pieces from the
        // corners along the same edge.
        for (const DrawnQuad& q : DrawnQuads(tile))
            if (q.rect.y1 == 40 && std::fabs(q.uv.x1 - kThirdUV) < 1e-6f && q.uv.y1 == 0)
                top.push_back(q);
        ASSERT_EQ(top.size(), static_cast<size_t>(c.whole + (c.cut > 0 ? 1 : 0)));
        for (int i = 0; i < c.whole; ++i) {
            // The first piece starts at x 10, right after the left corner, and hangs 10 down from
            // the top at 40.
            ExpectRect(top[i].rect, {10.0f * (i + 1), 40, 10.0f * (i + 2), 30}, 1e-3f);
            EXPECT_NEAR(top[i].uv.x2, 2 * kThirdUV, 1e-6f);
        }
        if (c.cut > 0) {
            EXPECT_NEAR(top.back().rect.x2 - top.back().rect.x1, c.cut, 1e-3f);
            // The left 30% of the cell.
            EXPECT_NEAR(top.back().uv.x2, kThirdUV + 0.3f * kThirdUV, 1e-5f);
        }
    }
}

TEST_F(PicturesTest, TilePieceCounts)
{
    struct Case
    {
        std::string attributes;
        size_t quads;
    };
    // 50 x 40 in tiles of 10 x 10 (a third of the 30 x 30 sprite).
    const Case cases[] = {
        // Centre, four edges, four corners.
        {R"(tile="0")", 9},
        // A 3 x 2 centre, 3 + 2 + 2 + 3 edge pieces, the corners.
        {R"(tile="3")", 6 + 10 + 4},
        {R"(tile="1")", 1 + 10 + 4},
        // A tile size of 0 draws every part stretched.
        {R"(tile="3" tw="0" th="0")", 9},
        {R"(tile="1" th="0")", 1 + 3 + 1 + 1 + 3 + 4},
        // A tiny tile is capped, not unbounded.
        {R"(tile="1" tw="0.000003")", 1 + 2 * 4094 + 2 * 2 + 4},
        {R"(tile="3" tw="0.000003")", 2 * 4094 + 2 * 4094 + 2 * 2 + 4},
    };
    // The corners leave a centre of 30 x 20. Mode 3 tiles it, mode 1 stretches it as one piece,
    // and both tile the edges. With only th 0, top and bottom keep 3 pieces each and the two sides
    // become one each. The tiny tw stops at 4094 pieces per row, whether in an edge or in the
    // centre.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        auto tile = MakeControl(R"(<tilepic spr="panel" w="50" h="40" )" + c.attributes + "/>");
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(DrawnQuads(*tile).size(), c.quads);
    }
}

TEST_F(PicturesTest, TiledCentreIsCappedByArea)
{
    struct Case
    {
        std::string size;
        size_t quads;
    };
    const Case cases[] = {
        // Tiles of 1 x 1: a centre of 198 x 158 pieces keeps 103 columns.
        {R"(w="200" h="160" tw="3" th="3")", 158 * 103 + 2 * 198 + 2 * 158 + 4},
        // Tiny on both axes: 4094 rows keep 4 columns.
        {R"(w="50" h="40" tw="0.000003" th="0.000003")", 4094 * 4 + 4 * 4094 + 4},
    };
    // The centre keeps its rows and loses columns: 158 * 103 = 16274 and 4094 * 4 = 16376 fit,
    // while one more column would make 16432 or 20470. The edges are not part of this limit and
    // keep their full 198, 158 or 4094 pieces.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        auto tile = MakeControl(R"(<tilepic spr="panel" tile="3" )" + c.size + "/>");
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(DrawnQuads(*tile).size(), c.quads);
    }
}

TEST_F(PicturesTest, ZeroTileSizeShowsTheCentreCellOverTheWholeRect)
{
    // Built without a sprite, the picture has tile size 0, and setting the sprite later does not
    // change that.
    GUITilePic tile(1, -20, -10, 40, 20, 0, nullptr);
    tile.SetSprite(m_panel);
    const std::vector<DrawnQuad> quads = DrawnQuads(tile);
    ASSERT_EQ(quads.size(), 9u);
    ExpectRect(quads[0].rect, {-20, 10, 20, -10});
    ExpectRect(quads[0].uv, {kThirdUV, kThirdUV, 2 * kThirdUV, 2 * kThirdUV}, 1e-6f);
    // The other eight pieces are still drawn but have no area, since a tile size of 0 leaves edges
    // and corners without width or height.
    for (size_t i = 1; i < quads.size(); ++i)
        EXPECT_EQ((quads[i].rect.x2 - quads[i].rect.x1) * (quads[i].rect.y2 - quads[i].rect.y1), 0)
            << i;
}

TEST_F(PicturesTest, StripPictureModes)
{
    Sprite* bar = MakeSprite("bar", 40, 20);
    // Mode 4 over 2.5 sprite widths: three whole copies, the last past x2.
    GUITileXPic repeated(1, 0, 0, 100, -20, 4, bar);
    std::vector<DrawnQuad> quads = DrawnQuads(repeated);
    ASSERT_EQ(quads.size(), 3u);
    ExpectRect(quads[2].rect, {80, 0, 120, -20});
    ExpectRect(quads[2].uv, {0, 0, 1, 1});

    GUITileXPic stretched(1, 0, 0, 100, 20, 0, bar);
    quads = DrawnQuads(stretched);
    ASSERT_EQ(quads.size(), 3u);
    // Each cap is a third of the sprite, 40 / 3 wide, and the middle piece is stretched over what
    // lies between them. It is drawn first.
    ExpectRect(quads[0].rect, {40.0f / 3, 20, 100 - 40.0f / 3, 0}, 1e-3f);

    // The tw of 30 replaces the sprite's 40, so a cap is 10 wide and the remaining 30 hold three
    // middle pieces.
    auto tiled = MakeControl(R"(<tilexpic spr="bar" tile="2" w="50" h="20" tw="30"/>)");
    quads = DrawnQuads(*tiled);
    ASSERT_EQ(quads.size(), 5u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(quads[i].rect.x2 - quads[i].rect.x1, 10, 1e-4f);
    // Caps last.
    EXPECT_EQ(quads[3].uv.x1, 0);
    EXPECT_EQ(quads[4].uv.x2, 1);
}

TEST_F(PicturesTest, SpriteHooksOfTheControlBase)
{
    GUIPic pic(1, 5, 7, 10, 10, nullptr);
    ExpectRect(pic.GetUVRect(), {0, 0, 1, 1});
    // Without a sprite there is no size to fit to, so the rect stays.
    pic.FitToSprite();
    ExpectRect(pic.GetRect(), {5, 7, 15, 17});
    pic.SetUVRect({0.25f, 0.25f, 0.5f, 0.5f});
    // Setting no sprite keeps the texture coordinates, while a real sprite resets them to the
    // whole picture.
    pic.SetSprite(nullptr);
    ExpectRect(pic.GetUVRect(), {0.25f, 0.25f, 0.5f, 0.5f});
    pic.SetSprite(m_sprite);
    ExpectRect(pic.GetUVRect(), {0, 0, 1, 1});
    // The first corner stays and the picture hangs down from it.
    pic.FitToSprite();
    // The sprite's 64 x 32 replaces the old size of 10 x 10: 5 + 64 = 69 and 7 - 32 = -25.
    ExpectRect(pic.GetRect(), {5, 7, 69, -25});
}
