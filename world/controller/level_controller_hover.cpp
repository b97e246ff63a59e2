/*
 * Finds the object under the mouse, shows its hint and decides what a click would act on.
 * UpdateHover turns the mouse position into level coordinates, FindHoverCandidate picks an object
 * there, and ShowObjectTooltip chooses between a hint and none. Two pointers carry the result:
 * m_hovered stops the work being repeated while the mouse stays on one object, and m_clickTarget
 * holds what may be clicked. Outside normal mode no hint is shown and the object itself becomes
 * the click target.
 */
#include "world/controller/level_controller.h"
#include "world/income/economy.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"

namespace {

constexpr uint16_t kTargetCreature = 12;

bool IsPhaseWithCreatures(int phase)
{
    return phase == 2 || phase == 4;
}

ObjectHintBox HintBoxOf(const LevelObject& object)
{
    return {object.box.centre, object.box.corners};
}

// A waypoint is a small spot beside its target: pointing at the target
// shown counts as pointing at the waypoint, as a click does.
bool Covers(const LevelObject& object, Vec2 point, bool miniGame)
{
    if (object.HitTest(point, miniGame))
        return true;
    const LevelObject* target = object.Is(ObjectClass::Waypoint) ? object.linkedObject : nullptr;
    return target && !target->IsHidden() && target->HitTest(point, miniGame);
}

} // namespace

bool LevelController::IsHoverable(const LevelObject& object) const
{
    const LevelObject* target = object.Is(ObjectClass::Waypoint) ? object.linkedObject : nullptr;
    if (m_level.mode == Level::kModeMiniGame) {
        const int phase = m_level.CurrentPhaseType();
        if (IsPhaseWithCreatures(phase))
            return object.Is(ObjectClass::Worker) && object.subclass == kTargetCreature &&
                   !object.Has(kFlagDone);
        if (!object.Is(ObjectClass::Waypoint))
            return false;
        // Phase 3 needs a target that is not done yet; in the other phases that get here a
        // waypoint counts even without a target.
        return phase != 3 || (target && !target->Has(kFlagDone));
    }
    if (object.Has(kFlagBusy))
        return false;
    // A finished target still responds if it is depleted as well.
    if (target)
        return !target->Has(kFlagDone) || target->Has(kFlagDepleted);
    return object.Is(ObjectClass::FogPatch) && !object.Has(kFlagFinishing);
}

LevelObject* LevelController::FindHoverCandidate(Vec2 point)
{
    const bool miniGame = m_level.mode == Level::kModeMiniGame;
    // Birds come before everything else, and both lists are walked from the end, so of two
    // overlapping objects the later one wins.
    for (size_t i = m_birds.Size(); i-- > 0;)
        if (m_birds[i].HitTest(point, miniGame))
            return &m_birds[i];
    const ObjectList& list =
        miniGame && m_level.CurrentPhaseType() == 2 ? m_level.workers : m_level.objects;
    for (size_t i = list.Size(); i-- > 0;) {
        LevelObject& object = list[i];
        if (!object.IsHidden() && IsHoverable(object) && Covers(object, point, miniGame))
            return &object;
    }
    return nullptr;
}

bool LevelController::UpdateHover(Vec2 mouse)
{
    if (m_level.Screen().IsDimmerVisible())
        return false;
    // An offset of 0 means no scaling. With an offset of 0.25 and a centre x of 100, mouse x 400
    // becomes 400 * 1.25 - 100 = 400.
    const float scale = m_scaleOffset + 1.0f;
    LevelObject* candidate =
        FindHoverCandidate({mouse.x * scale - m_centre.x, mouse.y * scale - m_centre.y});
    // Two misses in a row also compare equal, so moving over empty ground does not touch the hint.
    if (candidate == m_hovered)
        return false;
    m_hovered = candidate;
    ShowObjectTooltip(candidate);
    return true;
}

void LevelController::ClearHover()
{
    m_level.Screen().ShowObjectHint(nullptr, nullptr);
    m_hovered = nullptr;
}

void LevelController::ShowObjectTooltip(LevelObject* object)
{
    // Cleared first, so in a normal level every path that ends without a target hint leaves
    // nothing to click.
    m_clickTarget = nullptr;
    LevelScreen& screen = m_level.Screen();
    if (!m_level.IsNormalMode()) {
        m_clickTarget = object;
        m_hovered = object;
        screen.ShowObjectHint(nullptr, nullptr);
        return;
    }
    // Once m_stateTime has reached 0 no target is looked up, and the hint is hidden even over a
    // valid object.
    LevelObject* target = object && m_stateTime < 0.0f ? TargetOf(object) : nullptr;
    if (target && (target->Is(ObjectClass::Respawning) || target->Is(ObjectClass::Building)))
        ShowTargetTooltip(*object, *target);
    else
        screen.ShowObjectHint(nullptr, nullptr);
}

void LevelController::ShowTargetTooltip(LevelObject& waypoint, LevelObject& target)
{
    // Provisional: it is withdrawn below when the target turns out not to be clickable.
    m_clickTarget = &waypoint;
    const bool building = target.Is(ObjectClass::Building);
    if (building && !target.linkedObject)
        m_commandState = kUnreachable;
    else
        CheckCommand();
    TooltipStock stock;
    stock.resources = m_level.resources;
    stock.deliveryExtra = m_economy ? m_economy->DeliveryExtra() : 0;
    stock.storage = m_level.storage;
    const bool busy = target.Has(kFlagAssigned);
    if (building) {
        const std::u16string& text = m_tooltip.Building(target, stock);
        // A finished building and one being made cannot be clicked.
        if (!target.linkedObject || busy)
            m_clickTarget = nullptr;
        const ObjectHintBox box = HintBoxOf(target);
        m_level.Screen().ShowObjectHint(&text, &box);
        return;
    }
    const std::u16string& text = m_tooltip.Resource(target, stock);
    const ObjectHintBox box = HintBoxOf(waypoint);
    m_level.Screen().ShowObjectHint(&text, &box);
    // An assigned resource stays clickable if it is depleted.
    if (busy && !target.Has(kFlagDepleted))
        m_clickTarget = nullptr;
}
