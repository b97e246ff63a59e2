/*
 * Moves a mini-game level from one phase to the next. Each hit lowers the counter through the
 * screen. The goal check drops the front phase and starts the next once the count is spent and the
 * phase type's own condition holds.
 */
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/tables/anim_desc.h"

void Level::CheckPhaseGoal()
{
    const MiniGamePhase* phase = CurrentPhase();
    if (!phase || phase->count > 0)
        return;
    // A waypoint without a linked object never holds the phase back.
    const auto anyVisibleTarget = [this](int subclass) {
        for (size_t i = 0; i < objects.Size(); ++i) {
            const LevelObject& o = objects[i];
            if (o.Is(ObjectClass::Waypoint) && o.subclass == subclass && o.linkedObject &&
                !o.linkedObject->IsHidden())
                return true;
        }
        return false;
    };
    switch (phase->type) {
    case 0:
        if (anyVisibleTarget(13))
            return;
        break;
    case 1:
        if (anyVisibleTarget(0))
            return;
        break;
    case 2:
        for (size_t i = 0; i < workers.Size(); ++i) {
            if (!workers[i].Has(kFlagDone))
                return;
        }
        Screen().RefreshObjectives();
        if (!workers.Empty())
            return;
        break;
    default: break;
    }
    // While the hero still shows animation 6 the phase stays, and a later check finishes it.
    const LevelObject* hero = Controller().FindHero();
    const AnimDesc* hit = hero ? GetWorkerAnim(hero->subclass, 6) : nullptr;
    if (hit && hero->textureName == hit->name)
        return;
    phases.pop_front();
    Screen().RefreshObjectives();
    Controller().StartPhase();
}

void Level::CountPhaseHit()
{
    Screen().DecrementPhaseCounter();
    // Fetched after the decrement, so the count below is already the lowered one.
    MiniGamePhase* phase = CurrentPhase();
    if (!phase)
        return;
    if (phase->count <= 0)
        Screen().RefreshObjectives();
    phase->startCount = phase->count;
}
