#pragma once

#include <string>

class AchievementAwards;
class Level;
class ProgressStore;
class ScorePoster;

// What the controller knows of a decided level.
struct LevelEndRun
{
    int episode = 1; // 1-4
    int level = 1;   // 1-10
    // The level-time bar: its length and its value (the remaining ms).
    int levelTimeTotal = 0;
    int levelTimeLeft = 0;
    bool lost = false;
    bool forcedEnd = false;
    bool forcedByCheat = false; // a cheat command ended it: nothing is posted
    int forcedResult = 0;       // 1-3 when forced: the medal index + 1
    int livesLeft = 0;          // mini-games
    bool trophyCheat = false;   // show achievement 0's trophy once more
};

// The outcome, for the result hook and the result dialog.
struct LevelEndResult
{
    bool won = false;
    int medalIndex = 0;
    int medalCode = 0; // 0 lost, 1 bronze, 2 silver, 3 gold
    int crystals = 0;
    int score = 0;
    bool newBest = false;
    int elapsedSeconds = 0;
    bool episodeFinished = false; // a last-level mini-game without a medal before
    int newGoldEpisode = 0;       // the episode of a first gold, else 0
    bool posted = false;
    // "cheatwin", "loose" or "win", and episode x 1000 + level x 10 + medal index.
    std::string resultText;
    int resultNumber = 0;
    // The dialog's texts: time, crystals (empty without a reward), score
    // label (empty when lost).
    std::u16string timeText;
    std::u16string crystalText;
    std::u16string scoreLabel;
};

// The one-time processing of a decided level: medal, crystals, score and
// best records in the player's progress (saved), the score post, the
// achievements of the level, and the removal of the saved level. Main
// thread only.
class LevelEnd
{
public:
    // The score server is the string-table text "stat_server".
    LevelEnd(ProgressStore& store, AchievementAwards& awards, ScorePoster& poster);

    // Empty: nothing is posted.
    void SetScoreServer(std::string server) { m_server = std::move(server); }

    // Sets the level's medal; reads its clocks, clicks, stock, collected
    // goods and bonus counters.
    LevelEndResult Finish(Level& level, const LevelEndRun& run);

private:
    void AwardLevelAchievements(Level& level, const LevelEndRun& run, const LevelEndResult& result,
                                int elapsedMs);
    void FillTexts(const Level& level, LevelEndResult& result) const;
    void PostScore(const LevelEndRun& run, LevelEndResult& result);

    ProgressStore* m_store;
    AchievementAwards* m_awards;
    ScorePoster* m_poster;
    std::string m_server;
};

// The current episode and level, and the level-time bar as the level
// screen reports it (counting down from the normal limit); the controller
// adds its lost, forced and lives values.
LevelEndRun DescribeCurrentLevelEnd(const Level& level);

// The string-table text "stat_server" in UTF-8; empty without one.
std::string ConfiguredScoreServer();
