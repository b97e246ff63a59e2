/*
 * Fills two description tables from XML, one for buildings and one for resources, and answers
 * lookups by id from them. Loading opens the string table first, because each description resolves
 * its texts while its element is being read. The lookups hand out pointers into the vectors, so a
 * new load invalidates the pointers obtained earlier.
 */
#include "world/tables/object_desc.h"

#include <vector>

#include "engine/data/string_table.h"
#include "engine/text/format.h"
#include "world/tables/description_tables_reader.h"

namespace {

std::vector<ObjectDesc> g_buildingDescs;
std::vector<ObjectDesc> g_resourceDescs;

// The text of the key, or null when it is missing or empty.
const std::u16string* FindObjectText(const char* format, int id)
{
    std::string key;
    const std::u16string& text = g_stringTable->GetByAsciiKey(FormatString(key, format, id));
    // Only the address is kept, so a description relies on its string table entry staying in
    // place.
    return text.empty() ? nullptr : &text;
}

ObjectDesc ReadObjectDesc(const XmlDocument& document)
{
    ObjectDesc desc;
    desc.id = document.GetInt("id", 0);
    desc.offs = document.GetInt("offs", 0);
    // The file counts tenths of a second: 25 becomes 2.5.
    desc.time = static_cast<float>(document.GetInt("time", 0)) * 0.1f;
    desc.ani = document.GetInt("ani", 0);
    desc.ret = document.GetInt("ret", 0);
    desc.type = document.GetInt("type", 0);
    desc.value = document.GetInt("value", 0);
    desc.coll = document.GetInt("coll", 0);
    desc.fade = document.GetInt("fade", 1275);
    desc.snd = document.GetInt("snd", 0);
    desc.work = document.GetInt("work", 0);
    desc.draw = document.GetInt("draw", 0);
    document.GetIntList("cost", desc.cost, 3);
    document.GetIntList("income", desc.income, 3);
    desc.desc = FindObjectText("obj_desc_%03d", desc.id);
    desc.name = FindObjectText("obj_name_%03d", desc.id);
    if (!desc.desc)
        desc.desc = desc.name;
    else if (!desc.name)
        desc.name = desc.desc;
    return desc;
}

} // namespace

bool LoadObjectDescs()
{
    // Emptied before anything can fail, so a failed load leaves no old entries and a repeated load
    // adds no duplicates.
    g_buildingDescs.clear();
    g_resourceDescs.clear();
    if (!g_stringTable || !g_stringTable->Load("objects_names"))
        return false;
    return ReadDescTable("objects_params", "DescTable", "Object", [](const XmlDocument& document) {
        (document.GetInt("class", 0) == 1 ? g_buildingDescs : g_resourceDescs)
            .push_back(ReadObjectDesc(document));
    });
}

const ObjectDesc* FindBuildingDesc(int id)
{
    return FindDescById(g_buildingDescs, id);
}

const ObjectDesc* FindResourceDesc(int id)
{
    return FindDescById(g_resourceDescs, id);
}
