#pragma once

#include "world/level_end/achievement_awards.h"
#include "world/level_end/level_end.h"
#include "world/level_end/level_end_sequence.h"
#include "world/level_end/progress_store.h"
#include "world/level_end/score_post.h"

class Level;
class LevelController;
class ModeGame;
class ModeStage;

// The end of the running level: the current player's progress, the
// achievements, the score posts and the end sequence, handed to the
// controller for its life; and what the sequence asks of the game: the
// workers, the run, the result shown on the level screen and the wonder
// handed to the episode map.
class LevelEndPlay final : public LevelEndParty
{
public:
    LevelEndPlay(Level& level, LevelController& controller, ModeGame& screen, ModeStage& map);
    ~LevelEndPlay() override;
    LevelEndPlay(const LevelEndPlay&) = delete;
    LevelEndPlay& operator=(const LevelEndPlay&) = delete;

    // Before each start of a level: the score service of the game's
    // settings (the string-table text "stat_server"; none posts nothing).
    void Prepare();

    bool AllWorkersIdle() override;
    bool SendWorkersHome() override;
    LevelEndRun DescribeRun() const override;
    void OnLevelResult(const LevelEndResult& result) override;
    bool IsHudFaded() const override;
    void ShowResultDialog() override;

    LevelEndSequence& Sequence() { return m_sequence; }
    ScorePoster& Poster() { return m_poster; }

private:
    LevelController& m_controller;
    ModeGame& m_screen;
    ModeStage& m_map;
    CurrentProfileStore m_store;
    ScorePoster m_poster;
    AchievementAwards m_awards;
    LevelEnd m_end;
    LevelEndSequence m_sequence;
};
