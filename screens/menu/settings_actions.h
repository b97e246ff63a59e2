#pragma once

class MenuDisplay;
class SettingsDlg;

// What the settings dialog does wherever it is open: its controls show the
// current volumes, settings flags and tips-off flag; its answers 1030-1034
// set a volume from its slider (0-100) or toggle the own-cursor bit,
// full-screen bit (both through the display) or the tips-off flag; closing
// keeps the volumes in the settings and saves them with the progress.
void RefreshSettings(SettingsDlg& dialog);
void ApplySettingsCommand(int commandId, const SettingsDlg& dialog, MenuDisplay& display);
void StoreSettings();
