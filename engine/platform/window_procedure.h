#pragma once

union SDL_Event;

// What the window procedure needs to know to decide on (de)activation.
struct ActivationFacts
{
    bool appActive = false;
    bool windowMinimized = false;
    bool windowFocused = false;
    bool windowShown = false;
    bool firstScreenCurrent = false;
};

// Receives what the window procedure makes of the events.
class EventSink
{
public:
    virtual ~EventSink() = default;
    virtual void OnInput(int type, int parameter) = 0;
    virtual void OnQuit() = 0;
    // Called only when the change is due; becoming active also raises and
    // focuses the window.
    virtual void OnActivate(bool active) = 0;
    virtual ActivationFacts GetActivationFacts() const = 0;
};

// What the window procedure remembers between events.
struct WindowProcedureState
{
    bool leftButtonDown = false;
    bool mouseInside = true;
    bool leftAltHeld = false;
};

// Turns one SDL event into the game's input events, quit and activation.
// Touches nothing but its arguments.
void WndProc(const SDL_Event& event, WindowProcedureState& state, EventSink& sink);

// Hands every waiting SDL event to WndProc, mouse events to the cursor
// first.
void PumpEvents(WindowProcedureState& state, EventSink& sink);
