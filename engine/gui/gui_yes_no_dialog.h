#pragma once

#include <memory>

#include "engine/gui/gui_message_dialog.h"

// A question box, from "yesno_dlg".
class GUIYesNoDialog : public GUIMessageDialog
{
public:
    // The ids of its buttons.
    enum Answer : int
    {
        kYes = 1,
        kNo = 2,
        kCancel = 3,
    };

    GUIYesNoDialog(float width, float height, const std::u16string& text);
    // Sized for the text; the caller adds it to its list and shows it.
    static std::unique_ptr<GUIYesNoDialog> Create(const std::u16string& text);
};
