/*
 * Keeps the level's stock of each resource between zero and the storage limit and passes changes
 * on to the level screen. Income ticks and deliveries add through AddResource, which books what
 * the storage can't hold as lost. Costs go the other way: PayCosts asks CanAfford first and then
 * subtracts. A delivery also feeds the gather achievement, the collected totals and the quest
 * counters that ObjectivesMet later compares with the goals. Yields and costs come from the
 * object's description; without one an object yields nothing and costs nothing.
 */
#include <algorithm>

#include "engine/text/format.h"
#include "world/income/economy.h"
#include "world/income/game_sounds.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/game_tables.h"
#include "world/tables/object_desc.h"

namespace {
constexpr int kPhaseDeliveryCount = 5; // mini-game phase that counts deliveries

bool IsResource(int resource)
{
    return resource >= 0 && resource < Economy::kResources;
}
} // namespace

void Economy::ShowStock(int resource) const
{
    m_level.Screen().ShowResource(resource, m_level.resources[resource]);
}

// The amount may be negative; the stock then stops at zero. An index outside the resource range is
// ignored.
void Economy::AddResource(int resource, int amount)
{
    if (!IsResource(resource))
        return;
    // A negative storage counts as zero, so the clamps below get a valid upper limit.
    const int storage = std::max(m_level.storage, 0);
    int& stock = m_level.resources[resource];
    stock = std::max(stock + amount, 0);
    if (stock > storage) {
        // With a storage of 20, a stock of 18 and an amount of 5, the sum is 23: 3 are added to
        // the lost total and the stock ends at 20.
        m_lost[resource] += stock - storage;
        m_level.Screen().ShowResourceLost(resource, m_lost[resource]);
        stock = storage;
    }
    ShowStock(resource);
}

// Unlike AddResource, this drops what exceeds the storage without counting it as lost.
void Economy::AddAllResources(int amount)
{
    const int storage = std::max(m_level.storage, 0);
    for (int r = 0; r < kResources; ++r) {
        m_level.resources[r] = std::min(std::max(m_level.resources[r] + amount, 0), storage);
        ShowStock(r);
    }
}

void Economy::IncomeTick()
{
    bool any = false;
    for (int r = 0; r < kResources; ++r) {
        const int income = m_level.income[r];
        if (income == 0)
            continue;
        any = true;
        // The labels show each visible building's own yield, while the stock grows once by the
        // level's total below. The two can differ, since a start bonus raises the total without
        // belonging to a building.
        for (size_t i = 0; i < m_level.objects.Size(); ++i) {
            const LevelObject& building = m_level.objects[i];
            if (!building.Is(ObjectClass::Building) || building.IsHidden() || !building.description)
                continue;
            if (const int yield = building.description->income[r]; yield != 0)
                m_level.Screen().ShowResourceGain(yield, r, building.box.centre);
        }
        AddResource(r, income);
    }
    if (any)
        m_sounds->Play("daily_income");
}

void Economy::CountGathered(int amount)
{
    if (m_gatherBonus == 0)
        return;
    // Counting goes on after the achievement is held; the check below just stops further reports.
    m_bonusGathered += amount;
    if (m_level.Controller().HasAchievement(kGatherAchievement))
        return;
    if (m_bonusGathered >= kGatherGoal)
        m_level.Controller().AwardAchievement(kGatherAchievement);
    else
        m_level.Controller().ReportAchievementProgress(
            kGatherAchievement, static_cast<float>(m_bonusGathered) / kGatherGoal);
}

void Economy::DeliverGoods(LevelObject& target)
{
    LevelScreen& screen = m_level.Screen();
    // In this phase a delivery just counts down: stock, totals and the target's quest flag stay as
    // they are.
    if (m_level.mode == Level::kModeMiniGame && m_level.CurrentPhaseType() == kPhaseDeliveryCount) {
        screen.DecrementPhaseCounter();
        return;
    }
    m_gainText.clear();
    if (target.description) {
        for (int r = 0; r < kResources; ++r) {
            const int yield = target.description->income[r];
            if (yield == 0)
                continue;
            // The extra is added for each resource the target yields, not once per delivery. A
            // yield of 3 with an extra of 2 gives 5.
            const int amount = yield + DeliveryExtra();
            CountGathered(amount);
            AddResource(r, amount);
            // One plus sign leads the whole label, however many resources follow it.
            if (m_gainText.empty())
                m_gainText += u'+';
            FormatWideString(m_gainPart, u"%d%c", amount, GetResourceIconCode(r));
            m_gainText += m_gainPart;
            // Takes the full amount, including any part AddResource has just booked as lost to
            // full storage. The quest counter below does the same.
            m_level.collected[r] += amount;
            if (m_level.questRes[r] != 0) {
                m_questCounters[r] += amount;
                screen.RefreshObjectives();
            }
            screen.FlashResourceCounter(r, false);
        }
    }
    if (!m_gainText.empty()) {
        m_level.Controller().ClearClickTarget();
        m_level.Controller().ClearHover();
        if (const LevelObject* house = m_level.Controller().GetHouse(0))
            screen.AddFloatingLabel(m_gainText, house->box.centre);
    }
    // Clearing the flag along with the count keeps a second delivery of this object from lowering
    // the count again.
    if (target.Has(kFlagQuest)) {
        --m_level.questObjectCount;
        target.flags &= ~kFlagQuest;
        screen.RefreshObjectives();
    }
}

bool Economy::IsFree(const LevelObject& target) const
{
    if (!target.description)
        return true;
    const int* cost = target.description->cost;
    return std::all_of(cost, cost + kResources, [](int c) { return c == 0; });
}

bool Economy::CanAfford(const LevelObject& target) const
{
    if (!target.description)
        return true;
    for (int r = 0; r < kResources; ++r) {
        const int cost = target.description->cost[r];
        if (cost != 0 && cost > m_level.resources[r])
            return false;
    }
    return true;
}

bool Economy::PayCosts(const LevelObject& target)
{
    // The whole cost is checked before anything is taken, so a refused payment leaves the stock
    // untouched.
    if (!CanAfford(target))
        return false;
    if (!target.description)
        return true;
    for (int r = 0; r < kResources; ++r) {
        const int cost = target.description->cost[r];
        if (cost == 0)
            continue;
        m_level.resources[r] = std::max(m_level.resources[r] - cost, 0);
        ShowStock(r);
        m_level.Screen().FlashResourceCounter(r, true);
    }
    return true;
}
