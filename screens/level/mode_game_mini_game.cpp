/*
 * Shows or hides the mini-game's picture hint, fading it in over 500 ms; both calls do nothing
 * without a hint dialog.
 */
#include "screens/level/dialogs/mini_game_hint.h"
#include "screens/level/mode_game.h"

namespace {

constexpr int kHintFadeIn = 500; // ms

} // namespace

void ModeGame::ShowMiniGameHint(const std::string& picture)
{
    if (!m_miniGameHint)
        return;
    m_miniGameHint->SetPicture(picture);
    m_miniGameHint->Show(kHintFadeIn);
}

void ModeGame::HideMiniGameHint()
{
    if (m_miniGameHint)
        m_miniGameHint->Hide();
}
