#pragma once

#include <string>

#include "engine/gui/gui_dialog.h"

class GUIInputLine;

// The name of a new player, from "player_name": input line 25 (Enter in it
// answers 25), buttons 1 confirm, 2 and 3 cancel.
class PlayerNameDlg : public GUIDialog
{
public:
    static constexpr int kConfirm = 1;
    static constexpr int kDecline = 2;
    static constexpr int kCancel = 3;
    static constexpr int kInput = 25;

    PlayerNameDlg();

    // Empties the input line and shows the dialog.
    void Open();
    // Empty without an input line.
    std::u16string GetName() const;

    GUIInputLine* GetInput() const { return m_input; }

private:
    GUIInputLine* m_input = nullptr;
};
