#pragma once

#include "engine/gui/gui_message_dialog.h"

// A question box, from "yesno_dlg".
class GUIYesNoDialog : public GUIMessageDialog
{
public:
    GUIYesNoDialog(float width, float height, const std::u16string& text);
    // Sized for the text; the caller adds it to its list and shows it.
    static GUIYesNoDialog* Create(const std::u16string& text);
};
