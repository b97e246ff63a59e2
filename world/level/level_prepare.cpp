/*
 * Turns a level that has just been read into one that can be played. It first indexes the
 * waypoints with special subclasses, then refuses a level whose home, ids or links do not hold
 * together, and only then lets each object's behaviour prepare itself. A normal level without
 * workers gets its crew made at the home waypoint, while a mini-game asks the controller for its
 * hero. The order matters, because the crew is placed through the node table that the check has
 * just vouched for.
 */
#include <set>

#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/objects/object_behaviour.h"
#include "world/objects/object_links.h"
#include "world/tables/anim_desc.h"

namespace {

constexpr float kDefaultWorkerSize = 64.0f;

// The drawn size of a worker of that type: the record's, else its sprite's
// cell; false when the record has no sprite.
bool WorkerSize(int type, Vec2& size)
{
    const AnimDesc* record = GetWorkerAnim(type, 0);
    const Sprite* sprite =
        record && g_spriteRegistry ? g_spriteRegistry->Get(record->name) : nullptr;
    if (!sprite)
        return false;
    // A width of 0 in the record means one cell of the sheet: a sprite 256 wide with 4 columns
    // gives 64.
    size.x = record->width != 0 ? static_cast<float>(record->width)
                                : sprite->m_width / static_cast<float>(record->CellColumns());
    size.y = record->height != 0 ? static_cast<float>(record->height)
                                 : sprite->m_height / static_cast<float>(record->CellRows());
    return true;
}

// The box with one corner at the point and the other one size up and right.
void PlaceFromCorner(LevelObject& worker, Vec2 corner, Vec2 size)
{
    worker.box.SetFromRect({corner.x, corner.y, corner.x + size.x, corner.y + size.y});
}

} // namespace

bool Level::CheckPrepared(std::string& reason) const
{
    // CreateWorkers follows this node without a test of its own, so a normal level must not get
    // past here without it.
    if (IsNormalMode() && !specialNodes[0]) {
        reason = "no home waypoint (class 3, subclass 1)";
        return false;
    }
    // A level as authored has one object per id and links only to objects
    // it has. A saved level may hold copies made in play (which keep their
    // template's id) and name objects that are gone; such links are dropped.
    if (state == kStateResumed)
        return true;
    std::set<int> ids;
    // The reader sets objectCount before it adds the mask overlay, so the overlay's id is not
    // compared.
    for (size_t i = 0; i < static_cast<size_t>(objectCount) && i < objects.Size(); ++i) {
        const int id = objects[i].id;
        // Id 0 may repeat; only other ids must be unique.
        if (id != 0 && !ids.insert(id).second) {
            reason = "object id " + std::to_string(id) + " is used twice";
            return false;
        }
    }
    for (size_t i = 0; i < objects.Size(); ++i) {
        const LevelObject& object = objects[i];
        bool broken = object.objLink != 0 && !object.linkedObject;
        // Only objects with a path node have their link slots checked, and a slot of 0 is simply
        // empty.
        for (int slot = 0; slot < LevelObject::kLinks && object.pathNode; ++slot)
            broken = broken || (object.links[slot] != 0 && !object.pathNode->neighbours[slot]);
        if (broken) {
            reason = "object " + std::to_string(object.id) +
                     " links to an object or waypoint the level does not have";
            return false;
        }
    }
    return true;
}

bool Level::Prepare()
{
    m_error.clear();
    specialNodes = {};
    for (const auto& node : pathNodes) {
        // Subclass 1 lands in slot 0. If two waypoints share a subclass, the later one wins.
        const int subclass = node->waypoint ? node->waypoint->subclass : 0;
        if (subclass >= 1 && subclass <= kSpecialNodes)
            specialNodes[static_cast<size_t>(subclass - 1)] = node.get();
    }
    std::string reason;
    if (!CheckPrepared(reason))
        return Refuse(m_source, std::move(reason));

    for (size_t i = 0; i < objects.Size(); ++i)
        Behaviour().Prepare(objects[i]);
    if (IsNormalMode() && workers.Empty())
        CreateWorkers();
    else if (mode == kModeMiniGame)
        Controller().GetHero(1);
    return true;
}

void Level::CreateWorkers()
{
    const Vec2 home = specialNodes[0]->waypoint->box.centre;
    // This reference is used while the list grows below, so the list must keep its objects in
    // place.
    LevelObject& first = workers.Create("", 0, {});
    first.flags |= kFlagHidden | kFlagAnimated;
    first.objectClass = ObjectClass::Worker;
    first.subclass = 0;
    first.job = std::make_unique<WorkerJob>();
    first.box.uv = {0.0f, 0.0f, 1.0f, 1.0f};
    // WorkerSize leaves size alone when there is no sprite, so 64 by 64 stands.
    Vec2 size{kDefaultWorkerSize, kDefaultWorkerSize};
    WorkerSize(0, size);
    PlaceFromCorner(first, home, size);
    ResolveLinks(first, objects);
    first.animation = std::make_unique<ObjectAnimation>();
    const AnimDesc* record = GetWorkerAnim(0, 0);
    first.animation->frameTime = record ? record->frameTime : first.animation->frameTime;
    first.animation->step = 0;
    first.SetWorkerAnim(0);

    auto copyOfFirst = [&first]() {
        auto worker = std::make_unique<LevelObject>();
        first.CopyTo(*worker);
        worker->job = std::make_unique<WorkerJob>();
        return worker;
    };
    for (int i = 1; i < kOrdinaryWorkers; ++i)
        workers.Append(copyOfFirst());
    // CheckWorkers expects this order when a saved level is read: ordinary workers first, then
    // types rising from 1.
    for (int type = 1; type <= kSpecialWorkerTypes; ++type) {
        LevelObject& special = workers.Append(copyOfFirst());
        special.subclass = static_cast<uint16_t>(type);
        if (WorkerSize(type, size))
            PlaceFromCorner(special, special.box.centre, size);
    }
}
