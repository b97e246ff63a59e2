#pragma once

#include <string_view>

struct SDL_Window;

// The game's one window. SDL video must be initialised before it is made.

// Makes the hidden main window with a client area of width x height pixels,
// centred on the primary display, titled "Kalverin", not resizable. The GL
// framebuffer attributes (8-bit colour, no depth buffer, double buffering)
// are set here, since the pixel format is fixed when the window is made.
// False when the window could not be made.
bool CreateMainWindow(int width, int height, bool fullScreen);
// Destroys the window (when it exists) and clears the shown flag.
void DestroyMainWindow();
// Null until CreateMainWindow succeeds and after DestroyMainWindow.
SDL_Window* GetMainWindow();

// Shows the window and sets the shown flag (the first screen calls it on its
// first frame).
void ShowMainWindow();
bool IsMainWindowShown();

// Sets the window's title; nothing when there is no window.
void SetWindowTitle(std::u16string_view title);
