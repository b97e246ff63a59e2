/*
 * Keeps its own list of the row controls, so that the rows can be replaced without touching the
 * title or the list area.
 */
#include "screens/level/dialogs/briefing_dlg.h"

BriefingDlg::BriefingDlg() : GUIDialog(0, Rect{}, "briefing_dlg")
{
    m_listArea = GetChildren().FindById(kListArea);
    m_title = GetChildren().FindById(kTitle);
}

void BriefingDlg::AddRow(std::unique_ptr<GUIControl> control)
{
    if (control)
        m_rows.push_back(GetChildren().Add(std::move(control)));
}

void BriefingDlg::ClearRows()
{
    for (const GUIControl* row : m_rows)
        GetChildren().Remove(row);
    // The pointers are dead once their controls are removed, so the list is emptied at once.
    m_rows.clear();
}
