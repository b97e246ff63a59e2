#pragma once

#include "engine/gui/gui_dialog.h"

class GUIListbox;
class PlayerProfiles;

// The list of player profiles, from "player_select": list box 23, buttons
// 1 select, 3 cancel, 21 new player and 22 delete player.
class PlayerDlg : public GUIDialog
{
public:
    static constexpr int kSelect = 1;
    static constexpr int kCancel = 3;
    static constexpr int kNewPlayer = 21;
    static constexpr int kDeletePlayer = 22;
    static constexpr int kList = 23;

    PlayerDlg();

    // The names in slot order with the current profile's selected; new
    // player enabled below four profiles, delete with at least one.
    void Fill(const PlayerProfiles& profiles);
    // The selected entry, or -1 when none is.
    int GetSelected() const;

    GUIListbox* GetList() const { return m_list; }

private:
    GUIListbox* m_list = nullptr;
};
