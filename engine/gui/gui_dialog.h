#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gui/gui_control.h"
#include "engine/gui/gui_control_list.h"

class GUIPic;
class XmlDocument;

// A modal window of child controls from a dialog file: unless "noshadow",
// a half-transparent black shade under the children covers the screen and
// the dialog's rect is the whole screen, so it takes every mouse event and
// the controls beneath get none. The id of the first child that handles
// an event is kept as the pending result for the owner to read. Created
// hidden; Show fades it in, and input is dropped while it has changers.
class GUIDialog : public GUIControl
{
public:
    // A rect with x1 (y1) 0 and a file giving "w" ("h") centres the dialog
    // that way. A null or missing file gives the passed rect, the shade and
    // the base layout.
    GUIDialog(int id, const Rect& rect, const char* fileName);

    // Adds the controls of a layout file (nothing when it is missing).
    void LoadBaseLayout(std::string_view name);
    // Adds the children of the document's "controls": before the base
    // control exists, a negative id is a frame grown around the dialog rect
    // by its own size, and the first id of 0 or more becomes the base
    // control with the dialog rect; later ones are placed inside the base.
    void LoadBaseControls(XmlDocument& doc);

    // Visible and enabled, children reset, pending result cleared; above 0
    // milliseconds it fades in over that time, the children taking the
    // dialog's alpha while it runs. At once, the children keep their own
    // alpha (the one they had before a fade that this interrupts).
    void Show(int fadeMilliseconds);
    void Hide();
    void SetVisible(bool visible) override;
    // The child with id 3, shown or hidden; null when there is none.
    GUIControl* SetChild3Visible(bool visible);

    void Draw() override;
    void Update(float frameTime) override;
    void Reset() override;
    // Consumes every event that reaches it while shown; hidden, it leaves
    // characters to the controls below.
    bool OnEvent(int type, int parameter, Vec2 cursor) override;

    int GetPendingResult() const { return m_pendingResult; }
    void SetPendingResult(int id) { m_pendingResult = id; }
    // The pending result, cleared: what a list hands on for a "tab" dialog.
    int TakePendingResult();
    GUIControlList& GetChildren() { return m_children; }
    GUIControl* GetBaseControl() const { return m_baseControl; }
    GUIPic* GetShade() const { return m_shade; }

protected:
    // The virtual screen, centred; 1024 x 768 without a renderer.
    static Rect ScreenRect();

private:
    // The dialog's alpha into every child but the shade.
    void PassAlphaToChildren();
    void KeepChildAlphas();
    void RestoreChildAlphas();
    void ShowOrHide(bool visible);

    GUIControlList m_children;
    GUIControl* m_baseControl = nullptr;
    GUIPic* m_shade = nullptr;
    int m_pendingResult = 0;
    // The children's alpha bytes from before the running fade; empty when
    // no fade runs.
    std::vector<std::pair<const GUIControl*, uint8_t>> m_alphasBeforeFade;
};
