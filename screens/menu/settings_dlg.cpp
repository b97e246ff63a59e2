/*
 * Shows the settings in the controls of its layout. The constructor looks up each control by the
 * id that is also its answer, and Refresh sets those that were found; reading them and acting on
 * answers is left to the caller.
 */
#include "screens/menu/settings_dlg.h"

#include "engine/files/settings.h"
#include "engine/gui/gui_check_box.h"
#include "engine/gui/gui_slider.h"
#include "screens/menu/menu_dlg_child.h"

SettingsDlg::SettingsDlg()
    : GUIDialog(0, Rect{}, "settings_dlg"),
      m_effects(FindDialogChild<GUISlider>(*this, kEffectsVolume)),
      m_music(FindDialogChild<GUISlider>(*this, kMusicVolume)),
      m_ownCursor(FindDialogChild<GUICheckBox>(*this, kOwnCursor)),
      m_fullScreen(FindDialogChild<GUICheckBox>(*this, kFullScreen)),
      m_tipsOff(FindDialogChild<GUICheckBox>(*this, kTipsOff))
{}

void SettingsDlg::Refresh(float effectsVolume, float musicVolume, int32_t settingsFlags,
                          bool tipsOff)
{
    // The slider runs in percent: a volume of 0.35 puts it at 35.
    if (m_effects)
        m_effects->SetValue(effectsVolume * 100.0f);
    if (m_music)
        m_music->SetValue(musicVolume * 100.0f);
    if (m_ownCursor)
        m_ownCursor->SetChecked((settingsFlags & kSettingsOwnCursor) != 0);
    if (m_fullScreen)
        m_fullScreen->SetChecked((settingsFlags & kSettingsFullScreen) != 0);
    if (m_tipsOff)
        m_tipsOff->SetChecked(tipsOff);
}
