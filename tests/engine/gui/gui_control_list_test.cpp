/*
 * Routes events through a control list and compares what its controls logged, in order, with what
 * they should have been told. A test places probes, moves the mouse through a frame of the
 * application, dispatches an event and then takes the log, which empties it for the next step.
 * Controls added later lie on top of earlier ones. The list owns its controls and also remembers
 * which one is hovered, focused and captured, so removing or resetting must clear those
 * references.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "engine/gui/gui_control.h"
#include "engine/gui/gui_control_list.h"
#include "tests/support/fake_app_services.h"

namespace {

using Log = std::vector<std::string>;

// Logs hover, focus, events and resets; takes the events it is told to.
class ProbeControl : public GUIControl
{
public:
    // The log is held by reference and written to even in the destructor, so it has to outlive the
    // probe.
    ProbeControl(std::string name, int id, Rect rect, Log& log, int kind = kControlButton)
        : GUIControl(id, kind), m_name(std::move(name)), m_log(log)
    {
        SetRect(rect);
    }
    ~ProbeControl() override { m_log.push_back(m_name + " freed"); }
    void Draw() override { m_log.push_back(m_name + " draw"); }
    void Reset() override { m_log.push_back(m_name + " reset"); }
    void SetFocus(bool focus) override { m_log.push_back(m_name + (focus ? " focus" : " blur")); }
    void SetHover(bool hover) override
    {
        m_log.push_back(m_name + (hover ? " hover" : " unhover"));
    }
    bool OnEvent(int type, int parameter, Vec2) override
    {
        m_log.push_back(m_name + " event " + std::to_string(type) + " " +
                        std::to_string(parameter));
        // Decides what Dispatch returns: the control's id when the event is taken, 0 when it is
        // refused.
        return takesEvents;
    }

    bool takesEvents = true;

private:
    std::string m_name;
    Log& m_log;
};

// The two rectangles meet at x = 0, and the points below lie well inside one, inside the other, or
// outside both.
constexpr Rect kLeft{-100.0f, 50.0f, 0.0f, -50.0f};
constexpr Rect kRight{0.0f, 50.0f, 100.0f, -50.0f};
constexpr Vec2 kInLeft{-50.0f, 0.0f};
constexpr Vec2 kInRight{50.0f, 0.0f};
constexpr Vec2 kOutside{500.0f, 300.0f};

// Lists the controls from bottom to top, as raw pointers that are good only while the list holds
// them.
std::vector<GUIControl*> Order(const GUIControlList& list)
{
    std::vector<GUIControl*> order;
    for (const auto& control : list.GetControls())
        order.push_back(control.get());
    return order;
}

class ControlListTest : public ::testing::Test
{
protected:
    void SetUp() override { app.SetMode(&screen, false); }

    // The list reads the mouse position the application took this frame.
    void MoveMouse(Vec2 position)
    {
        services.cursor = position;
        clock.now += 16;
        // Frame is what hands the new cursor position to the application; until it runs,
        // GetMousePosition still gives the old one.
        app.Frame();
    }

    ProbeControl* AddProbe(const std::string& name, int id, Rect rect, int kind = kControlButton)
    {
        // The list takes ownership. The returned pointer dangles once the control is removed or
        // the list is emptied.
        return list.Add(std::make_unique<ProbeControl>(name, id, rect, log, kind));
    }

    // Swapping leaves the shared log empty, so the next comparison sees only what happened after
    // this call.
    Log Take()
    {
        Log taken;
        taken.swap(log);
        return taken;
    }

    FakeAppServices services;
    FakeClock clock;
    Application app{services, clock};
    Mode screen;
    // Declared before the list so that it is destroyed after it: the probes still in the list log
    // their own freeing.
    Log log;
    GUIControlList list;
};

} // namespace

TEST_F(ControlListTest, CapturedButtonKeepsEventsAndLosesHoverOutside)
{
    ProbeControl* button = AddProbe("button", 5, kLeft);
    // Refusing events must not prevent the capture; Dispatch returns 0 below, yet the button is
    // captured.
    button->takesEvents = false;
    AddProbe("other", 6, kRight);

    MoveMouse(kInLeft);
    EXPECT_EQ(list.Dispatch(3, 0, app.GetMousePosition()), 0);
    // Hover and focus are settled before the event is delivered, so a control already knows its
    // state when it handles one.
    EXPECT_EQ(Take(), (Log{"button hover", "button focus", "button event 3 0"}));
    EXPECT_EQ(list.GetCaptured(), button);

    MoveMouse(kInRight);
    list.Dispatch(10, 0, app.GetMousePosition());
    // The captured button gets the event although the cursor is over its neighbour, and is told of
    // the lost hover only afterwards.
    EXPECT_EQ(Take(), (Log{"button event 10 0", "button unhover"}))
        << "the other control gets nothing";
    EXPECT_EQ(list.GetHovered(), nullptr);

    // Event 5 still goes to the captured button and then ends the capture. The event after it is
    // routed by position again and reaches "other".
    list.Dispatch(5, 0, app.GetMousePosition());
    EXPECT_EQ(Take(), (Log{"button event 5 0"}));
    EXPECT_EQ(list.GetCaptured(), nullptr);
    list.Dispatch(10, 0, app.GetMousePosition());
    EXPECT_EQ(Take(), (Log{"other hover", "other event 10 0"}));
}

TEST_F(ControlListTest, PassThroughControlOnTopLetsTheSolidOneBelowTakeTheEvent)
{
    ProbeControl* button = AddProbe("button", 5, kLeft);
    // Lies above the button and covers both halves, so on the left it hides a solid control and on
    // the right it is alone.
    ProbeControl* picture = AddProbe("picture", 9, {-100.0f, 50.0f, 100.0f, -50.0f}, kControlPic);
    picture->SetPassThrough(true);

    MoveMouse(kInLeft);
    EXPECT_EQ(list.Dispatch(3, 0, app.GetMousePosition()), 5);
    EXPECT_EQ(list.GetUnderCursor(), button);
    EXPECT_TRUE(list.IsOverSolidControl());
    // Ends the capture that event 3 began; otherwise the events on the right would still go to the
    // button.
    list.Dispatch(5, 0, app.GetMousePosition());

    MoveMouse(kInRight);
    Take();
    EXPECT_EQ(list.Dispatch(10, 0, app.GetMousePosition()), 0);
    // With nothing solid beneath, the pass-through control is reported as under the cursor but is
    // neither hovered nor sent the event.
    EXPECT_EQ(list.GetUnderCursor(), picture);
    EXPECT_EQ(Take(), (Log{"button unhover"})) << "pass-through controls get no events";
    EXPECT_FALSE(list.IsOverSolidControl());
}

TEST_F(ControlListTest, DecorationIsNeverHitButDialogsAre)
{
    AddProbe("decoration", 0, kLeft, kControlPic);
    MoveMouse(kInLeft);
    EXPECT_EQ(list.Dispatch(3, 0, app.GetMousePosition()), 0);
    EXPECT_TRUE(Take().empty());

    ProbeControl* dialog = AddProbe("dialog", 0, kLeft, kControlDialog);
    list.Dispatch(1, 34, app.GetMousePosition());
    // Checked by pointer because the dialog's id is 0, which is also what Dispatch returns when
    // nobody takes the event.
    EXPECT_EQ(list.GetHovered(), dialog);
    EXPECT_EQ(Take(), (Log{"dialog hover", "dialog event 1 34"}));
}

TEST_F(ControlListTest, KeyDownGoesToTheControlUnderTheCursorOrToNobody)
{
    AddProbe("button", 5, kLeft);
    MoveMouse(kOutside);
    // An event of type 1 follows the cursor and not the focus, so outside every control it is
    // lost.
    EXPECT_EQ(list.Dispatch(1, 44, app.GetMousePosition()), 0);
    EXPECT_TRUE(Take().empty());
    MoveMouse(kInLeft);
    EXPECT_EQ(list.Dispatch(1, 44, app.GetMousePosition()), 5);
}

TEST_F(ControlListTest, CharactersGoToKeyTakersFromTheTopEvenWhenHidden)
{
    ProbeControl* lower = AddProbe("lower", 1, kLeft);
    ProbeControl* line = AddProbe("line", 2, kRight);
    lower->SetAcceptsKeys(true);
    line->SetAcceptsKeys(true);
    line->SetVisible(false);
    line->takesEvents = false;
    AddProbe("button", 3, kLeft);

    // Type 0 ignores the cursor and asks the controls that accept keys from the top down until one
    // takes it. The hidden "line" is asked first and refuses, then "lower" takes it. "button" lies
    // higher than both but accepts no keys.
    EXPECT_EQ(list.Dispatch(0, 'a', app.GetMousePosition()), 1);
    EXPECT_EQ(Take(), (Log{"line event 0 97", "lower event 0 97"}));
    EXPECT_EQ(list.GetHovered(), nullptr);
}

TEST_F(ControlListTest, FocusGoesOnlyToSolidVisibleEnabledControls)
{
    ProbeControl* a = AddProbe("a", 1, kLeft);
    ProbeControl* b = AddProbe("b", 2, kRight);
    list.SetFocusById(1);
    b->SetEnabled(false);
    // Asking for a disabled control changes nothing, so "a" keeps the focus.
    list.SetFocusById(2);
    EXPECT_EQ(list.GetFocused(), a);
    b->SetEnabled(true);
    list.SetFocusById(2);
    list.SetFocusById(2);
    // An id that is not in the list clears the focus, unlike the disabled control above. The
    // repeated request before it logs nothing, because "b" already has the focus.
    list.SetFocusById(99);
    EXPECT_EQ(Take(), (Log{"a focus", "a blur", "b focus", "b blur"}));
    EXPECT_EQ(list.GetFocused(), nullptr);
}

TEST_F(ControlListTest, OrderingFindingAndRemoving)
{
    ProbeControl* a = AddProbe("a", 1, kLeft);
    ProbeControl* b = AddProbe("b", 2, kLeft, kControlDialog);
    // The true puts the control at the start of the list, beneath the others.
    ProbeControl* front = list.Add(std::make_unique<ProbeControl>("front", 3, kLeft, log), true);
    EXPECT_EQ(list.Add(std::unique_ptr<GUIControl>()), nullptr);
    EXPECT_EQ(Order(list), (std::vector<GUIControl*>{front, a, b}));
    EXPECT_EQ(list.FindById(2), b);
    EXPECT_EQ(list.FindTopDialog(), b);
    b->SetVisible(false);
    // Hidden dialogs are passed over in the search, as hidden controls are in drawing.
    EXPECT_EQ(list.FindTopDialog(), nullptr);
    list.Draw();
    EXPECT_EQ(Take(), (Log{"front draw", "a draw"}));

    list.MoveToTop(front);
    EXPECT_EQ(list.GetControls().back().get(), front);
    // Belongs to the test, not to the list; moving or removing it must leave the list as it is.
    ProbeControl stranger("stranger", 4, kLeft, log);
    list.MoveToTop(&stranger);
    list.Remove(&stranger);
    EXPECT_EQ(list.GetControls().size(), 3u);

    MoveMouse(kInLeft);
    list.Dispatch(3, 0, app.GetMousePosition());
    // The three controls share one rectangle. "front" is now the topmost and "b" is hidden, so
    // "front" takes the event and becomes hovered, focused and captured at once.
    ASSERT_EQ(list.GetCaptured(), front);
    list.Remove(front);
    EXPECT_EQ(list.GetCaptured(), nullptr) << "no reference outlives its control";
    EXPECT_EQ(list.GetFocused(), nullptr);
    EXPECT_EQ(list.GetHovered(), nullptr);
}

TEST_F(ControlListTest, EachControlIsFreedOnceByTheListThatHoldsIt)
{
    ProbeControl* a = AddProbe("a", 1, kLeft);
    AddProbe("b", 2, kRight);
    AddProbe("c", 3, kRight);
    MoveMouse(kInLeft);
    // Makes "a" hovered, focused and captured, so its removal has all three references to clear.
    list.Dispatch(3, 0, app.GetMousePosition());
    list.MoveToTop(a);
    Take();

    list.Remove(a);
    // A removed control is not told of a lost hover or focus first; freeing is the only entry.
    EXPECT_EQ(Take(), (Log{"a freed"})) << "moved to the top, still owned once";
    ProbeControl stranger("stranger", 4, kLeft, log);
    list.Remove(&stranger);
    EXPECT_TRUE(Take().empty()) << "a control the list does not hold is left alone";
    // Routing after the removal must not reach the freed control.
    list.Dispatch(5, 0, app.GetMousePosition());
    // Only "a" lay on the left, so with it gone neither event has anyone to reach.
    list.Dispatch(10, 0, app.GetMousePosition());
    EXPECT_TRUE(Take().empty());

    {
        GUIControlList inner;
        inner.Add(std::make_unique<ProbeControl>("inner", 5, kLeft, log));
    }
    EXPECT_EQ(Take(), (Log{"inner freed"}));
    list.DeleteAll();
    // The controls are freed in list order, and "a" is not among them a second time.
    EXPECT_EQ(Take(), (Log{"b freed", "c freed"}));
    EXPECT_TRUE(list.GetControls().empty());
}

TEST_F(ControlListTest, ResetAllResetsEveryControlAndForgetsReferences)
{
    AddProbe("a", 1, kLeft);
    AddProbe("b", 2, kRight);
    MoveMouse(kInLeft);
    list.Dispatch(3, 0, app.GetMousePosition());
    Take();
    list.ResetAll();
    // The references are dropped silently: "a" was hovered and focused but logs no "unhover" or
    // "blur".
    EXPECT_EQ(Take(), (Log{"a reset", "b reset"}));
    EXPECT_EQ(list.GetCaptured(), nullptr);
    EXPECT_EQ(list.GetHovered(), nullptr);
    EXPECT_EQ(list.GetFocused(), nullptr);
    list.SetAlphaAll(0x40);
    // Only the alpha byte changes; the colour stays white.
    EXPECT_EQ(list.FindById(2)->GetColour(), 0x40FFFFFFu);
}
