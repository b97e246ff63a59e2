/*
 * Keeps controls in drawing order and routes input to them, returning the answer of the one that
 * handled it. Dispatch offers characters from the top down to controls that accept keys; other
 * events go to the captured control, or else to the topmost solid one under the cursor. A left
 * press captures its target until the left release, so a drag stays with the control it began on.
 * The captured, focused, hovered and under-cursor pointers own nothing, so deleting a control has
 * to clear them as well.
 */
#include "engine/gui/gui_control_list.h"

#include <algorithm>

#include "engine/gui/gui_control.h"
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_rect.h"
#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"

namespace {

// Controls with id 0 are decoration, except dialogs.
bool CanBeHit(const GUIControl& control)
{
    return control.IsVisible() && (control.GetId() != 0 || control.GetKind() == kControlDialog ||
                                   control.GetKind() == kControlTabDialog);
}

// What a handling control reports: its id, or for a tab dialog the answer
// it holds, which is taken.
int AnswerOf(GUIControl& control)
{
    // The cast is unchecked, so only a GUIDialog may carry this kind.
    if (control.GetKind() == kControlTabDialog)
        return static_cast<GUIDialog&>(control).TakePendingResult();
    return control.GetId();
}

} // namespace

GUIControlList::GUIControlList() = default;

GUIControlList::~GUIControlList()
{
    DeleteAll();
}

void GUIControlList::AddOwned(std::unique_ptr<GUIControl> control, bool atFront)
{
    if (!control)
        return;
    control->SetOwner(this);
    control->SnapToPixels();
    // Snapping comes first so that the initial rect holds the snapped position.
    control->SetInitialRect(control->GetRect());
    if (atFront)
        m_controls.insert(m_controls.begin(), std::move(control));
    else
        m_controls.push_back(std::move(control));
}

void GUIControlList::Remove(const GUIControl* control)
{
    auto it = Find(control);
    if (it == m_controls.end())
        return;
    // Freed last, once the list has forgotten it.
    std::unique_ptr<GUIControl> removed = std::move(*it);
    m_controls.erase(it);
    ForgetReferencesTo(control);
}

void GUIControlList::MoveToTop(const GUIControl* control)
{
    auto it = Find(control);
    if (it == m_controls.end())
        return;
    // Taken out before the erase, which would otherwise delete the control. The object itself
    // stays where it is, so pointers to it remain valid.
    std::unique_ptr<GUIControl> moved = std::move(*it);
    m_controls.erase(it);
    m_controls.push_back(std::move(moved));
}

GUIControl* GUIControlList::FindById(int id) const
{
    // With duplicate ids the lowest control in drawing order wins.
    for (const auto& control : m_controls)
        if (control->GetId() == id)
            return control.get();
    return nullptr;
}

void GUIControlList::SetFocusById(int id)
{
    GUIControl* control = FindById(id);
    if (control == m_focused)
        return;
    // An unknown id gets past this test as null and clears the focus; a control that is
    // pass-through, hidden or disabled leaves the focus where it was.
    if (control && !(control->IsSolid() && control->IsVisible() && control->IsEnabled()))
        return;
    if (m_focused)
        m_focused->SetFocus(false);
    m_focused = control;
    if (control)
        control->SetFocus(true);
}

GUIControl* GUIControlList::FindTopDialog() const
{
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        if ((*it)->GetKind() == kControlDialog && (*it)->IsVisible())
            return it->get();
    return nullptr;
}

void GUIControlList::DeleteAll()
{
    // The references are cleared too: none may outlive its control.
    ClearReferences();
    m_controls.clear();
}

void GUIControlList::Clear()
{
    DeleteAll();
}

void GUIControlList::ResetAll()
{
    for (const auto& control : m_controls)
        control->Reset();
    // Drops the capture too, so the next mouse event is routed by position again. No
    // SetFocus(false) or SetHover(false) is sent.
    ClearReferences();
}

void GUIControlList::SetAlphaAll(uint8_t alpha)
{
    // Alpha is the top byte: an alpha of 0x80 turns 0xFF336699 into 0x80336699.
    for (const auto& control : m_controls)
        control->SetColour((control->GetColour() & 0x00FFFFFFu) | (uint32_t(alpha) << 24));
}

void GUIControlList::Draw()
{
    for (const auto& control : m_controls)
        if (control->IsVisible())
            control->Draw();
    if (!g_renderer)
        return;
    g_renderer->SetShader(nullptr);
    // A layout that leaves its scissor on must not clip what follows it.
    g_renderer->DisableState(kStateScissor);
}

void GUIControlList::Update(float frameTime)
{
    for (const auto& control : m_controls)
        control->Update(frameTime);
}

int GUIControlList::Dispatch(int type, int parameter, Vec2 cursor)
{
    m_mousePosition = cursor;
    if (type == kEventCharacter) {
        // Neither focus nor visibility is checked here; a control that should stay silent must
        // return false from OnEvent, as a hidden dialog does.
        for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
            GUIControl* control = it->get();
            if (control->AcceptsKeys() && control->OnEvent(type, parameter, cursor))
                return AnswerOf(*control);
        }
        return 0;
    }
    if (m_captured)
        return RouteToCaptured(type, parameter);
    return RouteByPosition(type, parameter);
}

bool GUIControlList::IsOverSolidControl() const
{
    return m_hovered && m_hovered->IsSolid();
}

int GUIControlList::RouteToCaptured(int type, int parameter)
{
    // Kept in a local because a release clears m_captured before the control gets the event.
    GUIControl* captured = m_captured;
    const int id = captured->GetId();
    if (type == kEventLeftUp)
        m_captured = nullptr;
    else if (type == kEventLeftDown)
        SetFocusById(id);
    if (captured->OnEvent(type, parameter, m_mousePosition))
        return AnswerOf(*captured);
    // Reached only when the control did not handle the event. During a capture just the captured
    // control changes hover: dragging off it sends false, coming back sends true, and other
    // controls are passed over.
    const bool inside = HitTestRect(captured->GetRect(), m_mousePosition);
    if (m_hovered && !inside) {
        captured->SetHover(false);
        m_hovered = nullptr;
    } else if (!m_hovered && inside) {
        captured->SetHover(true);
        m_hovered = captured;
    }
    return 0;
}

int GUIControlList::RouteByPosition(int type, int parameter)
{
    m_underCursor = nullptr;
    GUIControl* target = nullptr;
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it) {
        GUIControl* control = it->get();
        if (!CanBeHit(*control) || !HitTestRect(control->GetRect(), m_mousePosition))
            continue;
        // A solid control ends the search even when disabled, and replaces a pass-through one
        // found above it. A pass-through control stays in m_underCursor only when no solid one is
        // hit below.
        if (control->IsSolid()) {
            target = control;
            m_underCursor = control;
            break;
        }
        if (!m_underCursor)
            m_underCursor = control;
    }
    // Runs before the capture is set, so m_hovered is the target itself when a drag begins.
    SetHovered(target);
    if (!target)
        return 0;
    const int id = target->GetId();
    if (type == kEventLeftDown) {
        // The capture is taken whether or not OnEvent then handles the press.
        m_captured = target;
        SetFocusById(id);
    }
    // AnswerOf reads the target after OnEvent, so the target must still exist then.
    return target->OnEvent(type, parameter, m_mousePosition) ? AnswerOf(*target) : 0;
}

void GUIControlList::SetHovered(GUIControl* control)
{
    // Without this test a mouse move within one control would send it SetHover again and again.
    if (control == m_hovered)
        return;
    if (m_hovered)
        m_hovered->SetHover(false);
    m_hovered = control;
    if (control)
        control->SetHover(true);
}

std::vector<std::unique_ptr<GUIControl>>::iterator GUIControlList::Find(const GUIControl* control)
{
    return std::find_if(m_controls.begin(), m_controls.end(),
                        [control](const auto& owned) { return owned.get() == control; });
}

void GUIControlList::ForgetReferencesTo(const GUIControl* control)
{
    if (m_captured == control)
        m_captured = nullptr;
    if (m_focused == control)
        m_focused = nullptr;
    if (m_hovered == control)
        m_hovered = nullptr;
    if (m_underCursor == control)
        m_underCursor = nullptr;
}

void GUIControlList::ClearReferences()
{
    m_captured = nullptr;
    m_focused = nullptr;
    m_hovered = nullptr;
    m_underCursor = nullptr;
}
