#pragma once

class GUIButton;
class GUIHint;
class GUIPic;

// The level screen's message presentation: the framed message with its
// round head frame and the character's head, the speech bubble with its
// tail, the character's figure and the continue button (overlay list), and
// the hint arrow (main list). Owned by those lists; null until built.
struct MessageControls
{
    GUIHint* frame = nullptr;
    GUIPic* frameHead = nullptr;
    GUIPic* head = nullptr;
    GUIPic* figure = nullptr;
    GUIHint* bubble = nullptr;
    GUIPic* tail = nullptr;
    GUIPic* arrow = nullptr;
    GUIButton* continueButton = nullptr;
};
