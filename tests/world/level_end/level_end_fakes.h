/*
 * Replaces the player's storage, the level screen and the achievement hook with in-memory versions
 * that count or list what the level end code asks of them, so that tests can run the real code and
 * read the traces afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "world/level/level_screen.h"
#include "world/level_end/achievement_awards.h"
#include "world/level_end/progress_store.h"
#include "world/tables/profile_progress.h"

// A progress record in memory that counts its saves.
class FakeProgressStore final : public ProgressStore
{
public:
    // Clearing hasPlayer gives the case of no player; the record itself stays readable for checks.
    ProfileProgress* Progress() override { return hasPlayer ? &progress : nullptr; }
    bool Save() override
    {
        ++saves;
        return true;
    }
    std::string PlayerName() const override { return name; }
    void DeleteSavedLevel() override { ++savedLevelDeletions; }

    ProfileProgress progress;
    bool hasPlayer = true;
    std::string name = "Ann";
    int saves = 0;
    int savedLevelDeletions = 0;
};

class TrophyScreen final : public LevelScreen
{
public:
    void QueueTrophy(int id) override { trophies.push_back(id); }
    std::vector<int> trophies;
};

// Equality compares the float exactly, so an expected value must be computed the same way.
struct HookReport
{
    int index;
    float progress;
    bool operator==(const HookReport&) const = default;
};

class RecordingAwards final : public AchievementAwards
{
public:
    using AchievementAwards::AchievementAwards;
    bool ReportAchievement(int index, float progress) override
    {
        reports.push_back({index, progress});
        // The award does not depend on this: its bit, trophy and save happen although the hook
        // returns false.
        return false;
    }
    std::vector<HookReport> reports;
};
