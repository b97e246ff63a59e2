/*
 * Holds the animation sheets of "anim_params" in a fixed table by worker type and number and in
 * two lists, one named and one for birds. LoadAnimDescs empties all three before it reads, so a
 * missing file leaves no old records behind. The look-ups return pointers into this storage, and
 * those into the lists do not survive another load.
 */
#include "world/tables/anim_desc.h"

#include "world/tables/description_tables_reader.h"

namespace {

AnimDesc g_workerAnims[kWorkerTypes][kWorkerAnims];
std::vector<AnimDesc> g_namedAnims;
std::vector<AnimDesc> g_birdAnims;

// Missing numbers become 0, which the record's own methods turn into one column, one row and a
// frame count taken from the grid.
AnimDesc ReadAnimDesc(const XmlDocument& document)
{
    AnimDesc anim;
    anim.name = document.GetString("name");
    anim.frames = document.GetInt("l", 0);
    anim.columns = document.GetInt("x", 0);
    anim.rows = document.GetInt("y", 0);
    anim.frameTime = document.GetInt("t", 0);
    anim.width = document.GetInt("w", 0);
    anim.height = document.GetInt("h", 0);
    return anim;
}

} // namespace

bool LoadAnimDescs()
{
    for (auto& row : g_workerAnims)
        for (AnimDesc& anim : row)
            anim = {};
    g_namedAnims.clear();
    g_birdAnims.clear();
    XmlDocument document;
    const XmlElement* root = LoadDescRoot(document, "anim_params", "DescTable");
    if (!root)
        return false;
    ForEachDescItem(document, root, "Worker", [&] {
        const int type = document.GetInt("wp", 0);
        const int number = document.GetInt("id", 0);
        // The range test guards the array write; a repeated pair of type and number takes the
        // later element.
        if (type >= 0 && type < kWorkerTypes && number >= 0 && number < kWorkerAnims)
            g_workerAnims[type][number] = ReadAnimDesc(document);
    });
    ForEachDescItem(document, root, "Anim",
                    [&] { g_namedAnims.push_back(ReadAnimDesc(document)); });
    ForEachDescItem(document, root, "Bird", [&] { g_birdAnims.push_back(ReadAnimDesc(document)); });
    return true;
}

// A slot the file did not fill still returns its blank record, so a result that is not null may
// have an empty name.
const AnimDesc* GetWorkerAnim(int workerType, int number)
{
    if (workerType < 0 || workerType >= kWorkerTypes || number < 0 || number >= kWorkerAnims)
        return nullptr;
    return &g_workerAnims[workerType][number];
}

const AnimDesc* FindAnimDesc(std::string_view name)
{
    for (const AnimDesc& anim : g_namedAnims)
        if (anim.name == name)
            return &anim;
    return nullptr;
}

const std::vector<AnimDesc>& GetBirdAnims()
{
    return g_birdAnims;
}
