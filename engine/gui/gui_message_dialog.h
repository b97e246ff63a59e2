#pragma once

#include <string>

#include "engine/gui/gui_dialog.h"

// The size of a message box for a text: the text's size in font 1 at the
// value "fs_msgbox_text" (20 without one) plus the margins "bw" and "bh",
// at least "mw" by "mh", at most 960 wide, rounded up to multiples of "aw"
// and "ah" (no rounding for 0 or less). These sizing attributes are read
// from the "dialog" element of the dialog file, with defaults when it is
// missing.
struct MessageDialogSize
{
    float width = 0.0f;
    float height = 0.0f;
};
// The text height counts textHeightFactor times.
MessageDialogSize MeasureMessageDialog(const char* fileName, const std::u16string& text,
                                       float textHeightFactor);

// A dialog sized to its text, shown by the child with id 10 of its file.
class GUIMessageDialog : public GUIDialog
{
public:
    GUIMessageDialog(float width, float height, const std::u16string& text, const char* fileName);

    // Gives the text to the text control; nothing without one.
    void SetMessageText(const std::u16string& text);
    GUIControl* GetTextControl() const { return m_textControl; }

private:
    GUIControl* m_textControl = nullptr;
};
