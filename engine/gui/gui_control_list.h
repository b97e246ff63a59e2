#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"

class GUIControl;

// An owned, ordered set of controls: the first is drawn first (bottom),
// input is offered from the last. Remembers the captured, focused, hovered
// and under-cursor controls for input routing.
class GUIControlList
{
public:
    GUIControlList();
    ~GUIControlList();
    GUIControlList(const GUIControlList&) = delete;
    GUIControlList& operator=(const GUIControlList&) = delete;

    // Takes ownership; snaps the control and keeps its initial rect. A null
    // control is ignored. Returns the added control.
    template <class Control>
    Control* Add(std::unique_ptr<Control> control, bool atFront = false)
    {
        Control* added = control.get();
        AddOwned(std::move(control), atFront);
        return added;
    }
    // Deletes the control when it is in the list.
    void Remove(const GUIControl* control);
    void MoveToTop(const GUIControl* control);
    GUIControl* FindById(int id) const;
    void SetFocusById(int id);
    // The topmost visible dialog of kind 14.
    GUIControl* FindTopDialog() const;
    void DeleteAll();
    // Appends the controls of a layout file; clearFirst deletes the current
    // ones and their references first. A missing or malformed file adds
    // nothing.
    void LoadLayout(std::string_view name, bool clearFirst);
    void Clear();
    void ResetAll();
    void SetAlphaAll(uint8_t alpha);
    // The visible controls, bottom first; then no shader and no scissor.
    void Draw();
    void Update(float frameTime);
    // The id of the control that handled the event, or 0; cursor: where the
    // cursor was, in virtual units.
    int Dispatch(int type, int parameter, Vec2 cursor);

    GUIControl* GetHovered() const { return m_hovered; }
    GUIControl* GetCaptured() const { return m_captured; }
    GUIControl* GetFocused() const { return m_focused; }
    GUIControl* GetUnderCursor() const { return m_underCursor; }
    bool IsOverSolidControl() const;
    const std::vector<std::unique_ptr<GUIControl>>& GetControls() const { return m_controls; }

private:
    void AddOwned(std::unique_ptr<GUIControl> control, bool atFront);
    std::vector<std::unique_ptr<GUIControl>>::iterator Find(const GUIControl* control);
    void ForgetReferencesTo(const GUIControl* control);
    void ClearReferences();
    int RouteByPosition(int type, int parameter);
    int RouteToCaptured(int type, int parameter);
    void SetHovered(GUIControl* control);

    std::vector<std::unique_ptr<GUIControl>> m_controls;
    GUIControl* m_captured = nullptr;
    GUIControl* m_focused = nullptr;
    GUIControl* m_hovered = nullptr;
    GUIControl* m_underCursor = nullptr;
    Vec2 m_mousePosition;
};
