/*
 * Exercises GUIProgressBar and GUIRoundProgress through their public calls and through the quads
 * they draw. Tests drive a control with Start, which sets the maximum and the direction, then
 * Advance, which moves the value by hand, and Update, which passes frame time. Afterwards they
 * compare values, done flags or recorded geometry. The fixture mounts its content during set-up,
 * so controls built from XML can find their pictures. Drawing tests empty the recorder before
 * Draw, because it keeps everything drawn since it was last read.
 */
#include "engine/gui/gui_progress_bar.h"

#include <cmath>
#include <vector>

#include "engine/gui/gui_round_progress.h"
#include "engine/render/sprite.h"
#include "tests/engine/gui_widgets/widget_fixture.h"

namespace {

// Flattens a quad into the order used by the expected tables, leaving out colour and texture.
std::vector<float> Edges(const DrawnQuad& q)
{
    return {q.x1, q.y1, q.x2, q.y2, q.u1, q.v1, q.u2, q.v2};
}

class ProgressTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        // The base set-up creates the services and writes the pictures and font, so it has to run
        // before Mount.
        WidgetTest::SetUp();
        Mount();
    }

    // A 100 x 40 bar from y = 0 downwards at the centre of the screen.
    GUIProgressBar Bar(const std::string& attributes)
    {
        // The caller's attributes follow spr and h, so a test adds only w, fancy or flags.
        return GUIProgressBar(Element("<progress spr=\"bar\" h=\"40\" " + attributes + "/>"),
                              nullptr);
    }
};

} // namespace

TEST_F(ProgressTest, CountingUpAndDownLikeAClock)
{
    // The final argument makes the bar paused: Update(16) leaves its value alone, while the later
    // bar built with false gains 16 from the same call.
    GUIProgressBar bar(1, 0, 0, 100, 10, nullptr, false, true);
    EXPECT_TRUE(bar.IsDone()) << "made done";
    bar.Start(60000, -1);
    EXPECT_FALSE(bar.IsDone());
    EXPECT_EQ(bar.GetValue(), 60000.0f);
    EXPECT_EQ(bar.GetShownValue(), 60000.0f);
    EXPECT_EQ(bar.GetRemaining(), 60000.0f);
    // A negative step runs against the direction: counting down it would give 60500, which is held
    // at 60000.
    bar.Advance(-500.0f);
    EXPECT_EQ(bar.GetValue(), 60000.0f) << "never above the maximum";
    bar.Advance(1000.0f);
    EXPECT_EQ(bar.GetRemaining(), 59000.0f);
    bar.Update(16.0f);
    EXPECT_EQ(bar.GetRemaining(), 59000.0f) << "paused";
    // 59000 - 70000 would be negative, so the value stops at 0 and the bar becomes done.
    bar.Advance(70000.0f);
    EXPECT_EQ(bar.GetValue(), 0.0f);
    EXPECT_TRUE(bar.IsDone());

    bar.Start(5000, 1);
    bar.Advance(6000.0f);
    EXPECT_EQ(bar.GetValue(), 5000.0f);
    EXPECT_TRUE(bar.IsDone());
    EXPECT_EQ(bar.GetRemaining(), 0.0f);
    bar.Advance(-1000.0f);
    EXPECT_EQ(bar.GetValue(), 4000.0f) << "a done bar still moves";

    GUIProgressBar running(2, 0, 0, 100, 10, nullptr, false, false);
    running.Start(1000, 1);
    running.Update(16.0f);
    EXPECT_EQ(running.GetValue(), 16.0f);
}

TEST_F(ProgressTest, LandingExactlyOnTheEndIsDone)
{
    GUIProgressBar bar(1, 0, 0, 100, 10, nullptr, false, true);
    for (int direction : {1, -1}) {
        // Start has to clear the done flag and reset the value, since the second pass reuses a
        // finished bar.
        bar.Start(5000, direction);
        bar.Advance(4999.0f);
        EXPECT_FALSE(bar.IsDone()) << direction;
        bar.Advance(1.0f);
        EXPECT_TRUE(bar.IsDone()) << direction;
        EXPECT_EQ(bar.GetRemaining(), 0.0f) << direction;
    }
}

TEST_F(ProgressTest, ShownValueTrailsBySmoothingAndSnapsOnTheLastStep)
{
    GUIProgressBar bar(1, 0, 0, 100, 10, nullptr, false, true);
    bar.Start(1000, 1);
    // Each Update(16) moves the shown value by 16 / 10 = 1.6, even on a paused bar. After 62
    // updates it is 99.2; the remaining 0.8 is less than a step, so the next update lands exactly
    // on 100.
    bar.SetSmoothing(10);
    bar.Advance(100.0f);
    bar.Update(16.0f);
    EXPECT_FLOAT_EQ(bar.GetShownValue(), 1.6f);
    for (int i = 0; i < 61; ++i)
        bar.Update(16.0f);
    EXPECT_NEAR(bar.GetShownValue(), 99.2f, 1e-3f);
    bar.Update(16.0f);
    EXPECT_EQ(bar.GetShownValue(), 100.0f);

    // Smoothing 0 or less follows at once; a negative one would run away.
    for (int smoothing : {0, -5}) {
        bar.SetSmoothing(smoothing);
        bar.Advance(50.0f);
        bar.Update(16.0f);
        // The passes add up: 100 + 50 = 150 for smoothing 0, then 200 for -5.
        EXPECT_EQ(bar.GetShownValue(), 150.0f + (smoothing < 0 ? 50.0f : 0.0f)) << smoothing;
    }
}

TEST_F(ProgressTest, LayoutPlacementIgnoresTheParentAndRunsDownFromY)
{
    GUIProgressBar parent(1, 100, 100, 50, 50, nullptr, false, true);
    GUIProgressBar bar(Element("<progress spr=\"bar\" x=\"-150\" y=\"14\" w=\"300\" h=\"24\" "
                               "bind=\"t\" fancy=\"12\"/>"),
                       &parent);
    const Rect& r = bar.GetRect();
    // The top edge is 384 - 14 = 370 and the bottom 370 - 24 = 346. The parent's offset of 100
    // appears nowhere.
    EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}),
              (std::vector<float>{-150, 370, 150, 346}));
    EXPECT_TRUE(bar.IsDone());
    EXPECT_FALSE(bar.IsEnabled());
    EXPECT_TRUE(bar.IsPassThrough());
}

TEST_F(ProgressTest, FillGeometryWithAndWithoutAnEndCap)
{
    struct Case
    {
        const char* attributes;
        int maximum;
        float advance;
        std::vector<std::vector<float>> quads;
    };
    // Expected quads use the order of Edges. With a cap of 10 the fill ends at 49.5 and the cap
    // covers 49.5 to 59.5, taking the last 10 of 100 texels, u 0.9 to 1.
    const Case cases[] = {
        // Empty image (top half) over the rect, fill from the left half of
        // the full image.
        {"w=\"100\"",
         100,
         50.0f,
         {{0, 0, 100, -40, 0, 0, 1, 0.5f}, {0, 0, 50, -40, 0, 0.5f, 0.5f, 1}}},
        {"w=\"100\" fancy=\"10\"",
         100,
         50.0f,
         {{0, 0, 100, -40, 0, 0, 1, 0.5f},
          {0, 0, 49.5f, -40, 0, 0.5f, 0.495f, 1},
          {49.5f, 0, 59.5f, -40, 0.9f, 0.5f, 1, 1}}},
        {"w=\"100\"", 100, 0.0f, {{0, 0, 100, -40, 0, 0, 1, 0.5f}}},
        // A cap longer than the bar is cut to it.
        {"w=\"100\" fancy=\"500\"",
         100,
         50.0f,
         {{0, 0, 100, -40, 0, 0, 1, 0.5f},
          {0, 0, 0, -40, 0, 0.5f, 0, 1},
          {0, 0, 100, -40, 0, 0.5f, 1, 1}}},
        // Vertical: empty left, fill from the bottom of the right half.
        {"w=\"100\" flags=\"v\"",
         100,
         50.0f,
         {{0, 0, 100, -40, 0, 0, 0.5f, 1}, {0, -20, 100, -40, 0.5f, 0.5f, 1, 1}}},
        // No positive maximum: only the empty image.
        {"w=\"100\"", 0, 0.0f, {{0, 0, 100, -40, 0, 0, 1, 0.5f}}},
    };
    for (const Case& c : cases) {
        GUIProgressBar bar = Bar(c.attributes);
        bar.Start(c.maximum, 1);
        bar.Advance(c.advance);
        // Clears the done flag so that Draw meets a zero maximum on a bar that still counts as
        // running.
        if (c.maximum == 0)
            bar.SetDone(false);
        TakeQuads();
        bar.Draw();
        std::vector<std::vector<float>> quads;
        for (const DrawnQuad& q : TakeQuads())
            quads.push_back(Edges(q));
        ASSERT_EQ(quads.size(), c.quads.size()) << c.attributes;
        for (size_t i = 0; i < quads.size(); ++i)
            for (size_t k = 0; k < 8; ++k)
                EXPECT_NEAR(quads[i][k], c.quads[i][k], 1e-4f) << c.attributes << " quad " << i;
    }
}

TEST_F(ProgressTest, RoundShowsOneOfNinePicturesAndIgnoresAdvanceWhenDone)
{
    GUIRoundProgress round(Element("<round spr=\"round\" x=\"300\" y=\"-200\" w=\"64\" h=\"64\"/>"),
                           nullptr);
    EXPECT_EQ(round.GetPictureIndex(), 0) << "not started: maximum 1, value 0";
    round.Advance(5.0f);
    EXPECT_EQ(round.GetValue(), 0.0f) << "made done";

    round.Start(900, 1);
    struct Step
    {
        float advance;
        int picture;
    };
    // Values run 0, 99, 100, 600 and 900, the last clamped from 1000. Each picture spans 900 / 9 =
    // 100, and the full value stays on picture 8 instead of reaching a tenth.
    for (const Step& s : {Step{0, 0}, Step{99, 0}, Step{1, 1}, Step{500, 6}, Step{400, 8}}) {
        round.Advance(s.advance);
        EXPECT_EQ(round.GetPictureIndex(), s.picture) << round.GetValue();
    }
    EXPECT_TRUE(round.IsDone());
    round.Advance(-300.0f);
    EXPECT_EQ(round.GetValue(), 900.0f);

    TakeQuads();
    round.Draw();
    const std::vector<DrawnQuad> quads = TakeQuads();
    ASSERT_EQ(quads.size(), 1u);
    // Picture 8 is the last cell of a 3 x 3 sheet, column 2 and row 2, so both u and v start at
    // 2/3.
    EXPECT_NEAR(quads[0].u1, 2.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(quads[0].v1, 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(quads[0].x1, 300.0f);
    EXPECT_EQ(quads[0].y2, -264.0f);

    round.Start(0, 1);
    EXPECT_EQ(round.GetPictureIndex(), 0) << "a zero maximum divides nothing";
}
