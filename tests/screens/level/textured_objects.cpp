/*
 * Builds level objects that count as having a loaded picture, for tests that need no real image
 * files.
 */
#include "tests/screens/level/textured_objects.h"

#include "engine/platform/render_device_texture.h"
#include "engine/render/sprite.h"
#include "world/level/level.h"
#include "world/objects/level_object.h"

LevelObject& AddTexturedObject(Level& level, int id, ObjectClass objectClass, int subclass,
                               Vec2 size)
{
    // Static because each object keeps a pointer to the sprite, and the sprite one to the texture;
    // both must outlive the level.
    static Texture texture;
    static Sprite sprite = [] {
        Sprite made;
        made.m_name = "objective";
        made.m_texture = &texture;
        return made;
    }();
    LevelObject& object = level.objects.Create("objective", id, {0.0f, 0.0f});
    object.objectClass = objectClass;
    object.subclass = static_cast<uint16_t>(subclass);
    object.box.sprite = &sprite;
    object.box.halfSize = {size.x / 2.0f, size.y / 2.0f};
    return object;
}
