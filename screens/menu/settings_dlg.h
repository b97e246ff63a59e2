#pragma once

#include <cstdint>

#include "engine/gui/gui_dialog.h"

class GUICheckBox;
class GUISlider;

// The volumes, cursor, full-screen and tutorial-message settings, from
// "settings_dlg". Its answers are the ids of its controls.
class SettingsDlg : public GUIDialog
{
public:
    static constexpr int kEffectsVolume = 1030;
    static constexpr int kMusicVolume = 1031;
    static constexpr int kOwnCursor = 1032;
    static constexpr int kFullScreen = 1033;
    static constexpr int kTipsOff = 1034;
    static constexpr int kClose = 1035;

    SettingsDlg();

    // Sliders at the volumes (0-1) x 100; boxes at the own-cursor and
    // full-screen bits of the settings flags and at the tips-off flag.
    void Refresh(float effectsVolume, float musicVolume, int32_t settingsFlags, bool tipsOff);

    // Null when the layout has no such control.
    GUISlider* GetEffectsSlider() const { return m_effects; }
    GUISlider* GetMusicSlider() const { return m_music; }

private:
    GUISlider* m_effects = nullptr;
    GUISlider* m_music = nullptr;
    GUICheckBox* m_ownCursor = nullptr;
    GUICheckBox* m_fullScreen = nullptr;
    GUICheckBox* m_tipsOff = nullptr;
};
