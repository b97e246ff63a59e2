#pragma once

#include <memory>
#include <vector>

#include "engine/gui/gui_dialog.h"

// The briefing: the level's goals, one row (a picture and a text) per
// goal inside the list area (control 1012) under the title (control 1014).
// Either control may be missing from the dialog file.
class BriefingDlg : public GUIDialog
{
public:
    static constexpr int kListArea = 1012;
    static constexpr int kTitle = 1014;

    BriefingDlg();

    GUIControl* GetListArea() const { return m_listArea; }
    GUIControl* GetTitle() const { return m_title; }
    // Adds the control to the dialog as part of a row.
    void AddRow(std::unique_ptr<GUIControl> control);
    // Deletes every control the rows added.
    void ClearRows();
    const std::vector<GUIControl*>& GetRows() const { return m_rows; }

private:
    GUIControl* m_listArea = nullptr;
    GUIControl* m_title = nullptr;
    std::vector<GUIControl*> m_rows; // owned by the dialog's children
};
