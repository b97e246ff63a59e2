/*
 * Turns the ids and subclass numbers held by an object into pointers, through the object list and
 * the description tables. ResolveLinks takes one object at a time but also writes to the objects
 * it finds, so those must already be listed, and waypoints must have their path nodes, before it
 * runs.
 */
#include "world/objects/object_links.h"

#include "world/objects/object_list.h"
#include "world/objects/path_node.h"
#include "world/tables/object_desc.h"

namespace {

void LinkWaypoint(LevelObject& object, const ObjectList& objects)
{
    PathNode* node = object.pathNode;
    for (int slot = 0; slot < LevelObject::kLinks; ++slot) {
        // Cleared first, so an id that finds no node leaves null here.
        node->neighbours[slot] = nullptr;
        if (object.links[slot] == 0)
            continue;
        const LevelObject* target = objects.FindById(object.links[slot]);
        PathNode* neighbour = target ? target->pathNode : nullptr;
        if (!neighbour)
            continue;
        node->neighbours[slot] = neighbour;
        LevelObject& back = *neighbour->waypoint;
        for (int b = 0; b < LevelObject::kLinks; ++b) {
            // Takes the first free back slot. When all are taken the forward link still stands,
            // only the way back is not recorded. Back slots are filled here but never cleared.
            if (!neighbour->neighbours[PathNode::kForwardSlots + b]) {
                back.backLinks[b] = object.id;
                neighbour->neighbours[PathNode::kForwardSlots + b] = node;
                break;
            }
        }
    }
}

} // namespace

void ResolveLinks(LevelObject& object, const ObjectList& objects)
{
    if (object.Is(ObjectClass::Respawning))
        object.description = FindResourceDesc(object.subclass);
    else if (object.Is(ObjectClass::Building))
        object.description = FindBuildingDesc(object.subclass);
    else
        object.description = nullptr;

    object.linkedObject = object.objLink != 0 ? objects.FindById(object.objLink) : nullptr;
    // Overwrites any earlier back pointer, so with several objects linking to one target the last
    // resolved wins.
    if (object.linkedObject)
        object.linkedObject->backPointer = &object;

    if (object.pathNode && object.pathNode->waypoint)
        LinkWaypoint(object, objects);

    if (object.Is(ObjectClass::EffectSpot))
        object.SetParticleInfo(object.subclass);
}
