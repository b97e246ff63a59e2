#pragma once

// What the settings change on the window: the full-screen switch and the
// cursor choice. Forwards to the renderer and the platform layer; tests put
// a recording one in its place.
class MenuDisplay
{
public:
    virtual ~MenuDisplay() = default;
    virtual void SetFullScreen(bool on);
    // true: the system arrow; false: the game draws its own cursor.
    virtual void UseSystemCursor(bool system);
};
