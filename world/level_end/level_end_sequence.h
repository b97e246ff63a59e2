#pragma once

#include "world/level_end/level_end.h"

class Level;

// What the end sequence asks of the controller and the level screen.
class LevelEndParty
{
public:
    virtual ~LevelEndParty() = default;

    virtual bool AllWorkersIdle() = 0;
    // Starts or follows the walk home; true when every worker is home.
    virtual bool SendWorkersHome() = 0;
    // The decided level's episode, clocks, forced result and lives (its lost
    // flag is the one given to Begin).
    virtual LevelEndRun DescribeRun() const = 0;
    // Once, when the result is processed: the result hook, the dialog's
    // contents, the HUD lists, music and sounds.
    virtual void OnLevelResult(const LevelEndResult&) = 0;
    virtual bool IsHudFaded() const = 0;
    virtual void ShowResultDialog() = 0;
};

// The ticks after a level is decided: waiting for the workers to come home,
// processing the result once, and opening the result dialog once the HUD has
// faded and 1500 ms (500 ms after a loss) have passed.
class LevelEndSequence
{
public:
    static constexpr float kDialogDelay = 1500.0f;
    static constexpr float kLostDialogDelay = 500.0f;

    LevelEndSequence(LevelEnd& end, LevelEndParty& party);

    // The level is decided, won or lost: the state time starts at 0.
    void Begin(bool lost);
    // Back to a running level (state time -1), also when the level goes; a
    // score post already sent runs on.
    void Reset();
    // Every tick; nothing while the level runs or once the dialog is shown.
    void Tick(Level& level, float frameTime);
    // A press before the dialog is due brings it to the next tick; not while
    // the workers are still on their way (state time 0).
    void OnMousePress();

    // Milliseconds since the level was decided; -1 while it runs.
    float GetStateTime() const { return m_stateTime; }
    bool IsProcessed() const { return m_processed; }
    bool IsResultShown() const { return m_shown; }
    // Valid once processed.
    const LevelEndResult& GetResult() const { return m_result; }

private:
    LevelEnd* m_end;
    LevelEndParty* m_party;
    float m_stateTime = -1.0f;
    bool m_lost = false;
    bool m_processed = false;
    bool m_shown = false;
    LevelEndResult m_result;
};
