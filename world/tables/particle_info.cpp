/*
 * Keeps particle effects in a map keyed by number, rebuilt from XML on each load; pointers from a
 * lookup last only until the next load clears the map.
 */
#include "world/tables/particle_info.h"

#include <map>

#include "world/tables/description_tables_reader.h"

namespace {

std::map<int, ParticleInfo, std::less<>> g_particleInfo;

} // namespace

void LoadParticleInfo()
{
    g_particleInfo.clear();
    ReadDescTable("particles_info", "Particles", "Particle", [](const XmlDocument& document) {
        // An element without an id lands under key 0.
        g_particleInfo[document.GetInt("id", 0)] = {document.GetString("effect"),
                                                    document.GetFloat("x", 0.0f),
                                                    document.GetFloat("y", 0.0f)};
    });
}

const ParticleInfo* FindParticleInfo(int id)
{
    return FindDescByKey(g_particleInfo, id);
}
