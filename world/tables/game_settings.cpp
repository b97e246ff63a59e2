/*
 * Loads the tuning values over built-in defaults and keeps the object that holds them reachable
 * through g_gameSettings. The constructor stores itself in that pointer before it loads, and
 * CreateGameSettings makes an object only while the pointer is null. Load goes through the
 * children of the root once and picks the field by element name.
 */
#include "world/tables/game_settings.h"

#include <cstring>

#include "engine/app/application.h"
#include "engine/data/xml_document.h"

GameSettings* g_gameSettings = nullptr;

GameSettings::GameSettings()
{
    g_gameSettings = this;
    Load();
}

GameSettings::~GameSettings()
{
    // Another object may have taken over the pointer since; then it must stay.
    if (g_gameSettings == this)
        g_gameSettings = nullptr;
}

GameSettings* CreateGameSettings()
{
    // The constructor stores the new object in g_gameSettings, which is how it is returned below.
    if (!g_gameSettings)
        new GameSettings();
    return g_gameSettings;
}

void GameSettings::Load()
{
    // Assigning the base part resets every value at once, so a second load keeps nothing of the
    // first, and without a root the defaults stand.
    static_cast<GameSettingsValues&>(*this) = GameSettingsValues{};
    XmlDocument document;
    document.Load("game_settings");
    const XmlElement* root = document.FirstChild(nullptr, "GameSettings");
    if (!root)
        return;
    for (XmlElement* element = document.FirstChild(root, nullptr); element;
         element = XmlDocument::NextSibling(element, nullptr)) {
        document.SetCurrent(element);
        const char* key = element->name();
        // A name that matches no branch is passed over. "shadowSize" is divided by 100, so 150 in
        // the file becomes 1.5.
        if (std::strcmp(key, "shadowOffset") == 0) {
            float offset[2];
            document.GetFloatPair("value", offset);
            shadowOffset = {offset[0], offset[1]};
        } else if (std::strcmp(key, "shadowAlpha") == 0)
            shadowAlpha = document.GetInt("value", 0);
        else if (std::strcmp(key, "shadowSize") == 0)
            shadowSize = document.GetFloat("value", 0.0f) / 100.0f;
        else if (std::strcmp(key, "flySpeed") == 0)
            flySpeed = document.GetFloat("value", 0.0f);
        else if (std::strcmp(key, "workerOffset") == 0)
            workerOffset = document.GetFloat("value", 0.0f);
        else if (std::strcmp(key, "showResLost") == 0)
            showResLost = document.GetBool("value", false);
        else if (std::strcmp(key, "birdLife") == 0)
            birdLife = document.GetInt("value", 0);
        else if (std::strcmp(key, "showFPS") == 0 && g_application)
            g_application->SetFrameRateShown(document.GetBool("value", false));
    }
}
