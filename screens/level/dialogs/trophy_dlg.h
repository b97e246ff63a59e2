#pragma once

#include "engine/gui/gui_dialog.h"

class GUIControl;

// One earned achievement ("ach_dlg") over the visible level: its name
// (1042), what earned it (1043) and its picture (1044). 1045 goes on.
class TrophyDlg final : public GUIDialog
{
public:
    static constexpr int kName = 1042;
    static constexpr int kEarned = 1043;
    static constexpr int kPicture = 1044;

    TrophyDlg();

    // Achievement 0-21: the texts "ach_%02d_name" and "ach_%02d_earn" and
    // the sprite "ach_%02d" of index + 1.
    void SetAchievement(int index);
    int GetAchievement() const { return m_index; }

private:
    int m_index = -1;
    GUIControl* m_name = nullptr;
    GUIControl* m_earned = nullptr;
};
