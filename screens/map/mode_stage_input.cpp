/*
 * Turns mouse, key and button events into scrolling, selecting and starting on the map. The
 * overlay and then the screen's controls see an event first, and a command they return goes to
 * OnCommand; what is left reaches Press, Move and Release, which share m_pressed and m_dragging to
 * tell a click from a drag. Move also finds the object under the mouse, and that m_hovered is what
 * a later Release selects or starts and what the info box describes.
 */
#include <cmath>
#include <string>

#include "engine/app/application.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/gui/gui_hint.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/text/format.h"
#include "screens/map/map_info_text.h"
#include "screens/map/map_rules.h"
#include "screens/map/mode_stage.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/tables/profile_progress.h"

namespace {

constexpr float kInfoMarginX = 40.0f;
constexpr float kInfoMarginY = 35.0f;
constexpr float kInfoLayoutCountdown = 3000.0f;
constexpr float kWonderShift = 50.0f;
constexpr float kHelpGap = 10.0f;
constexpr float kHelpDrop = 8.0f;
constexpr float kHelpCountdown = 768.0f;
constexpr float kHelpAdvance = 256.0f;

Vec2 Mouse()
{
    return g_application ? g_application->GetMousePosition() : Vec2{};
}

} // namespace

int ModeStage::OnInput(int type, int parameter, Vec2 cursor)
{
    int id = m_overlay.Dispatch(type, parameter, cursor);
    if (id == 0)
        id = m_controls.Dispatch(type, parameter, cursor);
    if (id != 0) {
        OnCommand(id);
        return id;
    }
    // An open dialog keeps the map from reacting, even to Escape.
    if (m_overlay.FindTopDialog() || m_controls.FindTopDialog())
        return 0;
    switch (type) {
    case kEventCharacter:
        if (g_application && g_application->IsCheatMode() &&
            g_application->TypedWordMatches(m_openWord.c_str())) {
            m_allOpen = !m_allOpen;
            Enter();
        }
        break;
    case kEventKeyDown:
        if (parameter == kKeyEscape)
            OnCommand(stage_command::kBack);
        break;
    case kEventLeftDown: Press(cursor); break;
    // A double click counts as a full click: on a pin that the first click selected it starts the
    // pin, and a button up after it finds m_pressed false and does nothing.
    case kEventLeftDoubleClick:
        Press(cursor);
        Release(false);
        break;
    case kEventLeftUp: Release(false); break;
    case kEventMouseMove: Move(cursor); break;
    default: break;
    }
    return 0;
}

void ModeStage::OnCommand(int commandId)
{
    switch (commandId) {
    case stage_command::kStart:
    case stage_command::kRatings:
        if (!m_selected)
            return;
        // The button plays a click on the selected pin: with hovered and selected equal, Release
        // goes past the selection step to StartSelected, still checking that the pin is open.
        SetHovered(m_selected);
        m_pressed = true;
        m_dragging = false;
        Release(commandId == stage_command::kRatings);
        break;
    case stage_command::kBack:
        Click();
        if (m_screens.menu)
            GoTo(m_screens.menu);
        if (m_infoBox)
            m_infoBox->SetVisible(false);
        break;
    case stage_command::kScrollRight: m_scrollDirection = m_scrollDirection == 1 ? 0 : 1; break;
    case stage_command::kScrollLeft: m_scrollDirection = m_scrollDirection == -1 ? 0 : -1; break;
    default: break;
    }
}

void ModeStage::Press(Vec2 cursor)
{
    m_pressed = true;
    m_pressPosition = m_lastPosition = cursor;
    // A press on a control is not the map's. One on bare ground drags at once, while one on an
    // object stays a possible click until Move sees it travel far enough.
    if (m_controls.GetUnderCursor() || m_overlay.GetUnderCursor())
        m_pressed = false;
    else if (!m_hovered)
        m_dragging = true;
}

void ModeStage::Release(bool ratings)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    if (!m_hovered || !IsPinOpen(*m_hovered))
        return;
    if (m_selected != m_hovered) {
        Deselect();
        Select(*m_hovered);
        return;
    }
    StartSelected(ratings);
}

void ModeStage::StartSelected(bool ratings)
{
    // Release comes here only when m_selected equals a non-null m_hovered, so there is a pin to
    // refer to.
    LevelObject& pin = *m_selected;
    if (pin.subclass == kMapLevelPin) {
        if (m_infoBox)
            m_infoBox->SetVisible(false);
        Click();
        g_currentEpisode = pin.links[0];
        g_currentLevel = pin.links[1];
        Mode* next = ratings ? m_screens.ratings : m_screens.level;
        if (next)
            GoTo(next);
    } else if (pin.subclass == kMapComicPin && !ratings) {
        if (m_infoBox)
            m_infoBox->SetVisible(false);
        Click();
        if (m_screens.comics && m_screens.playComic) {
            // The map passes itself as the screen to go on to, so the comic leads back here.
            m_screens.playComic(pin.links[1], this);
            GoTo(m_screens.comics);
        }
    }
}

void ModeStage::Move(Vec2 mouse)
{
    if (g_application && g_application->GetPendingMode())
        return;
    if (m_pressed) {
        if (!m_dragging) {
            const float dx = mouse.x - m_pressPosition.x;
            const float dy = mouse.y - m_pressPosition.y;
            // 6 units across and 8 down make exactly 10, still a click; anything beyond starts a
            // drag.
            if (std::sqrt(dx * dx + dy * dy) <= kDragDistance)
                return;
            m_dragging = true;
            SetHovered(nullptr);
        }
        // m_lastPosition still holds the press point when a drag grows out of a click, so the
        // first step makes up the whole way: pressed at x 100 and now at 112 scrolls by 12.
        ScrollBy(mouse.x - m_lastPosition.x);
        m_lastPosition = mouse;
        return;
    }
    const Vec2 point{mouse.x - m_scroll.x, mouse.y - m_scroll.y};
    LevelObject* hit = nullptr;
    // Searched from the end, so of overlapping objects the one later in the list wins.
    for (size_t i = m_level.objects.Size(); i-- > 0 && !hit;) {
        LevelObject& object = m_level.objects[i];
        if (object.Is(ObjectClass::Respawning) && !object.IsHidden() &&
            object.HitTest(point, false))
            hit = &object;
    }
    SetHovered(hit);
}

void ModeStage::SetHovered(LevelObject* object)
{
    if (object == m_hovered)
        return;
    m_hovered = object;
    RefreshInfoBox();
}

void ModeStage::RefreshInfoBox()
{
    if (!m_infoBox)
        return;
    const std::u16string text =
        m_hovered && !m_dragging ? MapObjectText(*m_hovered, MapProgress(), IsPinOpen(*m_hovered))
                                 : std::u16string();
    if (text.empty()) {
        m_infoBox->SetVisible(false);
        return;
    }
    m_controls.MoveToTop(m_infoBox);
    const Rect& at = m_infoBox->GetRect();
    // The first ShowAt lays the text out so that its size can be read; the second places the box.
    // An object at y 200 with no scroll and a box 60 high give centreY 260 and a y1 of 230, half a
    // height past the object's centre.
    m_infoBox->ShowAt(at.x1, at.y1, kInfoMarginX, kInfoMarginY, text, kInfoLayoutCountdown, -1);
    const Rect& laid = m_infoBox->GetRect();
    const float width = std::fabs(laid.x2 - laid.x1);
    const float height = std::fabs(laid.y2 - laid.y1);
    const bool shifted =
        m_hovered->subclass == kMapWonder && (m_hovered->links[0] == 1 || m_hovered->links[0] == 2);
    const float centreX = m_hovered->box.centre.x + m_scroll.x + (shifted ? kWonderShift : 0.0f);
    const float centreY = m_hovered->box.centre.y + m_scroll.y + height;
    m_infoBox->ShowAt(centreX - width / 2.0f, centreY - height / 2.0f, width, height, text, -1.0f,
                      0);
    m_infoBox->SetVisible(true);
}

void ModeStage::ShowControlHelp()
{
    const GUIControl* hovered = m_controls.GetHovered();
    if (!hovered || !m_infoBox || hovered == m_infoBox || !g_stringTable)
        return;
    std::string key;
    // Control 3 looks up map_control003; a control without such a text leaves the box as it is.
    FormatString(key, "map_control%03d", hovered->GetId());
    const std::u16string& text = g_stringTable->GetByAsciiKey(key);
    if (text.empty())
        return;
    std::string raise;
    FormatString(raise, "if_mp_control%03d_y", hovered->GetId());
    const float offset = g_valueTable ? g_valueTable->GetFloat(raise, 0.0f) : 0.0f;
    const Vec2 mouse = Mouse();
    m_controls.MoveToTop(m_infoBox);
    m_infoBox->ShowAt(mouse.x + kHelpGap, mouse.y + offset - kHelpDrop, kInfoMarginX, kInfoMarginY,
                      text, kHelpCountdown, -1);
    m_infoBox->SetVisible(true);
    m_infoBox->Update(kHelpAdvance);
}
