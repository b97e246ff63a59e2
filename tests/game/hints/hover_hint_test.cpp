// The hover hints of the first demo level in the whole game: the pointer
// moves through the window's event queue, the level screen shows the hint.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/data/string_table.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_hint.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/text/utf.h"
#include "screens/level/mode_game.h"
#include "tests/support/autoplayer/headless_game.h"
#include "tests/support/autoplayer/synthetic_input.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"

namespace {

constexpr uint32_t kFrameMs = 50;
constexpr int kSecond = 1000 / kFrameMs;
// Grass of level 1-1 that no target covers.
constexpr Vec2 kGrass{300.0f, -300.0f};

const LevelObject* ObjectById(int id)
{
    for (size_t i = 0; i < g_level.objects.Size(); ++i)
        if (g_level.objects[i].id == id)
            return &g_level.objects[i];
    return nullptr;
}

class HoverHintGameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Open(KALVERIN_GAME_DIR)) << game.Error();
        ASSERT_TRUE(game.EnterLevel(1, 1, HeadlessGame::kNormal)) << game.Error();
        // The briefing and the level message are closed with Escape.
        for (int frame = 0; frame < 20 * kSecond && !g_modeGame.IsInPlay(); ++frame) {
            const bool dialog = g_modeGame.GetControls().FindTopDialog() &&
                                g_application->GetFadeKind() == kFadeNone;
            if (dialog && frame % 10 == 0)
                PushEscapeKey(true);
            if (dialog && frame % 10 == 1)
                PushEscapeKey(false);
            ASSERT_TRUE(game.Frame(kFrameMs));
        }
        ASSERT_TRUE(g_modeGame.IsInPlay());
        // The start prompt goes with a click on the grass.
        Hover(kGrass);
        PushLeftButton(kGrass, true);
        ASSERT_TRUE(game.Frame(kFrameMs));
        PushLeftButton(kGrass, false);
        ASSERT_TRUE(game.RunUntil([] { return !g_level.Screen().IsStartTextVisible(); },
                                  5 * kSecond, kFrameMs));
        ASSERT_LT(g_level.Controller().GetStateTime(), 0.0f) << "the level runs";
    }

    // The pointer rests there for a few frames.
    void Hover(Vec2 point)
    {
        for (int frame = 0; frame < 4; ++frame) {
            PushMouseMove(point);
            ASSERT_TRUE(game.Frame(kFrameMs));
        }
    }

    HeadlessGame game;
};

TEST_F(HoverHintGameTest, PointingAtATargetsPictureShowsItsTooltipOnTheScreen)
{
    const GUIHint* hint = g_modeGame.GetObjectHint();
    ASSERT_NE(hint, nullptr);
    // Every label the tooltips compose is in the game's strings.
    for (const char* key :
         {"increase_speed", "indestructible", "processing", "you_need", "res_needed", "income",
          "willbe", "objective", "max_stack", "income_per", "now_building", "upgrade", "build"})
        EXPECT_FALSE(g_stringTable->GetByAsciiKey(key).empty()) << key;
    // And every icon they show has its picture.
    for (const char* icon : {"icon_food", "icon_wood", "icon_gold", "icon_res", "icon_worker"})
        EXPECT_NE(g_spriteRegistry->Get(icon), nullptr) << icon;
    const std::u16string& yields = g_stringTable->GetByAsciiKey("income");
    // The bush and the pine, pointed at away from their waypoints.
    for (int id : {20, 21}) {
        SCOPED_TRACE(id);
        const LevelObject* target = ObjectById(id);
        ASSERT_NE(target, nullptr);
        ASSERT_NE(target->description, nullptr);
        ASSERT_NE(target->description->name, nullptr);
        Hover(target->box.centre);
        EXPECT_TRUE(hint->IsVisible());
        EXPECT_GT(hint->GetCountdown(), 0.0f);
        const std::u16string& text = hint->GetText();
        EXPECT_EQ(text.find(u"^s^9" + *target->description->name), 0u) << WideToUtf8(text);
        EXPECT_NE(text.find(yields + u": ^7"), std::u16string::npos) << WideToUtf8(text);
        // Grown to its text and inside the virtual screen.
        const Rect& rect = hint->GetRect();
        EXPECT_GT(std::fabs(rect.x2 - rect.x1), 30.0f);
        EXPECT_GT(std::fabs(rect.y2 - rect.y1), 25.0f);
        EXPECT_LE(std::max(rect.x1, rect.x2), g_renderer->GetHalfWidth());
        EXPECT_GE(std::min(rect.x1, rect.x2), -g_renderer->GetHalfWidth());
        EXPECT_LE(std::max(rect.y1, rect.y2), g_renderer->GetHalfHeight(false));
        EXPECT_GE(std::min(rect.y1, rect.y2), -g_renderer->GetHalfHeight(false));
        EXPECT_EQ(g_modeGame.GetControls().GetControls().back().get(), hint) << "over the HUD";
    }
    Hover(kGrass);
    EXPECT_TRUE(game.RunUntil([&] { return hint->GetCountdown() == 0.0f; }, kSecond, kFrameMs))
        << "the hint fades when the pointer leaves";
}

} // namespace
