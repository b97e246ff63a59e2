/*
 * Checks what the Mode base class does for a screen: loading once, fading, preparing the next
 * screen, running its controls and showing a notice. The screen's control list owns the controls,
 * so the tests keep plain pointers to look at them and count deletions in a variable of their own.
 * Enter leads to Load and to a reset of the controls, while frames run through the app reach their
 * Update and Draw.
 */
#include "tests/engine/app/app_fixture.h"

#include <memory>

#include "engine/gui/gui_control.h"
#include "engine/gui/gui_text.h"

namespace {

// A control that counts what the screen's list does with it.
class CountingControl : public GUIControl
{
public:
    // The counter belongs to the test and must outlive the control, because it is read after the
    // control has been deleted.
    CountingControl(int id, int& deletions) : GUIControl(id, kControlPic), m_deletions(deletions)
    {
        // Spans x from -512 to 512 and y from 384 down to -384, so an input at the origin lands
        // inside.
        SetRectXYWH(-512.0f, 384.0f, 1024.0f, -768.0f);
    }
    ~CountingControl() override { ++m_deletions; }
    void Draw() override { ++draws; }
    void Update(float frameTime) override
    {
        GUIControl::Update(frameTime);
        lastFrameTime = frameTime;
    }
    void Reset() override { ++resets; }
    // Accepting every event lets OnInput answer with this control's id.
    bool OnEvent(int, int, Vec2) override { return true; }

    int draws = 0;
    int resets = 0;
    float lastFrameTime = 0.0f;

private:
    int& m_deletions;
};

class PlainMode : public Mode
{
public:
    bool Load() override
    {
        // Counts calls, not successes, so a repeated load would show even though the base class
        // then answers false.
        ++loads;
        return Mode::Load();
    }
    void Prepare() override { ++prepares; }
    int loads = 0;
    int prepares = 0;
};

using ModeTest = AppFixture;

} // namespace

TEST_F(ModeTest, SecondEnterDoesNotLoadButFadesInAndResets)
{
    PlainMode screen;
    int deletions = 0;
    CountingControl* control = screen.AddControl(std::make_unique<CountingControl>(7, deletions));
    screen.Enter();
    EXPECT_EQ(screen.loads, 1);
    EXPECT_TRUE(screen.IsLoaded());
    // Clears the fade-in left by the first Enter, so that the one found below can only come from
    // the second.
    app.StartFade(kFadeNone);
    screen.Enter();
    EXPECT_EQ(screen.loads, 1);
    EXPECT_EQ(app.GetFadeKind(), kFadeIn);
    EXPECT_EQ(control->resets, 2);
    EXPECT_FALSE(app.IsQuit());
}

TEST_F(ModeTest, BaseLoadAnswersTrueOnlyOnce)
{
    PlainMode screen;
    // The qualified call goes past the override in PlainMode and tests the base class answer
    // directly.
    EXPECT_TRUE(screen.Mode::Load());
    EXPECT_FALSE(screen.Mode::Load());
}

TEST_F(ModeTest, GoToFadesOutAndPreparesTheNextScreen)
{
    PlainMode screen;
    PlainMode next;
    // Without a next screen GoTo still starts the fade-out, which begins at alpha 0.
    screen.GoTo(nullptr);
    EXPECT_EQ(app.GetFadeKind(), kFadeOut);
    EXPECT_FLOAT_EQ(app.GetFadeAlpha(), 0.0f);
    EXPECT_EQ(screen.GetNextMode(), nullptr);
    screen.GoTo(&next);
    EXPECT_EQ(screen.GetNextMode(), &next);
    EXPECT_EQ(next.prepares, 1);
    // Preparing is separate from loading, which waits until the screen is entered.
    EXPECT_EQ(next.loads, 0);
}

TEST_F(ModeTest, ControlsAreUpdatedDrawnFedAndReleased)
{
    PlainMode screen;
    int deletions = 0;
    CountingControl* control = screen.AddControl(std::make_unique<CountingControl>(7, deletions));
    app.SetMode(&screen, false);
    Step(40);
    EXPECT_FLOAT_EQ(control->lastFrameTime, 40.0f);
    EXPECT_EQ(control->draws, 1);
    // Ends the fade-in that entering the screen started, before any input is sent.
    app.StartFade(kFadeNone);
    EXPECT_EQ(screen.OnInput(3, 0, {}), 7);
    app.Shutdown();
    EXPECT_EQ(deletions, 1);
    EXPECT_TRUE(screen.GetControls().GetControls().empty());
}

TEST_F(ModeTest, NoticeGrowsFromItsBaseSizeThenHidesAndANewOneStartsAgain)
{
    PlainMode screen;
    GUIControlList& list = screen.GetControls();
    screen.ShowNotice(u"first");
    ASSERT_EQ(list.GetControls().size(), 1u);
    // The pointer stays usable after the second ShowNotice because the same control is used again,
    // as the size check there confirms.
    auto* notice = static_cast<GUIText*>(list.GetControls()[0].get());
    EXPECT_TRUE(notice->IsVisible());
    EXPECT_FLOAT_EQ(notice->GetFontSize(), 20.0f) << "the size without value-table entries";
    // The font grows by 4 in 600 ms, from 20 to 24. After 1200 ms it reaches 28 and is still
    // visible, and the next update hides it.
    list.Update(600.0f);
    EXPECT_NEAR(notice->GetFontSize(), 24.0f, 0.01f);

    screen.ShowNotice(u"second");
    ASSERT_EQ(list.GetControls().size(), 1u) << "one notice control";
    EXPECT_EQ(notice->GetText(), u"second");
    EXPECT_FLOAT_EQ(notice->GetFontSize(), 20.0f) << "starts again from the base size";
    list.Update(1200.0f);
    EXPECT_FLOAT_EQ(notice->GetFontSize(), 28.0f);
    EXPECT_TRUE(notice->IsVisible());
    list.Update(16.0f);
    EXPECT_FALSE(notice->IsVisible());
}
