#pragma once

#include <string>
#include <string_view>

#include "engine/gui/gui_dialog.h"

// The level message: a heading (control 1020), the text (1021) and a
// picture (1022) that the level names. Missing controls are skipped.
class MessageDlg : public GUIDialog
{
public:
    static constexpr int kHeading = 1020;
    static constexpr int kText = 1021;
    static constexpr int kPicture = 1022;

    MessageDlg();

    // The text under the heading "minigame" in a mini-game level, else
    // "new_feature".
    void SetMessageText(const std::u16string& text, bool miniGame);
    // The picture of that sprite at its own size, centred on the dialog's
    // middle at three quarters of its layout height; without such a sprite
    // it keeps its layout place and shows nothing.
    void SetPicture(std::string_view name);
};
