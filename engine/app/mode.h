#pragma once

#include <memory>
#include <string>

#include "engine/gui/gui_control_list.h"
#include "engine/math/vectors.h"

class GUIControl;
class GUIText;

// Base class of every screen. The application drives the current screen
// through the virtual operations below; the base gives loading once, the
// fade in on entering, and updating, drawing and input through the screen's
// control list.
class Mode
{
public:
    Mode() = default;
    virtual ~Mode() = default;
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    // True the first time only; screens do their one-time loading when the
    // base answers true.
    virtual bool Load();
    virtual void Update();
    virtual void Draw();
    // Deletes every control (at shutdown); entered again, the screen loads
    // again.
    virtual void Release();
    // kind: 1 fade in, 2 fade out.
    virtual void OnFadeDone(int kind);
    // Takes over a finished background texture load, loads once, fades in
    // and resets the controls; a failed first load ends the program.
    virtual void Enter();
    virtual void Leave();
    virtual void OnCommand(int commandId);
    virtual void Reserved();
    // True asks for one more frame at once.
    virtual bool OnAppActivate(bool wasActive);
    // Called on the coming screen by the leaving screen's GoTo.
    virtual void Prepare();
    // The id of the control that took the event, or 0; cursor: where the
    // cursor was, in virtual units.
    virtual int OnInput(int type, int parameter, Vec2 cursor);

    // Leaves for the next screen with a fade out; the screen's own
    // OnFadeDone(2) makes the switch.
    void GoTo(Mode* next);
    // Appends a control on top; the list owns it. Returns the control.
    template <class Control>
    Control* AddControl(std::unique_ptr<Control> control)
    {
        return m_controls.Add(std::move(control));
    }
    // A short line near the bottom of the screen: it shows at once, grows to
    // 1.4 times its size over 1.2 seconds and disappears. A new notice
    // replaces the text and starts again.
    void ShowNotice(const std::u16string& text);

    Mode* GetNextMode() const { return m_nextMode; }
    bool IsLoaded() const { return m_loaded; }
    GUIControlList& GetControls() { return m_controls; }

protected:
    bool m_loaded = false;
    Mode* m_nextMode = nullptr;
    GUIControlList m_controls;
    GUIText* m_notice = nullptr; // in m_controls once made
};
