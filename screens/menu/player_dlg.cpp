/*
 * Fills the profile list and reports the selected entry, whose index is also the profile's index
 * for the caller.
 */
#include "screens/menu/player_dlg.h"

#include "engine/files/player_profiles.h"
#include "engine/gui/gui_list_box.h"
#include "screens/menu/menu_dlg_child.h"

PlayerDlg::PlayerDlg()
    : GUIDialog(0, Rect{}, "player_select"), m_list(FindDialogChild<GUIListbox>(*this, kList))
{}

void PlayerDlg::Fill(const PlayerProfiles& profiles)
{
    const int count = profiles.CountProfiles();
    if (m_list) {
        m_list->ClearItems();
        // Starts from no selection, which remains if no entry matches the current slot.
        m_list->SetSelected(-1);
        for (int n = 0; n < count; ++n) {
            m_list->AddItem(profiles.GetProfileName(n));
            // Slots are compared, not indexes: if entry 1 lies in slot 2 and slot 2 is current,
            // entry 1 is selected.
            if (profiles.FindUsedSlot(n).slot == profiles.GetCurrentSlot())
                m_list->SetSelected(n);
        }
    }
    if (GUIControl* newPlayer = GetChildren().FindById(kNewPlayer))
        newPlayer->SetEnabled(count < PlayerProfiles::kSlotCount);
    if (GUIControl* deletePlayer = GetChildren().FindById(kDeletePlayer))
        deletePlayer->SetEnabled(count > 0);
}

int PlayerDlg::GetSelected() const
{
    return m_list && m_list->HasSelection() ? m_list->GetSelected() : -1;
}
