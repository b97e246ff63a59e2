/*
 * Keeps work sounds in a vector in file order and finds them by id; a load clears the vector
 * first, which invalidates pointers from earlier lookups.
 */
#include "world/tables/sound_desc.h"

#include <vector>

#include "world/tables/description_tables_reader.h"

namespace {

std::vector<SoundDesc> g_soundDescs;

} // namespace

bool LoadSoundDescs()
{
    g_soundDescs.clear();
    return ReadDescTable("sounds_table", "SoundsTable", "Sound", [](const XmlDocument& document) {
        g_soundDescs.push_back({document.GetInt("id", 0), document.GetInt("loop", kSoundOnce),
                                document.GetInt("frame", 0), document.GetString("name")});
    });
}

const SoundDesc* FindSoundDesc(int id)
{
    return FindDescById(g_soundDescs, id);
}
