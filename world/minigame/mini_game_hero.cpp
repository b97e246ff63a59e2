/*
 * Sizes, finds and builds the hero of a mini-game level. CreateHero puts a new worker into the
 * level's object list and gives it the box that HeroSize works out for its first animation. The
 * hero is recognised by class and subclass alone, so FindHeroObject scans the list for that pair
 * and takes the first match.
 */
#include "world/minigame/mini_game_hero.h"

#include <algorithm>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "world/level/level.h"
#include "world/minigame/mini_game_roles.h"
#include "world/objects/level_object.h"
#include "world/tables/anim_desc.h"

namespace {

constexpr float kDefaultHeroSize = 64.0f;
constexpr int kHeroFrameTime = 50;

} // namespace

Vec2 HeroSize(int animation)
{
    const AnimDesc* record = GetWorkerAnim(minigame::kHeroSubclass, animation);
    if (!record)
        return {kDefaultHeroSize, kDefaultHeroSize};
    // A record with just one side set, such as 80 x 0, falls through to the sprite.
    if (record->width != 0 && record->height != 0)
        return {static_cast<float>(record->width), static_cast<float>(record->height)};
    const Sprite* sprite =
        g_spriteRegistry && !record->name.empty() ? g_spriteRegistry->Get(record->name) : nullptr;
    if (!sprite)
        return {kDefaultHeroSize, kDefaultHeroSize};
    // The size of one cell: a sprite of 256 x 128 in 4 columns and 2 rows gives 64 x 64.
    return {sprite->m_width / static_cast<float>(record->CellColumns()),
            sprite->m_height / static_cast<float>(record->CellRows())};
}

LevelObject* FindHeroObject(const Level& level)
{
    for (size_t i = 0; i < level.objects.Size(); ++i) {
        LevelObject& object = level.objects[i];
        if (object.Is(ObjectClass::Worker) && object.subclass == minigame::kHeroSubclass)
            return &object;
    }
    return nullptr;
}

LevelObject& CreateHero(Level& level, int animation)
{
    const PathNode* node = level.specialNodes[minigame::kHeroEntry];
    LevelObject* home = node ? node->waypoint : nullptr;
    const Vec2 point = home ? home->box.centre : Vec2{};
    LevelObject& hero = level.objects.Create("", 0, point);
    // The new object is last in the list, hence Size() - 1. A negative layer is raised to 0, since
    // the cast would turn it into a huge index.
    level.objects.Move(level.objects.Size() - 1,
                       static_cast<size_t>(std::max(level.workerLayer, 0)));
    hero.flags |= kFlagAnimated;
    hero.objectClass = ObjectClass::Worker;
    hero.subclass = minigame::kHeroSubclass;
    hero.job = std::make_unique<WorkerJob>();
    const Vec2 size = HeroSize(animation);
    hero.box.Set(hero.box.centre, {size.x * 0.5f, size.y * 0.5f}, 0.0f);
    // The destination starts as the hero's own position, so there is nowhere to walk until another
    // is set.
    hero.job->destination = hero.box.centre;
    hero.animation = std::make_unique<ObjectAnimation>();
    hero.animation->frameTime = kHeroFrameTime;
    hero.SetWorkerAnim(animation);
    hero.linkedObject = home;
    return hero;
}
