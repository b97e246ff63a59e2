/*
 * Settles a decided level in one pass through Finish: it derives the medal, pays crystals,
 * computes the score, updates the player's record, posts the score, grants achievements and
 * composes the dialog texts. The order matters. The old medal is read before the record changes,
 * the total is raised before it is posted, and achievements are judged on the updated record.
 * Without a player the result is still worked out, but no progress is recorded.
 */
#include "world/level_end/level_end.h"

#include <algorithm>
#include <cstdint>

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/text/content_format.h"
#include "engine/text/format.h"
#include "engine/text/utf.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/level_end/achievement_awards.h"
#include "world/level_end/medal_score.h"
#include "world/level_end/progress_store.h"
#include "world/level_end/score_post.h"
#include "world/tables/profile_progress.h"

namespace {
// Used when the string table gives no text; it takes the minutes and then the seconds.
constexpr char16_t kDefaultTimeFormat[] = u"\u5173\u5361\u65F6\u95F4: %d:%02d\\";
constexpr int kWood = 1;
constexpr int kGold = 2;

int CountGoldLevels(const ProfileProgress& progress)
{
    int count = 0;
    for (int e = 0; e < ProfileProgress::kEpisodes; ++e)
        for (int l = 0; l < ProfileProgress::kLevelsUsed; ++l)
            count += progress.levels[e][l].medal == ProfileProgress::kMedalGold;
    return count;
}

// The last used level of each episode must have its extra goal recorded; a single zero is enough
// to fail.
bool AllFinalLevelsMetExtraGoal(const ProfileProgress& progress)
{
    for (int e = 0; e < ProfileProgress::kEpisodes; ++e)
        if (progress.levels[e][ProfileProgress::kLevelsUsed - 1].extraGoal == 0)
            return false;
    return true;
}

// Without a table this refers to a static empty string, so callers can hold the result by
// reference and test it with empty().
const std::u16string& Text(std::string_view name)
{
    static const std::u16string none;
    return g_stringTable ? g_stringTable->GetByAsciiKey(name) : none;
}

// Maps one-based numbers to the zero-based array, so episode 1, level 1 is levels[0][0]. The
// result is null without a player or outside the ranges, and callers must check for that.
LevelRecord* FindRecord(ProfileProgress* progress, const LevelEndRun& run)
{
    if (!progress || run.episode < 1 || run.episode > ProfileProgress::kEpisodes || run.level < 1 ||
        run.level > ProfileProgress::kLevelsUsed)
        return nullptr;
    return &progress->levels[run.episode - 1][run.level - 1];
}
} // namespace

LevelEndRun DescribeCurrentLevelEnd(const Level& level)
{
    LevelEndRun run;
    run.episode = g_currentEpisode;
    run.level = g_currentLevel;
    // Seconds become milliseconds in 64 bits; a negative limit gives 0 and a huge one stops at
    // INT32_MAX.
    run.levelTimeTotal =
        static_cast<int>(std::clamp<int64_t>(int64_t(level.timeNorm) * 1000, 0, INT32_MAX));
    run.levelTimeLeft = level.Screen().GetLevelTime();
    return run;
}

std::string ConfiguredScoreServer()
{
    return WideToUtf8(Text("stat_server"));
}

LevelEnd::LevelEnd(ProgressStore& store, AchievementAwards& awards, ScorePoster& poster)
    : m_store(&store), m_awards(&awards), m_poster(&poster), m_server(ConfiguredScoreServer())
{}

LevelEndResult LevelEnd::Finish(Level& level, const LevelEndRun& run)
{
    LevelEndResult result;
    if (!m_awards->Has(1)) {
        if (level.clicksCount >= 100)
            m_awards->Award(1);
        else
            m_awards->ReportProgress(1, float(level.clicksCount) * 0.001f);
    }

    // A bar showing more time left than its total counts as no time elapsed.
    const int elapsedMs = std::max(0, run.levelTimeTotal - run.levelTimeLeft);
    result.elapsedSeconds = elapsedMs / 1000;
    result.medalIndex = MedalIndex(elapsedMs, level.timeNorm, level.timeHard, run.forcedResult);
    level.medal = result.medalIndex;
    // In normal mode the lost flag has no effect; in the other modes it decides.
    result.won = level.IsNormalMode() || !run.lost;
    result.medalCode = result.won ? result.medalIndex + 1 : 0;

    ProfileProgress* progress = m_store->Progress();
    LevelRecord* record = FindRecord(progress, run);
    // Kept from before the update below, since the crystal reward, the first-gold test and the
    // episode end all compare with the earlier medal.
    const int oldMedal = record ? record->medal : 0;
    const bool perfectRepeat =
        oldMedal == ProfileProgress::kMedalGold && result.medalCode == ProfileProgress::kMedalGold;
    // An episode's mini-game is its last level; one placed earlier goes on to
    // the next level as any other does.
    result.episodeFinished = oldMedal == 0 && level.mode == Level::kModeMiniGame &&
                             run.level == ProfileProgress::kLevelsUsed;

    if (result.won) {
        result.crystals = CrystalReward(g_valueTable, run.episode, oldMedal, result.medalCode);
        if (progress)
            progress->crystals += result.crystals;
        if (oldMedal < ProfileProgress::kMedalGold &&
            result.medalCode == ProfileProgress::kMedalGold)
            result.newGoldEpisode = run.episode;
        // A worse replay does not lower the stored medal.
        if (record)
            record->medal = std::max(oldMedal, result.medalCode);
    }

    const bool relaxed = progress && (progress->flags & kProgressRelaxed) != 0;
    // A lost level gets a score too, but only a win can enter the records below.
    result.score = LevelScore(run.levelTimeLeft, level.timeNorm, level.timeHard, result.medalIndex,
                              level.resources, relaxed);

    if (result.won && record && record->bestScore < result.score) {
        // Only the gain over the old best is added, so replays are not counted twice: a best of
        // 3000 beaten by 5000 adds 2000. A negative best counts as 0.
        progress->totalScore += result.score - std::max(record->bestScore, 0);
        record->bestScore = result.score;
        result.newBest = true;
        // Takes gold before, gold now and a better score than the stored one.
        if (perfectRepeat)
            m_awards->Award(0);
    }

    PostScore(run, result);

    // A best time of 0 stands for none yet, so the first win is taken whatever its length.
    if (result.won && record && (record->bestTime == 0 || result.elapsedSeconds < record->bestTime))
        record->bestTime = result.elapsedSeconds;
    if (progress) {
        // Stored zero-based, unlike the numbers in the run.
        progress->lastEpisode = run.episode - 1;
        progress->lastLevel = run.level - 1;
        m_store->Save();
    }

    AwardLevelAchievements(level, run, result, elapsedMs);
    // Queued directly on the screen, so this shows the trophy without recording an achievement.
    if (run.trophyCheat)
        level.Screen().QueueTrophy(0);

    // A forced end takes precedence over both won and lost.
    result.resultText = run.forcedEnd ? "cheatwin" : result.won ? "win" : "loose";
    // Episode 2, level 5 with gold gives 2000 + 50 + 2 = 2052.
    result.resultNumber = run.episode * 1000 + run.level * 10 + result.medalIndex;
    FillTexts(level, result);
    m_store->DeleteSavedLevel();
    return result;
}

void LevelEnd::AwardLevelAchievements(Level& level, const LevelEndRun& run,
                                      const LevelEndResult& result, int elapsedMs)
{
    ProfileProgress* progress = m_store->Progress();
    LevelRecord* record = FindRecord(progress, run);
    if (!record)
        return;
    const int extraGoalBefore = record->extraGoal;
    if (level.mode == Level::kModeMiniGame) {
        // Met when no life is missing from the level's starting health.
        if (run.livesLeft == level.health) {
            record->extraGoal = 1;
            m_awards->Award(8);
        }
        // Runs after the goal above is set, so this level can complete the set. Has comes first to
        // spare the scan once the award is earned.
        if (!m_awards->Has(19) && AllFinalLevelsMetExtraGoal(*progress))
            m_awards->Award(19);
    } else if (result.medalCode == ProfileProgress::kMedalGold) {
        // Gold with at least ten seconds to spare: a hard limit of 60 accepts up to 50000 ms.
        if (int64_t(elapsedMs) <= (int64_t(level.timeHard) - 10) * 1000)
            record->extraGoal = 1;
        if (CountGoldLevels(*progress) >= 2)
            m_awards->Award(2);
    }

    // A level whose bonus costs are all 0 offers none, so leaving them unused there earns nothing.
    const bool bonusOffered = std::any_of(level.bonusCost.begin(), level.bonusCost.end(),
                                          [](int cost) { return cost != 0; });
    if (level.bonusUsed == 0 && bonusOffered)
        m_awards->Award(5);
    if (level.collected[kWood] >= 100)
        m_awards->Award(17);
    if (level.collected[kGold] >= 100)
        m_awards->Award(14);

    // Tests the best medal on record, not the one of this run, so a weaker replay of a gold level
    // still checks the thresholds.
    if (record->medal == ProfileProgress::kMedalGold) {
        const int gold = CountGoldLevels(*progress);
        for (const auto& [index, needed] :
             {std::pair(3, 3), std::pair(15, 20), std::pair(20, 40)}) {
            if (gold >= needed)
                m_awards->Award(index);
            else
                m_awards->ReportProgress(index, float(gold) / float(needed));
        }
    }
    // Awards save the record; a met extra goal alone must be saved too.
    if (record->extraGoal != extraGoalBefore)
        m_store->Save();
}

void LevelEnd::FillTexts(const Level& level, LevelEndResult& result) const
{
    // 125000 ms gives 125 seconds, passed on as 2 and 5.
    const int seconds = std::max(0, level.gameTime) / 1000;
    const std::u16string& format = Text("level_time");
    FormatContentText(result.timeText, format.empty() ? kDefaultTimeFormat : format.c_str(),
                      seconds / 60, seconds % 60);
    if (result.crystals != 0)
        FormatContentText(result.crystalText, Text("you_got_crystal").c_str(), result.crystals);
    if (result.won)
        result.scoreLabel = Text(result.newBest ? "new_record" : "score") + u":\\";
}

void LevelEnd::PostScore(const LevelEndRun& run, LevelEndResult& result)
{
    if (m_server.empty() || run.forcedByCheat)
        return;
    const ProfileProgress* progress = m_store->Progress();
    ScorePost post;
    post.server = m_server;
    post.nameUtf8 = m_store->PlayerName();
    post.score = result.score;
    post.episode = run.episode;
    post.level = run.level;
    post.total = progress ? progress->totalScore : 0;
    // True means only that sending has started; the answer arrives on another thread and is not
    // awaited.
    result.posted = m_poster->Post(post);
}
