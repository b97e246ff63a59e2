/*
 * Tests how a control runs its queue of changers, how it snaps to whole units, and the rectangle
 * helpers beside it. AddChanger gives a new changer a step of zero seconds at once unless a
 * blocking one stands before it, and Update then steps the queue up to and including the first
 * blocking changer. The test changers count those steps down and log them, so the expected logs
 * show both who was stepped and when. The control owns its changers and frees them when they
 * finish, when they are cleared or when it goes itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/gui_changer.h"
#include "engine/gui/gui_control.h"
#include "engine/gui/gui_rect.h"

namespace {

class PlainControl : public GUIControl
{
public:
    PlainControl() : GUIControl(1, kControlPic) {}
    void Draw() override {}
};

// Logs each step with its seconds; finishes after a number of steps.
class LoggingChanger : public GUIChanger
{
public:
    LoggingChanger(std::string name, int steps, bool blocking, std::vector<std::string>& log)
        : m_name(std::move(name)), m_steps(steps), m_log(log)
    {
        SetBlocking(blocking);
    }
    bool Step(float seconds, GUIControl&) override
    {
        // The "0" marks the step of zero seconds made by AddChanger, to tell it from the timed
        // ones.
        m_log.push_back(m_name + (seconds == 0.0f ? "0" : ""));
        // Counts the zero step as well: with 3 steps, "b" uses one when added and finishes in the
        // second Update.
        return --m_steps <= 0;
    }

private:
    std::string m_name;
    int m_steps;
    std::vector<std::string>& m_log;
};

using Log = std::vector<std::string>;

// Finishes after a number of steps; logs when it is freed.
class FreedChanger : public GUIChanger
{
public:
    FreedChanger(std::string name, int steps, Log& freed)
        : m_name(std::move(name)), m_steps(steps), m_freed(freed)
    {}
    ~FreedChanger() override { m_freed.push_back(m_name); }
    // Finishes one call later than the logging changer would, so the number counts timed steps
    // only: with 1, the zero step leaves 0 and the first Update ends it.
    bool Step(float, GUIControl&) override { return --m_steps < 0; }

private:
    std::string m_name;
    int m_steps;
    Log& m_freed;
};

} // namespace

TEST(GUIControlTest, BlockingChangerHoldsBackTheOnesBehindIt)
{
    PlainControl control;
    Log log;
    control.AddChanger(std::make_unique<LoggingChanger>("a", 5, false, log));
    control.AddChanger(std::make_unique<LoggingChanger>("b", 3, true, log));
    control.AddChanger(std::make_unique<LoggingChanger>("c", 5, false, log));
    EXPECT_EQ(log, (Log{"a0", "b0"})) << "c waits behind the blocking b";
    log.clear();

    control.Update(16.0f);
    EXPECT_EQ(log, (Log{"a", "b"}));
    log.clear();
    control.Update(16.0f); // b finishes here; c starts next frame
    EXPECT_EQ(log, (Log{"a", "b"}));
    log.clear();
    control.Update(16.0f);
    // "c" gets no zero step after its wait; its first step is already a timed one.
    EXPECT_EQ(log, (Log{"a", "c"}));
    // "a" has used four of its five steps, one when added and three in updates, so it is still
    // there beside "c".
    EXPECT_EQ(control.GetChangerCount(), 2u);
    EXPECT_TRUE(control.HasChangers());
}

TEST(GUIControlTest, ChangerFinishedByItsFirstStepLeavesAtTheNextUpdate)
{
    PlainControl control;
    Log log;
    control.AddChanger(std::make_unique<LoggingChanger>("a", 1, false, log));
    // AddChanger does not remove a changer that finishes in its zero step; it stays in the count
    // until Update.
    EXPECT_EQ(control.GetChangerCount(), 1u);
    control.Update(16.0f);
    EXPECT_EQ(control.GetChangerCount(), 0u);
    control.ClearChangers();
    // HasChangers lags behind the count, which is already 0 here. Code that waits for it to turn
    // false needs one more Update.
    EXPECT_TRUE(control.HasChangers()) << "kept until the next update";
    control.Update(16.0f);
    EXPECT_FALSE(control.HasChangers());
}

TEST(GUIControlTest, EachChangerIsFreedOnceWhenItFinishesIsClearedOrItsControlGoes)
{
    // Lives outside the block because the changers write to it while the control is being
    // destroyed.
    Log freed;
    {
        PlainControl control;
        control.AddChanger(std::make_unique<FreedChanger>("done", 1, freed));
        control.AddChanger(std::make_unique<FreedChanger>("cleared", 9, freed));
        control.Update(16.0f);
        EXPECT_EQ(freed, (Log{"done"}));
        // Clearing frees the changer at once, without waiting for an update.
        control.ClearChangers();
        EXPECT_EQ(freed, (Log{"done", "cleared"}));
        control.AddChanger(std::make_unique<FreedChanger>("left", 9, freed));
        // A null changer is ignored and not counted.
        control.AddChanger(nullptr);
        EXPECT_EQ(control.GetChangerCount(), 1u);
    }
    EXPECT_EQ(freed, (Log{"done", "cleared", "left"}));
}

TEST(GUIControlTest, SnapMovesTheFirstCornerOntoWholeUnits)
{
    struct Case
    {
        float x1, x2, y1, y2;
        float snappedX1, snappedX2, snappedY1, snappedY2;
    };
    // The first corner loses its fraction towards zero, and the second moves by the same amount,
    // so the size is kept. 3.75 becomes 3 and 13.5 becomes 12.75; -10.5 becomes -10 and 0 becomes
    // 0.5. The second corner may therefore end on a fraction.
    const Case cases[] = {
        {3.75f, 13.5f, 2.0f, -8.0f, 3.0f, 12.75f, 2.0f, -8.0f},
        {-10.5f, 0.0f, -4.25f, 5.0f, -10.0f, 0.5f, -4.0f, 5.25f},
    };
    for (const Case& c : cases) {
        PlainControl control;
        // The table lists both x values first, while Rect takes one corner after the other.
        control.SetRect({c.x1, c.y1, c.x2, c.y2});
        control.SnapToPixels();
        EXPECT_FLOAT_EQ(control.GetRect().x1, c.snappedX1);
        EXPECT_FLOAT_EQ(control.GetRect().x2, c.snappedX2);
        EXPECT_FLOAT_EQ(control.GetRect().y1, c.snappedY1);
        EXPECT_FLOAT_EQ(control.GetRect().y2, c.snappedY2);
    }
}

TEST(GUIRectTest, HitTestIgnoresCornerOrderAndCountsTheBorder)
{
    const Rect rect{0.0f, 10.0f, 20.0f, 0.0f};
    const Rect swapped{20.0f, 0.0f, 0.0f, 10.0f};
    // Two opposite corners count as inside; a tenth of a unit beyond an edge is outside.
    const Vec2 points[] = {
        {0.0f, 0.0f}, {20.0f, 10.0f}, {10.0f, 5.0f}, {20.1f, 5.0f}, {5.0f, -0.1f}};
    const bool inside[] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(HitTestRect(rect, points[i]), inside[i]) << i;
        EXPECT_EQ(HitTestRect(swapped, points[i]), inside[i]) << i;
    }
}

TEST(GUIRectTest, CentreFunctions)
{
    // y1 is the upper edge for a positive height: 20 + 6 / 2 = 23, and y2 is 17.
    const Rect up = RectFromCentre({10.0f, 20.0f}, 4.0f, 6.0f);
    EXPECT_FLOAT_EQ(up.x1, 8.0f);
    EXPECT_FLOAT_EQ(up.y1, 23.0f);
    EXPECT_FLOAT_EQ(up.x2, 12.0f);
    EXPECT_FLOAT_EQ(up.y2, 17.0f);
    // A negative height turns the rectangle over: y1 is -3 and y2 is 3.
    const Rect down = RectFromCentre({0.0f, 0.0f}, 4.0f, -6.0f);
    EXPECT_LT(down.y1, down.y2);

    // Moving the centre also puts the larger y first: 1 + 3 = 4 and 1 - 3 = -2, though "down" had
    // them the other way round.
    const Rect moved = RectSetCentre(down, {1.0f, 1.0f});
    EXPECT_FLOAT_EQ(moved.y1, 4.0f) << "y1 is above y2 afterwards";
    EXPECT_FLOAT_EQ(moved.y2, -2.0f);
    EXPECT_FLOAT_EQ(RectCentre(moved).x, 1.0f);

    const Rect half = LerpRect(up, moved, 0.5f);
    // Half way between 8, the left edge of "up", and -1, that of "moved", is 3.5.
    EXPECT_FLOAT_EQ(half.x1, (8.0f - 1.0f) / 2.0f);
}
