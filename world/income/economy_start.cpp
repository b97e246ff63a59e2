/*
 * Sets up a level's economy on entry. Start resets first, because the bonuses and sums that follow
 * are added to what is already there. A fresh level gets the profile's bonus and the income of its
 * visible buildings, while a saved one skips both; the delivery bonus is summed in either case,
 * and the counters are shown last.
 */
#include "world/income/economy.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"
#include "world/tables/profile_progress.h"

namespace {
constexpr int kStorageType = 1;
constexpr int kUpgradeLevels = 10; // a building's subclass mod 10 is its upgrade level

// The profile's start bonus on one resource: 1 adds 4, 2 adds 8, 3 adds 8
// and one income.
void ApplyStartBonus(Level& level, int resource, int bonus)
{
    if (bonus == 1)
        level.resources[resource] += 4;
    else if (bonus == 2 || bonus == 3)
        level.resources[resource] += 8;
    if (bonus == 3)
        ++level.income[resource];
}
} // namespace

void Economy::Start(bool saved)
{
    Reset(saved);
    if (!saved) {
        if (const ProfileProgress* progress = CurrentProgress()) {
            for (int r = 0; r < kResources; ++r)
                ApplyStartBonus(m_level, r, progress->resourceBonus[r]);
        }
    }
    for (size_t i = 0; i < m_level.objects.Size(); ++i) {
        const LevelObject& building = m_level.objects[i];
        const ObjectDesc* desc = building.description;
        if (!building.Is(ObjectClass::Building) || !desc || building.IsHidden())
            continue;
        if (!saved) {
            for (int r = 0; r < kResources; ++r)
                m_level.income[r] += desc->income[r];
        }
        // Adds the upgrade level, so subclass 13 gives 13 % 10 = 3. A busy storage building is
        // left out here; OnBuildingCompleted adds one for it when it is finished.
        if (desc->type == kStorageType && !building.Has(kFlagBusy))
            m_deliveryBonus += building.subclass % kUpgradeLevels;
    }
    ShowCounters();
}

void Economy::ShowCounters() const
{
    LevelScreen& screen = m_level.Screen();
    for (int r = 0; r < kResources; ++r) {
        screen.ShowResource(r, m_level.resources[r]);
        screen.ShowIncome(r, m_level.income[r]);
        screen.ShowResourceLost(r, m_lost[r]);
    }
}
