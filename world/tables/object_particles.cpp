/*
 * Keeps particle effects in a map keyed by sprite name, rebuilt from XML on each load; pointers
 * from a lookup last only until the next load clears the map.
 */
#include "world/tables/object_particles.h"

#include <map>

#include "world/tables/description_tables_reader.h"

namespace {

std::map<std::string, ObjectParticles, std::less<>> g_objectParticles;

} // namespace

void LoadObjectParticles()
{
    g_objectParticles.clear();
    ReadDescTable("objects_particles", "Particles", "Object", [](const XmlDocument& document) {
        // Missing offsets become 0.
        g_objectParticles[document.GetString("spr")] = {
            document.GetString("par"), document.GetFloat("x", 0.0f), document.GetFloat("y", 0.0f)};
    });
}

const ObjectParticles* FindObjectParticles(std::string_view sprite)
{
    return FindDescByKey(g_objectParticles, sprite);
}
