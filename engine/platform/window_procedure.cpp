/*
 * Translates SDL events into the numbered input events, quit calls and activation changes of an
 * EventSink, following the conventions of Windows messages. PumpEvents drains the queue into
 * WndProc, which hands each event to a handler by type. The handlers share a WindowProcedureState
 * that carries the left button, the pointer's presence and left Alt from one event to later ones.
 * Activation is decided from facts asked of the sink at that moment, not from stored state.
 */
#include "engine/platform/window_procedure.h"

#include <SDL.h>

#include "engine/platform/cursor.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/platform/virtual_key_codes.h"
#include "engine/platform/virtual_keys.h"
#include "engine/text/utf.h"

namespace {

// Ctrl+Alt doesn't count, because Windows reports AltGr that way and AltGr is used for typing.
bool AltWithoutCtrl(Uint16 mod)
{
    return (mod & KMOD_ALT) != 0 && (mod & KMOD_CTRL) == 0;
}

// The character a key-down types besides any text: the control characters
// of Backspace, Tab, Enter and Escape, and Ctrl+letter as 1-26. None while
// left Alt is held.
int ControlCharacter(int virtualKey, Uint16 mod)
{
    if ((mod & KMOD_LALT) != 0)
        return 0;
    // These four virtual keys have the same number as their control character, so the key itself
    // is returned.
    switch (virtualKey) {
    case kVirtualBackspace:
    case kVirtualTab:
    case kVirtualEnter:
    case kVirtualEscape: return virtualKey;
    default: break;
    }
    bool ctrlOnly = (mod & KMOD_CTRL) != 0 && (mod & KMOD_ALT) == 0;
    // Ctrl+C gives 67 - 65 + 1 = 3.
    if (ctrlOnly && virtualKey >= 'A' && virtualKey <= 'Z')
        return virtualKey - 'A' + 1;
    return 0;
}

void KeyDown(const SDL_Keysym& keysym, WindowProcedureState& state, EventSink& sink)
{
    // Remembered because text events carry no modifiers; TextInput relies on the value from the
    // latest key event.
    state.leftAltHeld = (keysym.mod & KMOD_LALT) != 0;
    int virtualKey = VirtualKeyFromSdl(keysym);
    sink.OnInput(kEventKeyDown, KeyCodeFromVirtualKey(virtualKey));
    // Alt+F4 quits, but only after its key-down has been delivered above; no character follows.
    if (virtualKey == kVirtualF4 && AltWithoutCtrl(keysym.mod)) {
        sink.OnQuit();
        return;
    }
    int character = ControlCharacter(virtualKey, keysym.mod);
    if (character != 0)
        sink.OnInput(kEventCharacter, character);
}

// Releases of keys pressed with Alt (without Ctrl), of Alt itself and of F10
// are system key-ups and make no event.
void KeyUp(const SDL_Keysym& keysym, WindowProcedureState& state, EventSink& sink)
{
    state.leftAltHeld = (keysym.mod & KMOD_LALT) != 0;
    int virtualKey = VirtualKeyFromSdl(keysym);
    bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
    // Alt released while Ctrl is held still makes a key-up, as does any key but F10 released under
    // Ctrl+Alt.
    bool systemKey = virtualKey == kVirtualF10 || (virtualKey == kVirtualAlt && !ctrl) ||
                     AltWithoutCtrl(keysym.mod);
    if (!systemKey)
        sink.OnInput(kEventKeyUp, KeyCodeFromVirtualKey(virtualKey));
}

// Sends one character event per UTF-16 unit, so a character outside the basic plane arrives as two
// events. Text typed with left Alt held is dropped, in line with ControlCharacter.
void TextInput(const char* text, const WindowProcedureState& state, EventSink& sink)
{
    if (state.leftAltHeld)
        return;
    for (char16_t unit : Utf8ToWide(text))
        sink.OnInput(kEventCharacter, unit);
}

// The right and middle buttons: every press is a press, double or not.
struct OtherButton
{
    Uint8 button;
    int down;
    int up;
};

constexpr OtherButton kOtherButtons[] = {
    {SDL_BUTTON_RIGHT, kEventRightDown, kEventRightUp},
    {SDL_BUTTON_MIDDLE, kEventMiddleDown, kEventMiddleUp},
};

// Buttons missing from the table, such as the side buttons, make no event.
void OtherButtonEvent(Uint8 button, bool down, EventSink& sink)
{
    for (const OtherButton& other : kOtherButtons)
        if (other.button == button)
            sink.OnInput(down ? other.down : other.up, 0);
}

void ButtonDown(const SDL_MouseButtonEvent& button, WindowProcedureState& state, EventSink& sink)
{
    if (button.button != SDL_BUTTON_LEFT) {
        OtherButtonEvent(button.button, true, sink);
        return;
    }
    // SDL counts clicks on; Windows makes every second one a double click.
    sink.OnInput(button.clicks % 2 == 0 ? kEventLeftDoubleClick : kEventLeftDown, 0);
    // Lets WindowEvent make up a release if the pointer leaves before the button comes up. A run
    // of clicks counted 1, 2, 3 has been sent as down, double click, down, and each of them sets
    // this flag.
    state.leftButtonDown = true;
}

void ButtonUp(const SDL_MouseButtonEvent& button, WindowProcedureState& state, EventSink& sink)
{
    // A release outside the window belongs to no window.
    if (!state.mouseInside)
        return;
    // Only the left button is tracked in the state; right and middle releases are just passed on.
    if (button.button != SDL_BUTTON_LEFT) {
        OtherButtonEvent(button.button, false, sink);
        return;
    }
    sink.OnInput(kEventLeftUp, 0);
    state.leftButtonDown = false;
}

void Wheel(const SDL_MouseWheelEvent& wheel, EventSink& sink)
{
    // One wheel notch is 120 units, as on Windows. A smooth scroll of 0.5 gives 60, while 0.004
    // gives 0.48, which rounds to 0 and is not sent.
    long delta = SDL_lroundf(wheel.preciseY * 120.0f);
    // SDL reports a flipped direction under natural scrolling; negating restores the usual sign.
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        delta = -delta;
    if (delta != 0)
        sink.OnInput(kEventWheel, static_cast<int>(delta));
}

void Activate(EventSink& sink)
{
    // Nothing happens if the application is already active, so several events for one change can
    // lead here. A minimised window waits for its restore event.
    ActivationFacts facts = sink.GetActivationFacts();
    if (!facts.appActive && !facts.windowMinimized)
        sink.OnActivate(true);
}

void Deactivate(EventSink& sink)
{
    ActivationFacts facts = sink.GetActivationFacts();
    // Losing focus is ignored until the window has been shown and while the first screen is
    // current.
    if (facts.windowShown && !facts.firstScreenCurrent && facts.appActive)
        sink.OnActivate(false);
}

void WindowEvent(const SDL_WindowEvent& window, WindowProcedureState& state, EventSink& sink)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE: sink.OnQuit(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Activate(sink); break;
    case SDL_WINDOWEVENT_RESTORED:
        // A window can be restored without getting the focus; activation then waits for
        // FOCUS_GAINED.
        if (sink.GetActivationFacts().windowFocused)
            Activate(sink);
        break;
    // Minimising usually raises both events. The second does nothing once the sink's facts say the
    // application is inactive.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: Deactivate(sink); break;
    case SDL_WINDOWEVENT_ENTER: state.mouseInside = true; break;
    case SDL_WINDOWEVENT_LEAVE:
        state.mouseInside = false;
        // A press is always followed by a release, even when the cursor
        // leaves the window with the button held.
        if (state.leftButtonDown) {
            // Clearing the flag keeps a repeated leave event from sending another release. The
            // real release is dropped by ButtonUp if it comes while the pointer is still outside.
            sink.OnInput(kEventLeftUp, 0);
            state.leftButtonDown = false;
        }
        break;
    default: break;
    }
}

} // namespace

void WndProc(const SDL_Event& event, WindowProcedureState& state, EventSink& sink)
{
    switch (event.type) {
    case SDL_QUIT: sink.OnQuit(); break;
    case SDL_WINDOWEVENT: WindowEvent(event.window, state, sink); break;
    case SDL_KEYDOWN: KeyDown(event.key.keysym, state, sink); break;
    case SDL_KEYUP: KeyUp(event.key.keysym, state, sink); break;
    case SDL_TEXTINPUT: TextInput(event.text.text, state, sink); break;
    case SDL_MOUSEMOTION: sink.OnInput(kEventMouseMove, 0); break;
    case SDL_MOUSEBUTTONDOWN: ButtonDown(event.button, state, sink); break;
    case SDL_MOUSEBUTTONUP: ButtonUp(event.button, state, sink); break;
    case SDL_MOUSEWHEEL: Wheel(event.wheel, sink); break;
    default: break;
    }
}

void PumpEvents(WindowProcedureState& state, EventSink& sink)
{
    SDL_Event event;
    // Runs until the queue is empty, so events queued by the handlers themselves are also
    // processed in this call.
    while (SDL_PollEvent(&event)) {
        NoteCursorEvent(event);
        WndProc(event, state, sink);
    }
}
