/*
 * Keeps the list of waypoints and the queued flag on each listed object in step, so Push, Remove,
 * Clear and Restore change both together. The list holds plain pointers and does not own the
 * objects. Ids turns the order into object ids, and Restore rebuilds the list from such ids.
 */
#include "world/controller/command_queue.h"

#include <algorithm>

#include "world/objects/level_object.h"
#include "world/objects/object_list.h"

bool CommandQueue::Contains(const LevelObject& waypoint) const
{
    return std::find(m_entries.begin(), m_entries.end(), &waypoint) != m_entries.end();
}

bool CommandQueue::Push(LevelObject& waypoint)
{
    if (!HasRoom() || Contains(waypoint))
        return false;
    m_entries.push_back(&waypoint);
    waypoint.flags |= kFlagQueued;
    return true;
}

bool CommandQueue::Remove(const LevelObject& waypoint)
{
    const auto found = std::find(m_entries.begin(), m_entries.end(), &waypoint);
    if (found == m_entries.end())
        return false;
    (*found)->flags &= ~kFlagQueued;
    // Erasing invalidates found, so the flag is cleared first; later entries move up and keep
    // their order.
    m_entries.erase(found);
    return true;
}

void CommandQueue::Clear()
{
    for (LevelObject* waypoint : m_entries)
        waypoint->flags &= ~kFlagQueued;
    m_entries.clear();
}

std::vector<int> CommandQueue::Ids() const
{
    std::vector<int> ids;
    ids.reserve(m_entries.size());
    for (const LevelObject* waypoint : m_entries)
        ids.push_back(waypoint->id);
    return ids;
}

void CommandQueue::Restore(ObjectList& objects, const std::array<int, 3>& ids, int count)
{
    m_entries.clear();
    for (size_t i = 0; i < objects.Size(); ++i)
        objects[i].flags &= ~kFlagQueued;
    // A count of 5 becomes 3 and -1 becomes 0, which keeps the loop inside the array.
    const size_t taken = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(ids.size())));
    for (size_t i = 0; i < taken; ++i)
        if (LevelObject* object = objects.FindById(ids[i])) {
            // A repeated id is queued once but still uses up its place in the count: {7, 7, 9}
            // with count 2 queues only 7.
            if (!Contains(*object)) {
                m_entries.push_back(object);
                object->flags |= kFlagQueued;
            }
        }
}
