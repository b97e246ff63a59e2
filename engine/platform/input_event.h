#pragma once

// Types of the input events the window procedure delivers as
// (type, parameter) pairs.
enum InputEventType : int
{
    kEventCharacter = 0, // parameter: one UTF-16 code unit
    kEventKeyDown = 1,   // parameter: game key code, or -1
    kEventKeyUp = 2,     // parameter: game key code, or -1
    kEventLeftDown = 3,
    kEventLeftDoubleClick = 4,
    kEventLeftUp = 5,
    kEventRightDown = 6,
    kEventRightUp = 7,
    kEventMiddleDown = 8,
    kEventMiddleUp = 9,
    kEventMouseMove = 10,
    kEventWheel = 11, // parameter: +120 per notch away from the user
};
