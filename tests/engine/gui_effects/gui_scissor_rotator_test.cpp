/*
 * Checks the two controls that draw nothing themselves but change how the controls after them in a
 * list are drawn: the scissor, which clips them, and the rotator, which sets the world matrix.
 * Most tests build controls from layout XML, draw them and compare the device's log, in order,
 * with the expected state changes and draw calls. The rest ask a rotator for its matrix or angle
 * directly, including through chains of parent rotators. Order matters throughout, since queued
 * quads must reach the device before a state changes.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_rotator.h"
#include "engine/gui/gui_scissor.h"
#include "engine/render/scissor_rect.h"
#include "tests/engine/gui_controls/gui_test_services.h"

namespace {

class ScissorRotatorTest : public GuiServicesTest
{
protected:
    // The device's entry for a scissor rect in virtual units.
    std::string DeviceScissorEntry(int x, int y, int w, int h) const
    {
        // Uses the engine's own conversion with the current renderer and back buffer sizes. The
        // tests therefore pin down the rect in virtual units, measured from the top left, and not
        // the scaling to the device.
        const DeviceScissor s =
            ScissorToDevice(x, y, w, h, m_renderer->GetWidth(), m_renderer->GetHeight(),
                            m_device->GetBackBufferSize());
        return "SetScissor " + std::to_string(s.x) + " " + std::to_string(s.y) + " " +
               std::to_string(s.width) + " " + std::to_string(s.height);
    }

    // The log entries that matter to clipping and turning, in order.
    std::vector<std::string> StateLog() const
    {
        std::vector<std::string> entries;
        // Other entries, such as texture or blend changes, are left out so that they cannot
        // disturb an exact comparison. State 6 is the one that a scissor control turns on and off.
        for (const std::string& entry : m_device->log)
            if (entry.starts_with("EnableState 6") || entry.starts_with("DisableState 6") ||
                entry.starts_with("SetScissor") || entry.starts_with("SetWorldTransform") ||
                entry.starts_with("DrawIndexed"))
                entries.push_back(entry);
        return entries;
    }

    const GUIRotator& RotatorAt(const GUIControlList& list, size_t index) const
    {
        // The reference belongs to the list and lasts no longer than it. An index past the end
        // throws instead of reading beyond the controls.
        const auto* rotator = dynamic_cast<const GUIRotator*>(list.GetControls().at(index).get());
        EXPECT_NE(rotator, nullptr) << index;
        return *rotator;
    }
};

void ExpectPoint(const Matrix4& m, Vec3 point, float x, float y)
{
    // Only x and y are compared, with a small tolerance for the rounding of sine and cosine.
    const Vec3 mapped = m.TransformPoint(point);
    EXPECT_NEAR(mapped.x, x, 1e-3f) << "from (" << point.x << ", " << point.y << ")";
    EXPECT_NEAR(mapped.y, y, 1e-3f) << "from (" << point.x << ", " << point.y << ")";
}

TEST_F(ScissorRotatorTest, LayoutScissorClipsOnlyTheControlsUpToTheOffOne)
{
    MakeSprite("box", 16, 16);
    WriteFile("clip.xml", R"(<controls>
  <scissor id="1" on="1" x="-100" y="50" w="200" h="100"/>
  <pic id="2" spr="box" x="-50" y="100"/>
  <pic id="3" spr="box" x="0" y="100"/>
  <scissor id="4" on="0"/>
  <pic id="5" spr="box" x="300" y="0"/>
</controls>)");
    Mount();
    GUIControlList list;
    list.LoadLayout("clip", false);
    ASSERT_EQ(list.GetControls().size(), 5u);
    const auto* on = dynamic_cast<const GUIScissor*>(list.GetControls()[0].get());
    const auto* off = dynamic_cast<const GUIScissor*>(list.GetControls()[3].get());
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(on->GetKind(), kControlScissor);
    EXPECT_TRUE(on->IsOn());
    EXPECT_TRUE(on->IsEnabled());
    EXPECT_FALSE(off->IsOn());
    EXPECT_FALSE(off->IsEnabled());
    EXPECT_TRUE(on->IsPassThrough());
    ExpectRect(on->GetRect(), {-100, 50, 100, 150});

    // Loading may have logged calls of its own; from here on the log holds only the drawing.
    m_device->log.clear();
    list.Draw();
    m_renderer->Flush();
    // The two clipped pictures share a batch, flushed before the test goes
    // off; the third is drawn after it.
    EXPECT_EQ(StateLog(),
              (std::vector<std::string>{"EnableState 6", DeviceScissorEntry(412, 234, 200, 100),
                                        "DrawIndexed 8 12", "DisableState 6", "DrawIndexed 4 6"}));
}

TEST_F(ScissorRotatorTest, ScissorLeftOnEndsWithItsList)
{
    MakeSprite("box", 16, 16);
    WriteFile("open.xml", R"(<controls>
  <scissor id="1" on="1" x="-100" y="50" w="200" h="100"/>
  <pic id="2" spr="box" x="-50" y="100"/>
</controls>)");
    Mount();
    GUIControlList list;
    list.LoadLayout("open", false);
    // Made on its own and not part of the list, so it shows whether clipping leaks out of the
    // list.
    auto after = MakeControl(R"(<pic spr="box" x="300" y="0"/>)");
    m_device->log.clear();
    list.Draw();
    after->Draw();
    m_renderer->Flush();
    // The list turns clipping off at the end of its own Draw, after flushing the clipped picture,
    // so the later one is drawn whole.
    EXPECT_EQ(StateLog(),
              (std::vector<std::string>{"EnableState 6", DeviceScissorEntry(412, 234, 200, 100),
                                        "DrawIndexed 4 6", "DisableState 6", "DrawIndexed 4 6"}));
}

TEST_F(ScissorRotatorTest, ScissorRectCoversTheControlInEveryAspectMode)
{
    struct Case
    {
        AspectMode mode;
        std::string element;
        int x, y, w, h;
    };
    // Control space has 0 in the middle and y going up, while the scissor is measured down from
    // the top left. In 4:3 that is 512 - 100 = 412 and 384 - (50 + 100) = 234. Fractions are cut
    // off: 512 + 10.7 gives 522 and 384 - 20.4 gives 363. With "lt", y 30 is the lower edge, 30
    // below the top of the screen, and the height of 10 reaches up from it to 20.
    const Case cases[] = {
        {kAspect4x3, R"(<scissor on="1" x="-100" y="50" w="200" h="100"/>)", 412, 234, 200, 100},
        {kAspect16x9, R"(<scissor on="1" x="-100" y="50" w="200" h="100"/>)", 540, 210, 200, 100},
        // 1280 x 800: measured from the top of the whole screen, not of the
        // 768 high usable area.
        {kAspect16x10, R"(<scissor on="1" x="-100" y="50" w="200" h="100"/>)", 540, 250, 200, 100},
        {kAspect4x3, R"(<scissor on="1" x="10.7" y="-20.5" w="30.6" h="40.9"/>)", 522, 363, 30, 40},
        {kAspect4x3, R"(<scissor on="1" bind="lt" x="20" y="30" w="50" h="10"/>)", 20, 20, 50, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element + " mode " + std::to_string(c.mode));
        // Set before the control is made, because a bound control is placed by the screen size of
        // that moment.
        m_renderer->SetAspectMode(c.mode);
        auto scissor = MakeControl(c.element);
        ASSERT_NE(dynamic_cast<GUIScissor*>(scissor.get()), nullptr);
        m_device->log.clear();
        scissor->Draw();
        EXPECT_EQ(StateLog(), (std::vector<std::string>{"EnableState 6",
                                                        DeviceScissorEntry(c.x, c.y, c.w, c.h)}));
        // Turns clipping off again, so that the next case starts unclipped and has to log its own
        // EnableState.
        MakeControl("<scissor/>")->Draw();
    }
}

TEST_F(ScissorRotatorTest, InvertedScissorRectReachesTheDeviceEmpty)
{
    auto scissor = MakeControl(R"(<scissor on="1" x="0" y="0" w="-50" h="-20"/>)");
    ASSERT_NE(scissor, nullptr);
    m_device->log.clear();
    scissor->Draw();
    const std::vector<std::string> log = StateLog();
    // An empty rect must still be sent. If it were skipped, clipping would be on with whatever
    // rect was set before.
    ASSERT_EQ(log.size(), 2u);
    std::istringstream entry(log[1]);
    std::string name;
    // The sizes start at -1 so that an entry with too few numbers fails the checks below.
    int x = 0, y = 0, w = -1, h = -1;
    entry >> name >> x >> y >> w >> h;
    EXPECT_EQ(name, "SetScissor");
    // One side of zero is enough to clip everything away; the test does not ask which one.
    EXPECT_EQ(w * h, 0) << log[1];
    EXPECT_GE(w, 0);
    EXPECT_GE(h, 0);
}

TEST_F(ScissorRotatorTest, RotatorMapsPointsThroughOffsetTurnAndCorner)
{
    struct Case
    {
        std::string element;
        Vec3 point;
        float x, y;
    };
    // A point is first shifted by the size, then turned, then moved to x, y. A positive angle
    // turns clockwise, so 90 degrees takes (1, 0) to (0, -1). In the third row (0, 0) becomes (20,
    // 10), turns to (10, -20) and ends at (110, -20). A rotator without attributes leaves points
    // where they are.
    const Case cases[] = {
        {R"(<rotator x="100" y="0" angle="90"/>)", {1, 0, 0}, 100, -1},
        {R"(<rotator x="100" y="0" angle="90"/>)", {0, 1, 0}, 101, 0},
        {R"(<rotator x="100" y="0" w="20" h="10" angle="90"/>)", {0, 0, 0}, 110, -20},
        // The size is used without its sign.
        {R"(<rotator x="100" y="0" w="-20" h="-10" angle="90"/>)", {0, 0, 0}, 110, -20},
        {R"(<rotator x="-30" y="40" angle="180"/>)", {5, 5, 0}, -35, 35},
        {R"(<rotator/>)", {7, -3, 0}, 7, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        auto control = MakeControl(c.element);
        const auto* rotator = dynamic_cast<GUIRotator*>(control.get());
        ASSERT_NE(rotator, nullptr);
        // Rotators share the scissor's kind, so code that needs one of the two has to check the
        // class as well.
        EXPECT_EQ(rotator->GetKind(), kControlScissor);
        EXPECT_FALSE(rotator->IsEnabled());
        ExpectPoint(rotator->GetTransform(), c.point, c.x, c.y);
    }
}

TEST_F(ScissorRotatorTest, ParentChainsApplyChildFirstAndAlwaysEnd)
{
    // Each rotator sits at index id - 1. Number 6 names a parent that comes later in the file, so
    // parents cannot depend on load order.
    WriteFile("turns.xml", R"(<controls>
  <rotator id="1" x="100"/>
  <rotator id="2" parent="1" angle="90"/>
  <rotator id="3" parent="77" angle="90"/>
  <scissor id="4" x="500"/>
  <rotator id="5" parent="4" angle="90"/>
  <rotator id="6" parent="7" x="10"/>
  <rotator id="7" parent="6" x="1000"/>
  <rotator id="8" parent="8" x="3"/>
</controls>)");
    Mount();
    GUIControlList list;
    list.LoadLayout("turns", false);
    ASSERT_EQ(list.GetControls().size(), 8u);
    // Child turn first, then the parent's shift; the other order would give
    // (0, -101).
    ExpectPoint(RotatorAt(list, 1).GetTransform(), {1, 0, 0}, 100, -1);
    // An unknown parent, or one that is a scissor of the same kind: alone.
    ExpectPoint(RotatorAt(list, 2).GetTransform(), {1, 0, 0}, 0, -1);
    // Had the scissor been taken as a parent, its x of 500 would show up in the result.
    ExpectPoint(RotatorAt(list, 4).GetTransform(), {1, 0, 0}, 0, -1);
    // A cycle of two: each applied once.
    ExpectPoint(RotatorAt(list, 5).GetTransform(), {0, 0, 0}, 1010, 0);
    // A rotator that names itself is applied once, giving 3 and not 6.
    ExpectPoint(RotatorAt(list, 7).GetTransform(), {0, 0, 0}, 3, 0);
}

TEST_F(ScissorRotatorTest, LongParentChainIsCutOff)
{
    // Rotator i shifts by 1 and names rotator i + 1 as its parent.
    const int count = GUIRotator::kMaxParentChain + 5;
    std::string layout = "<controls>";
    for (int id = 1; id <= count; ++id)
        layout += "<rotator id=\"" + std::to_string(id) + "\" parent=\"" + std::to_string(id + 1) +
                  "\" x=\"1\"/>";
    WriteFile("chain.xml", layout + "</controls>");
    Mount();
    GUIControlList list;
    list.LoadLayout("chain", false);
    ASSERT_EQ(list.GetControls().size(), static_cast<size_t>(count));
    // The rotator itself counts on top of its parents, hence the limit plus one, each adding 1 to
    // x.
    ExpectPoint(RotatorAt(list, 0).GetTransform(), {0, 0, 0}, GUIRotator::kMaxParentChain + 1, 0);
    // Near the end of the list the chain ends by itself.
    ExpectPoint(RotatorAt(list, count - 3).GetTransform(), {0, 0, 0}, 3, 0);
}

TEST_F(ScissorRotatorTest, AngleAdvancesByItsRateAndStaysBelowAFullTurn)
{
    struct Case
    {
        std::string change;
        float startAngle;
        int steps;
        float expected;
    };
    // Each step is 100 ms. The attribute is divided by two pi to get degrees per second: 2261.947
    // gives 360, so 15 steps turn by 540, which is brought back to 180. Going backwards, -1
    // becomes 359. Only an angle that advances is brought into range, so 725 stays with a rate of
    // 0. A row that ended at 0 would be brittle, since rounding could leave it just under 360.
    const Case cases[] = {
        {"6.2831855", 0, 10, 1},    // one degree per second
        {"2261.947", 0, 5, 180},    // a turn per second, half a second
        {"2261.947", 0, 15, 180},   // one and a half turns
        {"-6.2831855", 0, 10, 359}, // backwards past 0
        {"0", 725, 10, 725},        // no rate: left as read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("angle_change " + c.change);
        auto control = MakeControl("<rotator angle=\"" + std::to_string(c.startAngle) +
                                   "\" angle_change=\"" + c.change + "\"/>");
        auto* rotator = dynamic_cast<GUIRotator*>(control.get());
        ASSERT_NE(rotator, nullptr);
        for (int i = 0; i < c.steps; ++i)
            rotator->Update(100.0f);
        EXPECT_NEAR(rotator->GetAngle(), c.expected, 1e-2f);
    }
}

TEST_F(ScissorRotatorTest, RotatorSetsTheWorldMatrixBetweenTheControlsAroundIt)
{
    MakeSprite("wheel", 16, 16);
    WriteFile("wheel.xml", R"(<controls>
  <pic id="1" spr="wheel"/>
  <rotator id="2" angle="30"/>
  <pic id="3" spr="wheel"/>
  <rotator id="4"/>
</controls>)");
    Mount();
    GUIControlList list;
    list.LoadLayout("wheel", false);
    m_device->log.clear();
    list.Draw();
    m_renderer->Flush();
    // The scissor state is unknown after the renderer's reset, so the
    // list's closing "off" reaches the device.
    EXPECT_EQ(StateLog(),
              (std::vector<std::string>{"DrawIndexed 4 6", "SetWorldTransform", "DrawIndexed 4 6",
                                        "SetWorldTransform", "DisableState 6"}));
}

} // namespace
