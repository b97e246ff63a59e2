/*
 * Takes a new player's name; each Open starts with an empty line.
 */
#include "screens/menu/player_name_dlg.h"

#include "engine/gui/gui_input_line.h"
#include "screens/menu/menu_dlg_child.h"

namespace {

constexpr int kFadeMilliseconds = 120;

} // namespace

PlayerNameDlg::PlayerNameDlg()
    : GUIDialog(0, Rect{}, "player_name"), m_input(FindDialogChild<GUIInputLine>(*this, kInput))
{}

void PlayerNameDlg::Open()
{
    if (m_input)
        m_input->SetText(std::u16string());
    Show(kFadeMilliseconds);
}

std::u16string PlayerNameDlg::GetName() const
{
    // Without an input line the name counts as empty, which CheckPlayerName refuses.
    return m_input ? m_input->GetText() : std::u16string();
}
