/*
 * Runs the short state machine between the decision of a level and its result dialog. Begin starts
 * the clock, Tick moves from waiting through processing to showing, and Reset stops it. The
 * processed and shown flags keep those steps from happening twice.
 */
#include "world/level_end/level_end_sequence.h"

LevelEndSequence::LevelEndSequence(LevelEnd& end, LevelEndParty& party)
    : m_end(&end), m_party(&party)
{}

void LevelEndSequence::Begin(bool lost)
{
    m_stateTime = 0.0f;
    m_lost = lost;
    m_processed = false;
    m_shown = false;
    m_result = {};
}

void LevelEndSequence::Reset()
{
    Begin(false);
    m_stateTime = -1.0f;
}

void LevelEndSequence::Tick(Level& level, float frameTime)
{
    if (m_stateTime < 0.0f || m_shown)
        return;
    m_stateTime += frameTime;
    // Workers still at work are not called home.
    if (!m_lost && !(m_party->AllWorkersIdle() && m_party->SendWorkersHome())) {
        // The clock is held at 0 until everyone is home, so the dialog delay counts from then.
        m_stateTime = 0.0f;
        return;
    }
    if (!m_processed) {
        LevelEndRun run = m_party->DescribeRun();
        run.lost = m_lost;
        m_result = m_end->Finish(level, run);
        m_processed = true;
        m_party->OnLevelResult(m_result);
        return;
    }
    const float delay = m_result.won ? kDialogDelay : kLostDialogDelay;
    if (m_party->IsHudFaded() && m_stateTime >= delay) {
        m_shown = true;
        m_party->ShowResultDialog();
    }
}

void LevelEndSequence::OnMousePress()
{
    // 1499 rather than 1500 leaves the opening to Tick, which still waits for the HUD to fade.
    if (m_stateTime > 0.0f && m_stateTime < kDialogDelay)
        m_stateTime = kDialogDelay - 1.0f;
}
