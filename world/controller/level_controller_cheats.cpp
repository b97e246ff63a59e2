/*
 * Acts on typed cheat words and on the keypad keys that change the time scale, both only while the
 * application is in cheat mode. ApplyCheat takes one character at a time and leaves the matching
 * of whole words to the application. Win and loose only request an end through ForceLevelEnd;
 * CheckLevelEnd carries it out later.
 */
#include <cmath>
#include <string>

#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "engine/platform/key_table.h"
#include "world/controller/level_controller.h"
#include "world/income/economy.h"

namespace {

constexpr int kCheatResources = 20;

enum class Cheat
{
    Resources,
    Win,
    Loose,
    Trophy,
};

struct CheatWord
{
    const char* word;
    Cheat cheat;
    const char16_t* notice;
};

// Tested in this order; the first whose word ends the typed characters acts.
constexpr CheatWord kCheatWords[] = {
    {"res", Cheat::Resources, u"Resource added"},
    {"win", Cheat::Win, u"Cheat win"},
    {"loose", Cheat::Loose, u"Cheat loose"},
    {"trophy", Cheat::Trophy, u"Cheat trophy"},
};

// Words must be non-empty and end in a lower-case letter: for "res" both 's' and 'S' pass, since
// 's' - 'a' + 'A' is 'S'. The letters before it are left to TypedWordMatches.
bool EndsWord(const char* word, int character)
{
    const size_t length = std::char_traits<char>::length(word);
    const int last = word[length - 1];
    return character == last || character == last - 'a' + 'A';
}

// The time scale in tenths, so that steps never drift: multiply sets 1.0;
// plus adds 0.1 below 1.0, else 0.5; minus takes 0.1 up to 1.0, else 0.5,
// and does nothing at 0.5 or below.
int StepTimeScale(int tenths, int key)
{
    switch (key) {
    case kKeyPadMultiply: return 10;
    case kKeyPadAdd: return tenths + (tenths < 10 ? 1 : 5);
    case kKeyPadSubtract:
        if (tenths <= 5)
            return tenths;
        // 15 goes to 10, 10 to 9 and 6 to 5, where the test above stops it.
        return tenths - (tenths <= 10 ? 1 : 5);
    default: return tenths;
    }
}

Application* CheatingApplication()
{
    return g_application && g_application->IsCheatMode() ? g_application : nullptr;
}

} // namespace

void LevelController::ApplyCheat(int character)
{
    Application* app = CheatingApplication();
    if (!app)
        return;
    for (const CheatWord& word : kCheatWords) {
        if (!EndsWord(word.word, character) || !app->TypedWordMatches(word.word))
            continue;
        switch (word.cheat) {
        case Cheat::Resources:
            if (m_economy)
                m_economy->AddAllResources(kCheatResources);
            break;
        case Cheat::Win:
        case Cheat::Loose:
            if (IsRunning()) {
                // Both words take the forced end, so loose gives result 1 of a decided level and
                // does not set m_lost.
                ForceLevelEnd(word.cheat == Cheat::Win ? 3 : 1);
                m_forcedByCheat = true;
            }
            break;
        case Cheat::Trophy: m_trophyCheat = true; break;
        }
        if (Mode* mode = app->GetCurrentMode())
            mode->ShowNotice(word.notice);
        return;
    }
}

void LevelController::OnKeyDown(int key)
{
    Application* app = CheatingApplication();
    if (!app)
        return;
    // Rounding keeps a float just under a whole tenth from losing a step: 6.9999 becomes 7, not 6.
    const int tenths = static_cast<int>(std::lround(app->GetTimeScale() * 10.0f));
    const int stepped = StepTimeScale(tenths, key);
    if (stepped != tenths)
        app->SetTimeScale(static_cast<float>(stepped) / 10.0f);
}
