#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"
#include "world/objects/level_object.h"

// An owning list of level objects in draw order. Loops over it go by index
// and re-read the size, so objects appended while the loop runs are seen.
class ObjectList
{
public:
    // A new object of that texture and id, appended. Unless it is a
    // background (flag b) its centre becomes the point truncated to whole
    // units.
    LevelObject& Create(std::string_view textureName, int id, Vec2 point);
    LevelObject& Append(std::unique_ptr<LevelObject> object);
    // Moves the element at one index to another, shifting those between;
    // indices are clamped to the list.
    void Move(size_t from, size_t to);
    // Deletes the object and closes the gap; false when it is not listed.
    bool Delete(const LevelObject* object);
    // Deletes every object with flag d and closes the gaps; returns how many.
    size_t DeleteDead();
    void DeleteAll() { m_objects.clear(); }

    // The first object of that id, or null.
    LevelObject* FindById(int id) const;
    size_t Size() const { return m_objects.size(); }
    bool Empty() const { return m_objects.empty(); }
    LevelObject& operator[](size_t index) const { return *m_objects[index]; }
    // Null outside the list.
    LevelObject* At(size_t index) const
    {
        return index < m_objects.size() ? m_objects[index].get() : nullptr;
    }
    // The position of the object, or -1.
    int IndexOf(const LevelObject* object) const;

private:
    std::vector<std::unique_ptr<LevelObject>> m_objects;
};
