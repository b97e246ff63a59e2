#pragma once

#include <memory>

#include "engine/gui/gui_message_dialog.h"

// A message box with one button, from "ok_dlg".
class GUIOkDialog : public GUIMessageDialog
{
public:
    // The id of its button.
    enum Answer : int
    {
        kOk = 1,
    };

    GUIOkDialog(float width, float height, const std::u16string& text);
    // Sized for the text; the caller adds it to its list and shows it.
    static std::unique_ptr<GUIOkDialog> Create(const std::u16string& text);
};
