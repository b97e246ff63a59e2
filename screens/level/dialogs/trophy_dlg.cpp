/*
 * Fills the achievement dialog from a number; the three keys are built alike, and a control the
 * layout lacks is skipped.
 */
#include "screens/level/dialogs/trophy_dlg.h"

#include <cstdio>

#include "engine/data/string_table.h"
#include "engine/gui/gui_pic.h"
#include "screens/level/hud_helpers.h"

namespace {

const std::u16string& Text(const char* key)
{
    // The function returns a reference, so the empty text must outlive the call.
    static const std::u16string none;
    return g_stringTable ? g_stringTable->GetByAsciiKey(key) : none;
}

} // namespace

TrophyDlg::TrophyDlg() : GUIDialog(0, Rect{}, "ach_dlg")
{
    m_name = GetChildren().FindById(kName);
    m_earned = GetChildren().FindById(kEarned);
    // Colour 0 has alpha 0, so the shade leaves the level visible.
    if (GetShade())
        GetShade()->SetColour(0);
}

void TrophyDlg::SetAchievement(int index)
{
    m_index = index;
    char key[24];
    if (m_name) {
        // Keys count from 1: index 0 gives "ach_01_name".
        std::snprintf(key, sizeof key, "ach_%02d_name", index + 1);
        m_name->SetText(Text(key));
    }
    if (m_earned) {
        std::snprintf(key, sizeof key, "ach_%02d_earn", index + 1);
        m_earned->SetText(Text(key));
    }
    if (GUIControl* picture = GetChildren().FindById(kPicture)) {
        std::snprintf(key, sizeof key, "ach_%02d", index + 1);
        picture->SetSprite(hud::SpriteNamed(key));
    }
}
