#pragma once

#include "engine/math/vectors.h"

// The tuning values with their defaults.
struct GameSettingsValues
{
    Vec2 shadowOffset{60.0f, -8.0f};
    int shadowAlpha = 128;   // 0: no shadows
    float shadowSize = 1.0f; // the file gives percent
    float flySpeed = 25.0f;
    float workerOffset = 8.0f;
    bool showResLost = false;
    int birdLife = 1;
};

// Tuning values of the level's look, from the content file "game_settings"
// (root "GameSettings", one element per key with a "value" attribute). The
// fields are read directly; nothing writes them after loading.
class GameSettings : public GameSettingsValues
{
public:
    // Sets the defaults and the global pointer, then loads the file.
    GameSettings();
    ~GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // The defaults, then every known element of the file in order (a later
    // one wins). An element without "value" sets its field to 0. "showFPS"
    // sets the application's frame-rate display instead of a field.
    void Load();
};

extern GameSettings* g_gameSettings;

// Creates the game settings when there are none; returns g_gameSettings.
GameSettings* CreateGameSettings();
