#pragma once

#include "engine/gui/gui_dialog.h"

// The title menu's dialogs that only answer with the id of a button.

// More options, from "menu_hide": 1001 settings, 1002 credits, 1003
// restart, 3 cancel.
class MenuPopupDlg : public GUIDialog
{
public:
    static constexpr int kSettings = 1001;
    static constexpr int kCredits = 1002;
    static constexpr int kRestart = 1003;

    MenuPopupDlg() : GUIDialog(0, Rect{}, "menu_hide") {}
};

// Rate the game, from "rate_dlg": any button closes it.
class RateDlg : public GUIDialog
{
public:
    RateDlg() : GUIDialog(0, Rect{}, "rate_dlg") {}
};

// The difficulty of a new game, from "diff_sel_dlg": button 1 relaxed, any
// other normal.
class DiffSelDlg : public GUIDialog
{
public:
    static constexpr int kRelaxed = 1;

    DiffSelDlg() : GUIDialog(0, Rect{}, "diff_sel_dlg") {}
};
