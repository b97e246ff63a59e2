/*
 * Handles one input event at a time: Alt+Enter switches full screen, characters are collected to
 * spot the typed words, and the event then goes on to the current screen. The shortcuts work
 * during fades too, while the screen receives input only when no fade or switch is under way.
 */
#include "engine/app/app_services.h"
#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "engine/files/settings.h"
#include "engine/platform/key_table.h"

#include <algorithm>
#include <cstring>

namespace {

// Only A-Z change case; units outside ASCII are kept as 0, which no typed
// word contains.
char TypedCharacter(int unit)
{
    if (unit >= 'A' && unit <= 'Z')
        return static_cast<char>(unit - 'A' + 'a');
    if (unit > 0 && unit < 0x80)
        return static_cast<char>(unit);
    return 0;
}

} // namespace

void Application::OnInput(int type, int parameter)
{
    if (type == kEventKeyDown && parameter == kKeyEnter && m_services.IsKeyDown(kKeyAlt)) {
        // XOR flips just the full-screen bit; the result is stored before the renderer is told the
        // new state.
        const uint32_t flags = m_services.GetSettingsFlags() ^ kSettingsFullScreen;
        m_services.SetSettingsFlags(flags);
        m_services.SetFullScreen((flags & kSettingsFullScreen) != 0);
    }
    if (type == kEventCharacter) {
        StoreTypedCharacter(parameter);
        // The cheat word is tested first, so a character that completes both words toggles cheat
        // mode only.
        if (TypedWordMatches(m_cheatWord.c_str())) {
            m_cheatMode = !m_cheatMode;
            if (m_currentMode)
                m_currentMode->ShowNotice(
                    m_services.GetText(m_cheatMode ? "cheat_mode_on" : "cheat_mode_off"));
        } else if (TypedWordMatches(m_frameRateWord.c_str()))
            m_frameRateShown = !m_frameRateShown;
    }
    if (m_currentMode && m_fadeKind == kFadeNone && !m_pendingMode)
        m_currentMode->OnInput(type, parameter, m_mousePosition);
}

void Application::StoreTypedCharacter(int unit)
{
    // The ranges overlap, hence memmove. The oldest of the eight characters drops out and slot 0
    // becomes free for the newest.
    std::memmove(m_typed + 1, m_typed, sizeof(m_typed) - 1);
    m_typed[0] = TypedCharacter(unit);
}

bool Application::TypedWordMatches(const char* word) const
{
    // The buffer is newest first, so the word is compared from the far end: after typing "kwz" it
    // starts z, w, k, and word[0] is checked against m_typed[2]. Stored letters are lower case, so
    // the word must be too. An empty word never matches.
    const size_t n = std::min(std::strlen(word), sizeof(m_typed));
    if (n == 0)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (word[i] != m_typed[n - 1 - i])
            return false;
    return true;
}

void Application::SetTypedWords(const std::string& cheatWord, const std::string& frameRateWord)
{
    m_cheatWord = cheatWord;
    m_frameRateWord = frameRateWord;
}
