/*
 * Builds the information box's text for a map object. MapObjectText chooses the layout by subclass
 * and reads the object's two links as the numbers that go into table keys. Small helpers look up
 * those keys, format the parts and append them to one string, with the box's style and line-break
 * codes written inline. Medals from the map rules decide between results, progress and locked
 * texts.
 */
#include "screens/map/map_info_text.h"

#include "engine/data/string_table.h"
#include "engine/text/content_format.h"
#include "engine/text/format.h"
#include "screens/map/map_rules.h"
#include "world/objects/level_object.h"
#include "world/tables/profile_progress.h"

namespace {

constexpr int kWonderStages = 10;

const char16_t* Text(const char* key)
{
    // The empty string is static because a pointer into it is returned.
    static const std::u16string empty;
    return g_stringTable ? g_stringTable->GetTextByAsciiKey(key) : empty.c_str();
}

// A table text whose key is formatted from the numbers.
template <typename... Args>
std::u16string KeyedText(const char* keyFormat, const Args&... args)
{
    // Episode 2 and level 5 with "level_name_%02d_%02d" ask the table for "level_name_02_05".
    std::string key;
    FormatString(key, keyFormat, args...);
    return Text(key.c_str());
}

template <typename... Args>
void Append(std::u16string& out, const char16_t* format, const Args&... args)
{
    std::u16string part;
    out += FormatWideString(part, format, args...);
}

// The same with a table text as the format.
template <typename... Args>
void AppendTableText(std::u16string& out, const char* key, const Args&... args)
{
    std::u16string part;
    out += FormatContentText(part, Text(key), args...);
}

std::u16string LevelPinText(int episode, int level, const ProfileProgress& progress, bool open)
{
    std::u16string text;
    Append(text, u"^s^8%s %d.%d\\", Text("level"), episode, level);
    text += u"^s^9" + KeyedText("level_name_%02d_%02d", episode, level) + u"\\";
    // MedalOf gives 0 for numbers outside the record, so a medal above 0 also proves that the
    // indices used below are in range. Keep this test ahead of the array access.
    if (MedalOf(progress, episode, level) > 0) {
        const LevelRecord& record = progress.levels[episode - 1][level - 1];
        Append(text, u"%s: %d", Text("score"), record.bestScore);
        // The best time is split as whole seconds: 125 is shown as 2:05.
        Append(text, u"\\%s: %d:%02d", Text("time"), record.bestTime / 60, record.bestTime % 60);
    } else {
        // Without a medal, the caller's open flag alone decides between the two words.
        text += Text(open ? "unfinished" : "locked");
    }
    return text;
}

std::u16string WonderText(int episode, const ProfileProgress& progress)
{
    const int gold = CountGoldMedals(progress, episode);
    std::u16string text;
    Append(text, u"^s^8%s", Text("map_wonder"));
    Append(text, u"\\^s^9%s\\", KeyedText("wonder_%d", episode));
    // All ten golds replace the progress line and the description with the completed text; nine
    // still show both.
    if (gold == kWonderStages) {
        text += Text("wonder_completed");
    } else {
        AppendTableText(text, "wonder_progress", gold);
        text += u"\\";
        AppendTableText(text, "wonder_description", episode);
    }
    return text;
}

} // namespace

std::u16string MapObjectText(const LevelObject& object, const ProfileProgress& progress, bool open)
{
    const int a = object.links[0];
    const int b = object.links[1];
    std::u16string text;
    // Links have this meaning only on objects of this class, so others get an empty text before
    // the links are used.
    if (!object.Is(ObjectClass::Respawning))
        return text;
    switch (object.subclass) {
    case kMapLevelPin: return LevelPinText(a, b, progress, open);
    case kMapComicPin:
        Append(text, u"^s^8%s", Text("map_comics"));
        text += u"\\^s^9" + KeyedText("comics_name_%02d", b);
        return text;
    case kMapTrophy:
        Append(text, u"^s^8%s", Text("map_achievement"));
        text += u"^s^9" + KeyedText("ach_%02d_name", a) + u"\\";
        // DressTrophy sets the second link to -1 on a trophy not earned, which selects the "desc"
        // text here; an earned one gets "earn".
        text += KeyedText(b < 0 ? "ach_%02d_desc" : "ach_%02d_earn", a);
        return text;
    case kMapWonder: return WonderText(a, progress);
    default: return text;
    }
}
