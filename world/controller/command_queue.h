#pragma once

#include <array>
#include <cstddef>
#include <vector>

class LevelObject;
class ObjectList;

// Waypoints clicked while their job could not start, in order of arrival;
// each carries the queued flag while it is listed.
class CommandQueue
{
public:
    void SetCapacity(size_t capacity) { m_capacity = capacity; }
    size_t Capacity() const { return m_capacity; }
    bool HasRoom() const { return m_entries.size() < m_capacity; }
    bool Empty() const { return m_entries.empty(); }
    size_t Size() const { return m_entries.size(); }
    LevelObject* At(size_t index) const
    {
        return index < m_entries.size() ? m_entries[index] : nullptr;
    }
    bool Contains(const LevelObject& waypoint) const;

    // Appends the waypoint; false when it is listed already or there is no
    // room.
    bool Push(LevelObject& waypoint);
    // Takes the waypoint out; false when it was not listed.
    bool Remove(const LevelObject& waypoint);
    // Clears every queued flag and empties the queue.
    void Clear();
    // Empties the queue without touching the objects (they are gone).
    void Forget() { m_entries.clear(); }

    // Ids of the queued waypoints in order.
    std::vector<int> Ids() const;
    // Clears the queued flag of every object, then queues the first count
    // (at most 3) ids that name an object.
    void Restore(ObjectList& objects, const std::array<int, 3>& ids, int count);

private:
    std::vector<LevelObject*> m_entries;
    size_t m_capacity = 3;
};
