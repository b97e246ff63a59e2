/*
 * Creates, places and retires the short-lived items drawn over a running level, such as floating
 * labels, confirmation marks and obstacle bars. A creating method builds the control, gives it its
 * motion, hands ownership to m_world and keeps the returned pointer in a list. RetireItems later
 * removes what has run out, and ResetHudLists drops everything listed at once; both take a control
 * out of m_world and out of its list together, so no list keeps a stale pointer. Control ids carry
 * data: a bar's id is its object's id plus hud::kObstacleBase, and a gain item's id is its amount
 * negated.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_one_shot_changers.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_rect.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_value_changers.h"
#include "engine/gui/gui_wave_changers.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/format.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/level_driver.h"
#include "screens/level/level_hud.h"
#include "world/level/level.h"
#include "world/objects/level_object.h"
#include "world/tables/game_tables.h"

namespace {

constexpr uint32_t kLabelColour = 0xFF00FF00u;

float HalfScreenHeight()
{
    const float height = g_renderer ? g_renderer->GetHeight() : 768.0f;
    return std::min(height, 768.0f) / 2.0f;
}

bool WideScreen()
{
    return g_renderer && g_renderer->GetAspectMode() != kAspect4x3;
}

} // namespace

// Caps the anchor's y to leave room for the margin and one and a half faces. With a half height of
// 384, a margin of 52 and faces 40 high the cap is 272, so a y of 300 becomes 272 and 100 stays.
// The first face must be built by then, as it gives the height.
void LevelHud::SetFacesAnchor(Vec2 point)
{
    m_faceAnchor = point;
    const float margin = WideScreen() ? 10.0f : 52.0f;
    const Rect& face = m_faces[0]->GetRect();
    const float faceHeight = std::fabs(face.y1 - face.y2);
    m_faceAnchor.y = std::min(m_faceAnchor.y, HalfScreenHeight() - margin - 1.5f * faceHeight);
}

void LevelHud::LayoutWorkerFaces(int idle)
{
    const int shown = m_level.IsNormalMode() ? std::clamp(idle, 0, hud::kFaces) : 0;
    const float y0 = hud::Value("if_gm_face_y", 8.0f);
    for (int i = 0; i < hud::kFaces; ++i) {
        GUIPic& face = *m_faces[i];
        if (i >= shown) {
            face.SetVisible(false);
            continue;
        }
        const Rect& rect = face.GetRect();
        const float w = std::fabs(rect.x2 - rect.x1);
        const float h = std::fabs(rect.y1 - rect.y2);
        // The row stays centred on the anchor and its outer centres are less than two face widths
        // apart, so three or more faces overlap. For w = 30, two faces sit at -15 and 15, three at
        // -20, 0 and 20. Hidden faces have been skipped above, so shown is at least 1 here.
        const float offset = static_cast<float>(2 * i - shown + 1) / static_cast<float>(shown) * w;
        face.SetRect(RectSetCentre(rect, Vec2{m_faceAnchor.x + offset, m_faceAnchor.y + h + y0}));
        face.SetVisible(true);
    }
}

void LevelHud::ShowObjectMarker(const LevelObject* object)
{
    if (!m_pointer)
        return;
    if (!object) {
        if (m_pointer->IsVisible()) {
            m_pointer->ClearChangers();
            hud::FadeOutAndHide(*m_pointer, 0.2f);
        }
        return;
    }
    // An earlier call may have left its fade running; without this it would go on to hide the
    // marker at its new place.
    m_pointer->ClearChangers();
    m_pointer->SetVisible(true);
    m_pointer->SetColour(m_pointer->GetColour() | 0xFF000000u);
    const Vec2 lift{50.0f, object->Is(ObjectClass::Building) ? 60.0f : 50.0f};
    const Vec2 at{object->box.centre.x - lift.x, object->box.centre.y - lift.y};
    m_pointer->SetRect(RectSetCentre(m_pointer->GetRect(), at));
    m_pointer->AddChanger(std::make_unique<PosInfChanger>(Vec2{10.0f, 10.0f}, 3.5f));
    hud::AddFade(*m_pointer, 3.5f, 1.0f, 1.0f, true);
    hud::FadeOutAndHide(*m_pointer, 0.5f);
}

void LevelHud::AddFloatingLabel(const std::u16string& text, Vec2 point)
{
    auto label = std::make_unique<GUIText>(0, point.x - 35.0f, point.y + 40.0f, 55.0f, 10.0f,
                                           static_cast<int>(hud::Value("ft_game_bldincome", 0.0f)),
                                           hud::Value("fs_game_bldincome", 18.0f));
    label->SetAlign(1);
    label->SetColour(kLabelColour);
    label->SetText(text);
    const Rect from = label->GetRect();
    const Rect to{from.x1, from.y1 + 100.0f, from.x2, from.y2 + 100.0f};
    auto rise = std::make_unique<RectChanger>(hud::kSpeedMode, 0.1f);
    rise->SetRects(from, to);
    rise->SetEasing(EaseIdentity);
    label->AddChanger(std::move(rise));
    auto fade = std::make_unique<AlphaChanger>(hud::kSpeedMode, 0.1f);
    // Starting above 1.0 delays the visible fade: with linear easing the value drops below full
    // strength only after a sixth of the run, 0.2 of 1.2.
    fade->SetRange(1.2f, 0.0f);
    fade->SetEasing(EaseIdentity);
    label->AddChanger(std::move(fade));
    m_labels.push_back(m_world.Add(std::move(label)));
}

void LevelHud::ShowResourceGain(int amount, int resource, Vec2 point)
{
    std::u16string text;
    FormatWideString(text, u"+%d%c", amount, GetResourceIconCode(resource));
    AddFloatingLabel(text, point);
}

void LevelHud::ShowGainLabel(int amount, Vec2 point)
{
    // The id carries the amount to RetireItems: 50 is stored as -50 and comes back as 50 when the
    // travel is over.
    auto item = std::make_unique<GUIText>(-amount, point.x - 20.0f, point.y - 10.0f, 40.0f, 20.0f,
                                          0, 16.0f);
    item->SetAlign(1);
    std::u16string text;
    FormatWideString(text, u"+%d", amount);
    item->SetText(text);
    item->SetVisible(false);
    auto travel = std::make_unique<RectChanger>(hud::kSpeedMode, 1.8f);
    travel->SetRects(item->GetRect(), m_scoreText ? m_scoreText->GetRect() : item->GetRect());
    travel->SetEasing(EaseIdentity);
    item->AddChanger(std::move(travel));
    m_gainItems.push_back(m_world.Add(std::move(item)));
}

void LevelHud::ShowCommandResult(bool accepted, Vec2 point, int id)
{
    // One mark per id: a new answer replaces the old mark instead of being drawn over it.
    std::erase_if(m_confirmations, [this, id](GUIControl* old) {
        if (old->GetId() != id)
            return false;
        m_world.Remove(old);
        return true;
    });
    Sprite* sprite = hud::SpriteNamed(accepted ? "cmd_ok" : "cmd_no");
    const float w = hud::Value("if_gm_confirm_w", sprite ? sprite->m_width : 0.0f);
    const float h = hud::Value("if_gm_confirm_h", sprite ? sprite->m_height : 0.0f);
    auto mark = std::make_unique<GUIPic>(id, point.x - w / 2.0f, point.y + h / 2.0f, w, -h, sprite);
    hud::AddFade(*mark, 0.75f, 1.0f, 0.0f, false, EaseLateRamp);
    m_confirmations.push_back(m_world.Add(std::move(mark)));
}

GUIProgressBar* LevelHud::AddObstacleBar(int objectId, float seconds, Vec2 point)
{
    Sprite* sprite = hud::SpriteNamed("progress");
    const float w = hud::Value("if_gm_progress_w", sprite ? 0.8f * sprite->m_width : 0.0f);
    // The key serves the bonus timers too, which take it as it stands.
    const float h = hud::Value("if_gm_progress_h", sprite ? -0.4f * sprite->m_height : 0.0f);
    auto bar = std::make_unique<GUIProgressBar>(objectId + hud::kObstacleBase, point.x - w / 2.0f,
                                                point.y - 20.0f, w, h, sprite, false, true);
    // The time factor is read once, here: 4 seconds at a factor of 0.5 give 2000 ms, and a later
    // change of the factor leaves this bar's length as it is.
    bar->Start(static_cast<int>(m_driver->GetWorkTimeFactor() * seconds * 1000.0f), 1);
    bar->SetColour(bar->GetColour() & 0x00FFFFFFu);
    hud::AddFade(*bar, 0.5f, 0.0f, 1.0f);
    GUIProgressBar* added = m_world.Add(std::move(bar));
    m_obstacleBars.push_back(added);
    return added;
}

int LevelHud::GetObstacleProgress(int objectId) const
{
    // Id 0 is answered from the drag state, not from a bar.
    if (objectId == 0)
        return m_driver->IsDragging() ? 10000 : 0;
    for (const GUIProgressBar* bar : m_obstacleBars) {
        if (bar->GetId() == objectId + hud::kObstacleBase)
            return static_cast<int>(bar->GetRemaining());
    }
    return 0;
}

// Changes only the look: the bar stays listed and keeps advancing until RetireItems finds it done.
void LevelHud::FadeObstacleBar(int objectId)
{
    for (GUIProgressBar* bar : m_obstacleBars) {
        if (bar->GetId() == objectId + hud::kObstacleBase) {
            hud::AddFade(*bar, 1.275f, 1.0f, 0.0f);
            return;
        }
    }
}

namespace {

// The elapsed part of a bar, by its direction.
void WriteBar(std::string& out, const char* element, int id, const GUIProgressBar& bar,
              bool countsDown)
{
    const float value = bar.GetValue();
    // Both kinds are written as elapsed time: a countdown with a maximum of 30000 that stands at
    // 10000 gives 20000.
    const int elapsed = static_cast<int>(countsDown ? bar.GetMaximum() - value : value);
    std::string line;
    FormatString(line, "<%s id=\"%d\" cur=\"%d\" max=\"%d\"/>\n", element, id, elapsed,
                 static_cast<int>(bar.GetMaximum()));
    out += line;
}

} // namespace

void LevelHud::WriteBars(std::string& out) const
{
    for (const GUIProgressBar* bar : m_obstacleBars) {
        if (!bar->IsDone())
            WriteBar(out, "obstacle", bar->GetId() - hud::kObstacleBase, *bar, false);
    }
    for (int i = 0; i < hud::kBonuses; ++i) {
        if (IsBonusRunning(i))
            WriteBar(out, "bonus", i, *m_bonusTimers[i], true);
    }
}

void LevelHud::RetireItems(float frameTime, float speedFactor)
{
    std::erase_if(m_obstacleBars, [this, frameTime, speedFactor](GUIProgressBar* bar) {
        bar->Advance(frameTime * speedFactor);
        if (!bar->IsDone())
            return false;
        m_world.Remove(bar);
        return true;
    });
    const auto retireFinished = [this](std::vector<GUIControl*>& items, bool scores) {
        std::erase_if(items, [this, scores](GUIControl* item) {
            // An item lives as long as it has changers, so one added without any would be removed
            // at the next call.
            if (item->GetChangerCount() != 0)
                return false;
            // Gain items pay out as they leave: id -50 adds 50 to the target, and the lower bound
            // keeps a positive id from taking points away.
            if (scores)
                m_scoreTarget += std::max(-item->GetId(), 0);
            m_world.Remove(item);
            return true;
        });
    };
    retireFinished(m_labels, false);
    retireFinished(m_confirmations, false);
    retireFinished(m_gainItems, true);
}

template <class Item>
void LevelHud::RemoveItems(std::vector<Item*>& items)
{
    for (Item* item : items)
        m_world.Remove(item);
    items.clear();
}

// Gain items dropped here do not pay their amounts into m_scoreTarget. The faces are kept and only
// hidden.
void LevelHud::ResetHudLists()
{
    RemoveItems(m_labels);
    RemoveItems(m_gainItems);
    RemoveItems(m_confirmations);
    RemoveItems(m_obstacleBars);
    for (GUIPic* face : m_faces) {
        if (!face)
            continue;
        face->ClearChangers();
        face->SetVisible(false);
    }
}
