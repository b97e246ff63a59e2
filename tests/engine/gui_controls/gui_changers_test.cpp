/*
 * Checks the changers that animate a control, by adding one to a probe, passing time with Update
 * and reading the value back. Update takes milliseconds while the changers are set up in seconds.
 * Finite changers run from a table that lists the value after each update and the update at which
 * the changer leaves the control. Endless ones, such as waves, scrolling, flicker and wandering,
 * are checked for their value or their bounds, and the random ones are seeded first so that a run
 * can be repeated.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gui/gui_control.h"
#include "engine/gui/gui_easing.h"
#include "engine/gui/gui_one_shot_changers.h"
#include "engine/gui/gui_random_changers.h"
#include "engine/gui/gui_rect.h"
#include "engine/gui/gui_scroll_changer.h"
#include "engine/gui/gui_value_changers.h"
#include "engine/gui/gui_wave_changers.h"
#include "engine/math/random.h"

namespace {

constexpr float kPi = 3.14159265f;

// A control that records the text and overlay alpha given to it.
class ProbeControl : public GUIControl
{
public:
    ProbeControl() : GUIControl(1, kControlText) { m_rect = {0.0f, 0.0f, 40.0f, 20.0f}; }
    void Draw() override {}
    void SetText(const std::u16string& text) override { texts.push_back(text); }
    void SetOverlayAlpha(uint8_t alpha) override { overlayAlpha = alpha; }

    std::vector<std::u16string> texts;
    // -1 is no possible alpha, so it shows that no changer has set one yet.
    int overlayAlpha = -1;
};

uint8_t Alpha(const GUIControl& c)
{
    return static_cast<uint8_t>(c.GetColour() >> 24);
}

struct FiniteCase
{
    std::string name;
    // Builds a fresh changer when the test runs, because the control takes ownership of it.
    std::function<std::unique_ptr<GUIChanger>()> make;
    std::function<float(const GUIControl&)> read;
    float frameMs;
    // The value after AddChanger, then after each update.
    std::vector<float> values;
    // The update after which the changer is gone.
    int removedAfter;
};

std::vector<FiniteCase> FiniteCases()
{
    auto alpha = [](const GUIControl& c) { return static_cast<float>(Alpha(c)); };
    auto scale = [](const GUIControl& c) { return c.GetScale(); };
    auto fontSize = [](const GUIControl& c) { return c.GetFontSize(); };
    auto red = [](const GUIControl& c) { return static_cast<float>((c.GetColour() >> 16) & 0xFF); };
    auto x1 = [](const GUIControl& c) { return c.GetRect().x1; };
    return {
        {"alpha over half a second",
         [] {
             // With 1 as the first argument the second is a duration in seconds. One update of 250
             // ms is half of it, and 127.5 is cut to 127.
             auto c = std::make_unique<AlphaChanger>(1, 0.5f);
             c->SetRange(0.0f, 1.0f);
             return c;
         },
         alpha,
         250.0f,
         {0.0f, 127.0f, 255.0f},
         2},
        {"alpha at speed 2 takes 0.05 s",
         [] {
             // With 0 as the first argument the second is a speed. For alpha the time is 1 / (10 *
             // speed), here 0.05 s, so 25 ms is half way.
             auto c = std::make_unique<AlphaChanger>(0, 2.0f);
             c->SetRange(0.0f, 1.0f);
             return c;
         },
         alpha,
         25.0f,
         {0.0f, 127.0f, 255.0f},
         2},
        {"equal ends at a speed finish at the first step",
         [] {
             // Equal ends leave no distance to cover, so the changer is done in its zero step and
             // leaves at the first update.
             auto c = std::make_unique<ScaleChanger>(0, 3.0f);
             c->SetRange(2.0f, 2.0f);
             return c;
         },
         scale,
         10.0f,
         {2.0f, 2.0f},
         1},
        {"speed 0 jumps to the end",
         [] {
             // Speed 0 does not mean standing still: the end value is set as soon as the changer
             // is added.
             auto c = std::make_unique<FontSizeChanger>(0, 0.0f);
             c->SetRange(10.0f, 30.0f);
             return c;
         },
         fontSize,
         10.0f,
         {30.0f, 30.0f},
         1},
        {"instant",
         [] {
             auto c = std::make_unique<FontSizeChanger>(1, 10.0f);
             c->SetRange(10.0f, 30.0f);
             // Overrides the ten seconds given above.
             c->SetInstant(true);
             return c;
         },
         fontSize,
         10.0f,
         {30.0f, 30.0f},
         1},
        {"rect at a speed by the first corners' distance",
         [] {
             // The first corners are 100 apart, since 60 and 80 are the sides of a right angle.
             // The move takes two updates, half a second, so speed 1 covers 200 units a second.
             auto c = std::make_unique<RectChanger>(0, 1.0f);
             c->SetRects({0.0f, 0.0f, 10.0f, 10.0f}, {60.0f, 80.0f, 70.0f, 90.0f});
             return c;
         },
         x1,
         250.0f,
         {0.0f, 30.0f, 60.0f},
         2},
        {"colour at a speed takes 1 / (10 s)",
         [] {
             // The same rule as for alpha: speed 1 takes 0.1 s, and the red byte is 127 half way.
             auto c = std::make_unique<ColorChanger>(0, 1.0f);
             c->SetColors(0xFF000000u, 0xFFFFFFFFu);
             return c;
         },
         red,
         50.0f,
         {0.0f, 127.0f, 255.0f},
         2},
        {"late ramp holds the start for three quarters",
         [] {
             // The curve is still 0 at exactly three quarters, so the third update shows no change
             // and the fourth brings the whole of it.
             auto c = std::make_unique<AlphaChanger>(1, 1.0f);
             c->SetRange(0.0f, 1.0f);
             c->SetEasing(EaseLateRamp);
             return c;
         },
         alpha,
         250.0f,
         {0.0f, 0.0f, 0.0f, 0.0f, 255.0f},
         4},
    };
}

} // namespace

TEST(GUIChangersTest, FiniteChangersStepToTheirEndAndLeave)
{
    for (const FiniteCase& c : FiniteCases()) {
        SCOPED_TRACE(c.name);
        ProbeControl control;
        control.AddChanger(c.make());
        // The first value is already in place before any time has passed, so a control does not
        // show its old value for a frame.
        EXPECT_FLOAT_EQ(c.read(control), c.values[0]);
        for (size_t step = 1; step < c.values.size(); ++step) {
            control.Update(c.frameMs);
            EXPECT_FLOAT_EQ(c.read(control), c.values[step]) << "after update " << step;
            EXPECT_EQ(control.GetChangerCount(), static_cast<int>(step) < c.removedAfter ? 1u : 0u)
                << "after update " << step;
        }
    }
}

TEST(GUIChangersTest, EasingCurves)
{
    struct Case
    {
        Easing easing;
        float t;
        float value;
        float tolerance;
    };
    // The late ramp rises only in its last quarter: (0.875 - 0.75) * 4 = 0.5. The elastic curve
    // overshoots, to about 1.17 at 0.4, so values eased with it can pass their end before they
    // settle. It ends within 0.001 of 1.
    const Case cases[] = {
        {EaseIdentity, 0.3f, 0.3f, 0.0f},    {EaseLateRamp, 0.74f, 0.0f, 0.0f},
        {EaseLateRamp, 0.875f, 0.5f, 1e-6f}, {EaseLateRamp, 1.0f, 1.0f, 0.0f},
        {EaseElastic, 0.0f, 0.0f, 1e-5f},    {EaseElastic, 0.25f, 0.62f, 0.01f},
        {EaseElastic, 0.4f, 1.17f, 0.01f},   {EaseElastic, 0.5f, 1.12f, 0.01f},
        {EaseElastic, 1.0f, 1.0f, 0.001f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.easing(c.t), c.value, c.tolerance) << "t = " << c.t;
}

TEST(GUIChangersTest, TextFollowsABlockingSizeChangeOneFrameLater)
{
    ProbeControl control;
    auto size = std::make_unique<FontSizeChanger>(1, 0.5f);
    size->SetRange(10.0f, 20.0f);
    size->SetBlocking(true);
    control.AddChanger(std::move(size));
    control.AddChanger(std::make_unique<TextChanger>(u"done"));
    control.Update(250.0f);
    EXPECT_FLOAT_EQ(control.GetFontSize(), 15.0f);
    control.Update(250.0f);
    EXPECT_FLOAT_EQ(control.GetFontSize(), 20.0f);
    // The size changer reached its end in this update, but the text behind it waits for the next
    // one.
    EXPECT_TRUE(control.texts.empty());
    control.Update(250.0f);
    EXPECT_EQ(control.texts, std::vector<std::u16string>{u"done"});
    // The text changer needs only one step and leaves in the same update that ran it.
    EXPECT_EQ(control.GetChangerCount(), 0u);
}

TEST(GUIChangersTest, VisibleChangerTogglesAtTheFirstTimedStep)
{
    for (const bool visible : {false, true}) {
        ProbeControl control;
        control.SetVisible(visible);
        control.AddChanger(std::make_unique<VisibleChanger>());
        // The zero step must leave visibility alone; the toggle waits until time passes.
        EXPECT_EQ(control.IsVisible(), visible);
        control.Update(16.0f);
        EXPECT_EQ(control.IsVisible(), !visible);
        EXPECT_EQ(control.GetChangerCount(), 0u);
    }
}

TEST(GUIChangersTest, InactiveBlockingChangerHoldsBackTheRest)
{
    ProbeControl control;
    auto held = std::make_unique<AlphaChanger>(1, 0.1f);
    held->SetRange(1.0f, 0.0f);
    // An inactive changer does not advance, so it never finishes, and as a blocking one it keeps
    // the rest of the queue waiting.
    held->SetActive(false);
    held->SetBlocking(true);
    control.AddChanger(std::move(held));
    control.AddChanger(std::make_unique<VisibleChanger>());
    // Two seconds in all, twenty times the fade's duration. Had it run, the alpha would be 0 and
    // the control hidden.
    for (int i = 0; i < 20; ++i)
        control.Update(100.0f);
    EXPECT_TRUE(control.IsVisible());
    EXPECT_EQ(Alpha(control), 255);
    EXPECT_EQ(control.GetChangerCount(), 2u);
}

TEST(GUIChangersTest, TextAndOverlayChangersOnOtherClassesAreHarmless)
{
    // Overrides neither SetText nor SetOverlayAlpha, so the changers reach the base class
    // versions.
    class Plain : public GUIControl
    {
    public:
        Plain() : GUIControl(2, kControlPic) {}
        void Draw() override {}
    } plain;
    plain.AddChanger(std::make_unique<TextChanger>(u"x"));
    plain.AddChanger(std::make_unique<OverlayAlphaInfChanger>(1.0f, 0.0f, 1.0f));
    plain.Update(100.0f);
    // The text changer has finished even though its text went nowhere; the endless one remains.
    EXPECT_EQ(plain.GetChangerCount(), 1u);
}

TEST(GUIChangersTest, WaveChangersFollowTheSine)
{
    struct Case
    {
        std::string name;
        std::function<std::unique_ptr<GUIChanger>()> make;
        std::function<float(const ProbeControl&)> read;
        float seconds;
        float value;
    };
    // The speed is in radians a second, so with pi the crest comes at 0.5 s and the trough at 1.5
    // s. Scale gives 1 + 0.5 = 1.5 at the crest and font size 20 - 4 = 16 in the trough. The last
    // overlay case stops at its base, 0.2 * 255 = 51.
    const Case cases[] = {
        {"scale", [] { return std::make_unique<ScaleInfChanger>(0.5f, kPi); },
         [](const ProbeControl& c) { return c.GetScale(); }, 0.5f, 1.5f},
        {"font size", [] { return std::make_unique<FontSizeInfChanger>(20.0f, 4.0f, kPi); },
         [](const ProbeControl& c) { return c.GetFontSize(); }, 1.5f, 16.0f},
        {"overlay alpha at the crest",
         [] { return std::make_unique<OverlayAlphaInfChanger>(1.0f, 0.0f, kPi); },
         [](const ProbeControl& c) { return static_cast<float>(c.overlayAlpha); }, 0.5f, 255.0f},
        {"overlay alpha in the trough, clamped above base",
         [] { return std::make_unique<OverlayAlphaInfChanger>(1.0f, 0.2f, kPi); },
         [](const ProbeControl& c) { return static_cast<float>(c.overlayAlpha); }, 1.5f, 51.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeControl control;
        control.AddChanger(c.make());
        // Rounds because the quotient of two floats may fall just short of a whole number, and a
        // plain cast would then lose a frame.
        const int frames = static_cast<int>(std::lround(c.seconds / 0.05f));
        for (int i = 0; i < frames; ++i)
            control.Update(50.0f);
        // The tolerance leaves room for one unit lost when an alpha is cut to a whole byte.
        EXPECT_NEAR(c.read(control), c.value, 1.01f);
        EXPECT_EQ(control.GetChangerCount(), 1u);
    }
}

TEST(GUIChangersTest, SwingReturnsToItsStartAfterAWholePeriod)
{
    ProbeControl control;
    const Rect start = control.GetRect();
    // At 2 pi radians a second a period lasts one second. The first 250 ms are a quarter of it,
    // where the sine is 1 and the offset is the full (10, 5).
    control.AddChanger(std::make_unique<PosInfChanger>(Vec2{10.0f, 5.0f}, 2.0f * kPi));
    control.Update(250.0f);
    EXPECT_NEAR(control.GetRect().x1, start.x1 + 10.0f, 1e-3f);
    EXPECT_NEAR(control.GetRect().y2, start.y2 + 5.0f, 1e-3f);
    for (int i = 0; i < 3; ++i)
        control.Update(250.0f);
    // Three more quarters complete the period. The offset has to apply to the starting rectangle;
    // added to the current one it would build up.
    EXPECT_NEAR(control.GetRect().x1, start.x1, 1e-3f);
    EXPECT_NEAR(control.GetRect().y1, start.y1, 1e-3f);
    EXPECT_NEAR(control.GetRect().x2, start.x2, 1e-3f);
}

TEST(GUIChangersTest, ScrollAddsPerStepAndWrapsInTheSameStep)
{
    ProbeControl control;
    control.AddChanger(std::make_unique<TCInfChanger>(1.0f, 0.3f, -0.5f));
    EXPECT_TRUE(control.IsUVWrap());
    // Set after the changer was added, so the sums below start from these values whatever the zero
    // step did.
    control.SetUVRect({0.9f, -0.8f, 1.9f, 0.2f});
    control.Update(1000.0f);
    const Rect uv = control.GetUVRect();
    // 0.9 + 0.3 = 1.2 wraps to 0.2, and x2 shifts along with x1 so the width stays 1. Downwards,
    // -0.8 - 0.5 = -1.3 wraps to -0.3.
    EXPECT_NEAR(uv.x1, 0.2f, 1e-5f);
    EXPECT_NEAR(uv.x2, 1.2f, 1e-5f);
    EXPECT_NEAR(uv.y1, -0.3f, 1e-5f);
    EXPECT_NEAR(uv.y2, 0.7f, 1e-5f);
    control.Update(1.0f);
    // One millisecond moves it by the same 0.3 as a whole second did: the scroll goes by steps,
    // not by time.
    EXPECT_NEAR(control.GetUVRect().x1, 0.5f, 1e-5f);
}

TEST(GUIChangersTest, FlickerFadesInThenStaysWithinItsAmplitude)
{
    SeedRandom(1234);
    ProbeControl control;
    // 0.3 is the amplitude and 0.5 the fade-in time in seconds, so the alpha is 0 at first and 127
    // after 250 ms.
    control.AddChanger(std::make_unique<AlphaInfChanger>(0.3f, 0.5f));
    EXPECT_EQ(Alpha(control), 0);
    control.Update(250.0f);
    EXPECT_EQ(Alpha(control), 127);
    control.Update(250.0f);
    int lowest = 255;
    for (int frame = 0; frame < 200; ++frame) {
        control.Update(50.0f);
        if (frame >= 10)
            lowest = std::min<int>(lowest, Alpha(control));
    }
    // (1 - 0.3) * 255, less one for the truncation.
    EXPECT_GE(lowest, 177);
    // Without this, an alpha that stayed at 255 and never flickered would pass.
    EXPECT_LT(lowest, 255);
}

TEST(GUIChangersTest, WanderStaysWithinItsRadiusAndKeepsTheSize)
{
    SeedRandom(99);
    ProbeControl control;
    // The first corner is the upper one here, with y1 above y2. The changer rebuilds the rectangle
    // with y1 below y2, so the sizes in the loop are compared without their sign.
    control.SetRect({100.0f, 60.0f, 140.0f, 40.0f});
    const Vec2 start = control.GetCentre();
    control.AddChanger(std::make_unique<PosInfChanger2>(Vec2{20.0f, 10.0f}, 0.5f));
    bool moved = false;
    for (int frame = 0; frame < 200; ++frame) {
        control.Update(30.0f);
        const Rect r = control.GetRect();
        const Vec2 centre = control.GetCentre();
        // The bound is measured from the centre at the start, (120, 50), so wandering that drifted
        // away step by step would break it.
        EXPECT_LE(std::fabs(centre.x - start.x), 20.0f + 1e-3f);
        EXPECT_LE(std::fabs(centre.y - start.y), 10.0f + 1e-3f);
        EXPECT_NEAR(std::fabs(r.x2 - r.x1), 40.0f, 1e-3f);
        EXPECT_NEAR(std::fabs(r.y2 - r.y1), 20.0f, 1e-3f);
        // Guards against a changer that stands still, which would meet the bounds in the loop just
        // as well.
        moved = moved || std::fabs(centre.x - start.x) > 1.0f;
    }
    EXPECT_TRUE(moved);
    EXPECT_LT(control.GetRect().y1, control.GetRect().y2);
}
