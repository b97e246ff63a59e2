/*
 * Keeps achievements as bits of the player's progress record. Award and ReportProgress filter out
 * bad indexes, repeats and a missing player; Earn then does the work without checking again, so it
 * relies on Award having done so.
 */
#include "world/level_end/achievement_awards.h"

#include <bit>

#include "world/level/level_screen.h"
#include "world/level_end/progress_store.h"
#include "world/tables/profile_progress.h"

namespace {
// (1 << 21) - 1 sets bits 0-20, which leaves kAll's own bit out of the count.
constexpr uint32_t kOrdinaryBits = (1u << AchievementAwards::kAll) - 1;
} // namespace

AchievementAwards::AchievementAwards(ProgressStore& store, LevelScreen& screen)
    : m_store(&store), m_screen(&screen)
{}

bool AchievementAwards::Has(int index) const
{
    const ProfileProgress* progress = m_store->Progress();
    return progress && index >= 0 && index < kCount && (progress->achievements >> index & 1u) != 0;
}

void AchievementAwards::Award(int index)
{
    ProfileProgress* progress = m_store->Progress();
    if (!progress || index < 0 || index >= kCount || Has(index))
        return;
    Earn(index);
    if (index == kAll)
        return;
    const int earned = std::popcount(progress->achievements & kOrdinaryBits);
    // kAll is also the number of ordinary achievements; with 7 of the 21 earned, the hook is told
    // 33.3.
    if (earned == kAll) {
        if (!Has(kAll))
            Earn(kAll);
    } else {
        ReportAchievement(kAll, float(earned) * 100.0f / float(kAll));
    }
}

void AchievementAwards::ReportProgress(int index, float progress)
{
    if (m_store->Progress() && index >= 0 && index < kCount && !Has(index))
        ReportAchievement(index, progress);
}

void AchievementAwards::Earn(int index)
{
    m_screen->QueueTrophy(index);
    // The bit has to be set before Save, or the stored record would lack the award.
    m_store->Progress()->achievements |= 1u << index;
    m_store->Save();
    ReportAchievement(index, 100.0f);
}
