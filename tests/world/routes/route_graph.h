#pragma once

#include <array>
#include <vector>

#include "world/level/level.h"
#include "world/objects/level_object.h"
#include "world/objects/object_links.h"
#include "world/tables/object_desc.h"

// One waypoint of a test network: its id, subclass (1-13 make a special
// node) and up to three forward links by id.
struct WaypointSpec
{
    int id = 0;
    int subclass = 0;
    std::array<int, 3> links{};
};

// A level holding only a route network, linked as the level reader links
// it: nodes in the order given, back links filled in that order.
class RouteGraph
{
public:
    explicit RouteGraph(const std::vector<WaypointSpec>& waypoints)
    {
        for (const WaypointSpec& spec : waypoints) {
            LevelObject& waypoint = level.objects.Create("", spec.id, {});
            waypoint.objectClass = ObjectClass::Waypoint;
            waypoint.subclass = static_cast<uint16_t>(spec.subclass);
            waypoint.links = spec.links;
            auto node = std::make_unique<PathNode>();
            node->index = static_cast<int>(level.pathNodes.size());
            node->waypoint = &waypoint;
            waypoint.pathNode = node.get();
            if (spec.subclass >= 1 && spec.subclass <= Level::kSpecialNodes)
                level.specialNodes[static_cast<size_t>(spec.subclass - 1)] = node.get();
            level.pathNodes.push_back(std::move(node));
        }
        for (size_t i = 0; i < level.objects.Size(); ++i)
            ResolveLinks(level.objects[i], level.objects);
    }

    LevelObject& Waypoint(int id) { return *level.FindObject(id); }

    // A target of id 100 + the waypoint's, linked from it, with a
    // description needing that worker type.
    LevelObject& Target(int waypointId, uint32_t flags = 0, int work = 0,
                        ObjectClass kind = ObjectClass::Plain)
    {
        LevelObject& target = level.objects.Create("", 100 + waypointId, {});
        target.objectClass = kind;
        target.flags = flags;
        m_descs.push_back(std::make_unique<ObjectDesc>());
        m_descs.back()->work = work;
        target.description = m_descs.back().get();
        LevelObject& waypoint = Waypoint(waypointId);
        waypoint.objLink = target.id;
        waypoint.linkedObject = &target;
        target.backPointer = &waypoint;
        return target;
    }

    // The waypoint ids of a route of node indices.
    std::vector<int> Ids(const std::vector<int>& route) const
    {
        std::vector<int> ids;
        for (int index : route)
            ids.push_back(level.pathNodes[static_cast<size_t>(index)]->waypoint->id);
        return ids;
    }

    Level level;

private:
    std::vector<std::unique_ptr<ObjectDesc>> m_descs;
};
