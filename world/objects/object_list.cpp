/*
 * Owns the level objects through a vector of pointers and adds, reorders, finds and removes them.
 * Growth and reordering move only the pointers, so a reference from Create or Append holds until
 * that object is deleted, while an index may change. Look-ups scan from the front.
 */
#include "world/objects/object_list.h"

#include <algorithm>
#include <cmath>

LevelObject& ObjectList::Create(std::string_view textureName, int id, Vec2 point)
{
    auto object = std::make_unique<LevelObject>(textureName);
    // Kept in 16 bits: 65537 is stored as 1, and FindById compares with the stored value.
    object->id = static_cast<uint16_t>(id);
    // A background keeps the full-screen centre from Init. Other points drop their fraction
    // towards zero: (10.7, -3.6) becomes (10, -3).
    if (!object->Has(kFlagBackground))
        object->box.centre = {std::trunc(point.x), std::trunc(point.y)};
    return Append(std::move(object));
}

LevelObject& ObjectList::Append(std::unique_ptr<LevelObject> object)
{
    m_objects.push_back(std::move(object));
    return *m_objects.back();
}

void ObjectList::Move(size_t from, size_t to)
{
    // With an empty list, size - 1 below would wrap round to a huge index.
    if (m_objects.empty())
        return;
    from = std::min(from, m_objects.size() - 1);
    to = std::min(to, m_objects.size() - 1);
    auto first = m_objects.begin();
    // Rotating only the span between the two places keeps the order of the rest: in A B C D,
    // moving 1 to 3 gives A C D B, and 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    else if (to < from)
        std::rotate(first + static_cast<std::ptrdiff_t>(to),
                    first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
}

bool ObjectList::Delete(const LevelObject* object)
{
    const int index = IndexOf(object);
    if (index < 0)
        return false;
    m_objects.erase(m_objects.begin() + index);
    return true;
}

size_t ObjectList::DeleteDead()
{
    const size_t before = m_objects.size();
    // The survivors keep their relative order, and so their draw order.
    std::erase_if(m_objects,
                  [](const std::unique_ptr<LevelObject>& o) { return o->Has(kFlagDead); });
    return before - m_objects.size();
}

LevelObject* ObjectList::FindById(int id) const
{
    for (const auto& object : m_objects) {
        if (object->id == id)
            return object.get();
    }
    return nullptr;
}

int ObjectList::IndexOf(const LevelObject* object) const
{
    for (size_t i = 0; i < m_objects.size(); ++i) {
        if (m_objects[i].get() == object)
            return static_cast<int>(i);
    }
    return -1;
}
