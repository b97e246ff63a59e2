/*
 * Checks how layout XML becomes placed controls, from a single element up to whole files loaded
 * into a list. Single elements go through MakeControl, which filters them by their flags and
 * places them against the screen edges or a parent. Whole files are written, mounted and then
 * loaded by a GUIControlList, which owns the controls it builds. Filtering and screen edges depend
 * on the renderer's aspect mode, so the mode is set before a control is made. The last test checks
 * that a clearing load also drops the list's pointers to input targets.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gui/gui_ani_pic.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_factory.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_tile_pic.h"
#include "engine/gui/gui_tile_x_pic.h"
#include "tests/engine/gui_controls/gui_test_services.h"

namespace {

using LayoutTest = GuiServicesTest;

// A pic without a sprite 30 wide and upright 20 high, at x 20, y 10.
std::string PlacedPic(const std::string& bind, const std::string& maxY)
{
    std::string element =
        "<pic id=\"1\" x=\"20\" y=\"10\" w=\"30\" h=\"-20\" bind=\"" + bind + "\"";
    // An empty maxY leaves the attribute out, so the screen's own top and bottom apply.
    if (!maxY.empty())
        element += " maxy=\"" + maxY + "\"";
    return element + "/>";
}

std::vector<int> Ids(const GUIControlList& list)
{
    std::vector<int> ids;
    for (const auto& control : list.GetControls())
        ids.push_back(control->GetId());
    return ids;
}

} // namespace

TEST_F(LayoutTest, ScreenPlacementByBindMaxYAndAspect)
{
    struct Case
    {
        std::string bind;
        std::string maxY;
        AspectMode mode;
        // The edges lie 512 from the centre in x on 4:3, 640 on 16:10, and 384 in y on both. l
        // gives 20 - 512 = -492; r puts x2 at 512 - 20 = 492, hence x1 462; b puts y2 at -384 +
        // 10, hence y1 -354. Both letters of an axis shift the first result by the size: lr is
        // -492 - 30, tb is 374 + 20. maxy replaces 384: 400 - 10 = 390.
        float x1, y1;
    };
    // r and b also move the far edge onto the given distance.
    const Case cases[] = {
        {"", "", kAspect4x3, 20, 10},      {"l", "", kAspect4x3, -492, 10},
        {"r", "", kAspect4x3, 462, 10},    {"t", "", kAspect4x3, 20, 374},
        {"b", "", kAspect4x3, 20, -354},   {"lr", "", kAspect4x3, -522, 10},
        {"tb", "", kAspect4x3, 20, 394},   {"rt", "", kAspect4x3, 462, 374},
        {"t", "400", kAspect4x3, 20, 390}, {"", "", kAspect16x10, 20, 10},
        {"l", "", kAspect16x10, -620, 10}, {"r", "", kAspect16x10, 590, 10},
        {"t", "", kAspect16x10, 20, 374},  {"t", "400", kAspect16x10, 20, 390},
        {"b", "", kAspect16x10, 20, -354}, {"b", "300", kAspect16x10, 20, -270},
    };
    for (const Case& c : cases) {
        m_renderer->SetAspectMode(c.mode);
        SCOPED_TRACE("bind \"" + c.bind + "\" maxy \"" + c.maxY + "\" mode " +
                     std::to_string(c.mode));
        auto control = MakeControl(PlacedPic(c.bind, c.maxY));
        ASSERT_NE(control, nullptr);
        ExpectRect(control->GetRect(), {c.x1, c.y1, c.x1 + 30, c.y1 - 20});
    }
}

TEST_F(LayoutTest, PlacementInsideAParent)
{
    GUIPic parent(9, -100, -50, 200, 100, nullptr); // y1 is the bottom
    struct Case
    {
        std::string bind;
        float x1, y1;
    };
    // The parent spans x -100 to 100 and y -50 to 50, so r gives 100 - 20 - 30 = 50 and b gives
    // -50 + 10 + 20 = -20. Without bind the position is not shifted by the parent.
    const Case cases[] = {
        {"", 20, 10}, {"l", -80, 10}, {"r", 50, 10}, {"t", 20, 40}, {"b", 20, -20}, {"lt", -80, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bind \"" + c.bind + "\"");
        // The maxy of 777 has no effect under a parent: t still measures from the parent's top, 50
        // - 10 = 40.
        auto control = MakeControl(PlacedPic(c.bind, "777"), &parent);
        ASSERT_NE(control, nullptr);
        ExpectRect(control->GetRect(), {c.x1, c.y1, c.x1 + 30, c.y1 - 20});
    }
}

TEST_F(LayoutTest, FlagLettersFilterElementsByAspectMode)
{
    struct Case
    {
        std::string flags;
        bool onNarrow;
        bool onWide;
    };
    const Case cases[] = {
        {"", true, true},   {"t", false, false},  {"z", false, false}, {"w", false, true},
        {"n", true, false}, {"wn", false, false}, {"c", true, true},   {"cw", false, true},
    };
    // Each letter has to allow the mode: w drops 4:3 and n drops 16:9, so wn passes in neither.
    // For a rejected element MakeControl returns null.
    for (const Case& c : cases) {
        for (const AspectMode mode : {kAspect4x3, kAspect16x9}) {
            m_renderer->SetAspectMode(mode);
            const bool expected = mode == kAspect4x3 ? c.onNarrow : c.onWide;
            EXPECT_EQ(LayoutFlagsAllow(c.flags, mode), expected) << c.flags << " mode " << mode;
            auto control = MakeControl("<pic id=\"1\" flags=\"" + c.flags + "\"/>");
            EXPECT_EQ(control != nullptr, expected) << c.flags << " mode " << mode;
        }
    }
}

TEST_F(LayoutTest, LoadLayoutBuildsKnownElementsInOrder)
{
    MakeSprite("panel", 30, 30);
    WriteFile("screen.xml", R"(<controls>
  <pic id="1" x="0.5" y="-7.25" w="10" h="-10"/>
  <Pic id="2"/>
  <widget id="3"/>
  <tilepic id="4" spr="panel" w="90" h="60"/>
  <anipic id="5" spr="panel"/>
  <pic id="6" flags="t"/>
  <tilexpic id="7" spr="panel" tile="4"/>
</controls>)");
    WriteFile("other_root.xml", R"(<layout><pic id="1"/></layout>)");
    WriteFile("broken.xml", R"(<controls><pic id="1"></controls>)");
    WriteFile("dialog.xml", R"(<dialog shade="1"/><controls><pic id="8"/></controls>)");
    Mount();

    GUIControlList list;
    list.LoadLayout("screen", false);
    // Element names are case-sensitive, so Pic is skipped like the unknown widget, and 6 falls to
    // its flag t. A skipped element does not stop those after it.
    ASSERT_EQ(Ids(list), (std::vector<int>{1, 4, 5, 7}));
    const auto& controls = list.GetControls();
    EXPECT_EQ(controls[0]->GetKind(), kControlPic);
    EXPECT_NE(dynamic_cast<GUITilePic*>(controls[1].get()), nullptr);
    EXPECT_EQ(controls[1]->GetKind(), kControlTilePic);
    EXPECT_NE(dynamic_cast<GUIAniPic*>(controls[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<GUITileXPic*>(controls[3].get()), nullptr);
    // Added through the list: snapped, with the initial rect kept.
    ExpectRect(controls[0]->GetRect(), {0, -7, 10, -17});
    ExpectRect(controls[0]->GetInitialRect(), controls[0]->GetRect());
    EXPECT_EQ(controls[0]->GetOwner(), &list);

    // Without the clear flag the new controls are appended, and a controls element is found even
    // after a sibling at the top level.
    list.LoadLayout("dialog", false);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 4, 5, 7, 8}));
    for (const char* name : {"other_root", "broken", "missing"}) {
        // The list is cleared even if nothing can be loaded: the first name removes the five
        // controls, and the other two add none.
        list.LoadLayout(name, true);
        EXPECT_TRUE(list.GetControls().empty()) << name;
    }
}

TEST_F(LayoutTest, ClearFirstLoadLeavesNoReferenceToDeletedControls)
{
    WriteFile("two.xml", R"(<controls><pic id="1"/><pic id="2"/></controls>)");
    Mount();
    GUIControlList list;
    // The list takes ownership, so the clearing load below deletes this control and the pointer
    // must not be used after it.
    auto* solid = list.Add(std::make_unique<GUIPic>(5, -50, 50, 100, -100, nullptr));
    // Pictures let the mouse through by default; with that off, the press at the origin, inside
    // the rect, captures this one.
    solid->SetPassThrough(false);
    list.Dispatch(3, 0, {}); // a press at the origin
    ASSERT_EQ(list.GetCaptured(), solid);
    ASSERT_EQ(list.GetHovered(), solid);

    list.LoadLayout("two", true);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.GetCaptured(), nullptr);
    EXPECT_EQ(list.GetHovered(), nullptr);
    EXPECT_EQ(list.GetFocused(), nullptr);
    EXPECT_EQ(list.GetUnderCursor(), nullptr);
    EXPECT_EQ(list.Dispatch(10, 0, {}), 0);
    EXPECT_EQ(list.Dispatch(5, 0, {}), 0);
}
