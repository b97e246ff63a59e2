#pragma once

class LevelScreen;
class ProgressStore;

// The player's achievements: bits 0-21 of the progress record, 21 earned
// with all of 0-20. Every award shows its trophy on the level screen, is
// saved at once and is passed to the achievement hook.
class AchievementAwards
{
public:
    static constexpr int kCount = 22;
    static constexpr int kAll = 21;

    AchievementAwards(ProgressStore& store, LevelScreen& screen);
    virtual ~AchievementAwards() = default;
    AchievementAwards(const AchievementAwards&) = delete;
    AchievementAwards& operator=(const AchievementAwards&) = delete;

    void SetScreen(LevelScreen& screen) { m_screen = &screen; }

    // False for an index outside 0-21 and while there is no player.
    bool Has(int index) const;
    // Nothing when earned already or outside 0-21.
    void Award(int index);
    // Passes the progress (0-100) to the hook unless the achievement is earned.
    void ReportProgress(int index, float progress);

    // The hook for an outside achievement service: told of each award (100)
    // and of progress. Does nothing by default; true when it took the report.
    virtual bool ReportAchievement(int /*index*/, float /*progress*/) { return false; }

private:
    void Earn(int index);

    ProgressStore* m_store;
    LevelScreen* m_screen;
};
