/*
 * Builds the tooltip strings for resources and buildings piece by piece. Both public methods
 * return a reference to the same m_text, so a result holds only until the next call on that
 * object. Lists are gathered in m_list and must be written out before the next list is started,
 * since the list builders clear it first. m_part holds one formatted piece at a time. An
 * objective's prefix is added last, because it is inserted in front of the finished text.
 */
#include "world/controller/object_tooltip.h"

#include "engine/data/string_table.h"
#include "engine/fonts/font_manager.h"
#include "engine/text/format.h"
#include "world/objects/level_object.h"
#include "world/tables/game_tables.h"
#include "world/tables/object_desc.h"

namespace {

constexpr int kUpgradeLevels = 10;
constexpr int kTypeStorage = 1;
constexpr int kTypeHouse = 2;
constexpr int kTypeSpeed = 4;

// Returns a reference, so the fallback for a missing table has to be a static string that outlives
// the call.
const std::u16string& Text(const char* key)
{
    static const std::u16string empty;
    return g_stringTable ? g_stringTable->GetByAsciiKey(key) : empty;
}

const char16_t* NameOf(const ObjectDesc& desc)
{
    return desc.name ? desc.name->c_str() : u"";
}

// Without a font manager the icon becomes a space, so the %c in the formats still gets a printable
// character.
int SymbolCode(const char* name)
{
    constexpr int kSpace = 32;
    return g_fontManager ? g_fontManager->GetIconCode(name) : kSpace;
}

bool IsQuest(const LevelObject* object)
{
    return object && object->Has(kFlagQuest);
}

} // namespace

bool LeadsToObjective(const LevelObject& target)
{
    // Follows at most two links, testing each for null before reading the next.
    const LevelObject* next = target.linkedObject;
    return IsQuest(&target) || IsQuest(next) || (next && IsQuest(next->linkedObject));
}

void ObjectTooltip::AppendItem(std::u16string& list, const char16_t* separator,
                               const char16_t* format, int amount, int icon)
{
    if (!list.empty())
        list += separator;
    list += FormatWideString(m_part, format, amount, icon);
}

void ObjectTooltip::ListIncomes(const ObjectDesc& desc, const char16_t* format, int extra)
{
    // The extra goes only to resources that have an income: incomes 2, 0, 1 with an extra of 1
    // list 3 and 2, and the middle one stays out.
    m_list.clear();
    for (int r = 0; r < kResourceCount; ++r)
        if (desc.income[r] != 0)
            AppendItem(m_list, u" ", format, desc.income[r] + extra, GetResourceIconCode(r));
}

void ObjectTooltip::AppendCosts(const ObjectDesc& desc, const TooltipStock& stock,
                                const char16_t* separator, const char* label)
{
    m_list.clear();
    m_missing.clear();
    for (int r = 0; r < kResourceCount; ++r) {
        const int cost = desc.cost[r];
        if (cost == 0)
            continue;
        // A stock equal to the cost is enough. For cost 5 and stock 3 the price is written as
        // "^65", colour 6 followed by 5, and the missing list gets 2; with stock 5 it is "^05" and
        // nothing is missing.
        const bool shortOf = stock.resources[r] < cost;
        if (!m_list.empty())
            m_list += separator;
        m_list +=
            FormatWideString(m_part, u"^%d%d %c", shortOf ? 6 : 0, cost, GetResourceIconCode(r));
        if (shortOf)
            AppendItem(m_missing, separator, u"%d %c", cost - stock.resources[r],
                       GetResourceIconCode(r));
    }
    if (!m_list.empty())
        m_text += FormatWideString(m_part, u"\\%s: %s", Text(label), m_list);
    if (!m_missing.empty())
        m_text += FormatWideString(m_part, u"\\^6%s: %s", Text("res_needed"), m_missing);
}

void ObjectTooltip::AppendYieldLine(const char* label)
{
    if (!m_list.empty())
        m_text += FormatWideString(m_part, u"\\%s: ^7%s", Text(label), m_list);
}

void ObjectTooltip::PrefixObjective(const char16_t* format)
{
    FormatWideString(m_part, format, Text("objective"));
    m_text.insert(0, m_part);
}

const std::u16string& ObjectTooltip::Resource(const LevelObject& resource,
                                              const TooltipStock& stock)
{
    m_text.clear();
    if (!resource.description)
        return m_text;
    const ObjectDesc& desc = *resource.description;
    FormatWideString(m_text, u"^s^9%s", NameOf(desc));
    if (desc.type == kTypeSpeed)
        m_text.append(u"\\^7").append(Text("increase_speed"));
    // A negative time marks something that can't be worked on, so costs and yields are both
    // skipped.
    if (desc.time < 0.0f) {
        m_text += FormatWideString(m_part, u"\\%s", Text("indestructible"));
    } else {
        if (resource.Has(kFlagAssigned))
            m_text.append(u"\\^8").append(Text("processing"));
        else
            AppendCosts(desc, stock, u" ", "you_need");
        // Only this list adds the delivery extra; the yields of buildings are shown with 0 added.
        ListIncomes(desc, u"%d %c", stock.deliveryExtra);
        AppendYieldLine("income");
        const LevelObject* next = resource.linkedObject;
        // Clears the income list just written. Without this, a resource that leads to no building
        // would show its own income again under "willbe".
        m_list.clear();
        if (next && next->Is(ObjectClass::Building) && next->description)
            ListIncomes(*next->description, u"%d%c", 0);
        AppendYieldLine("willbe");
    }
    if (LeadsToObjective(resource))
        PrefixObjective(u"^s^8%s:\\");
    return m_text;
}

const std::u16string& ObjectTooltip::Building(const LevelObject& building,
                                              const TooltipStock& stock)
{
    m_text.clear();
    if (!building.description)
        return m_text;
    const ObjectDesc& desc = *building.description;
    // The last decimal digit of the subclass is the level: 12 gives level 2, and 10 gives level 0,
    // which is labelled "build" instead of "upgrade".
    const int level = building.subclass % kUpgradeLevels;
    FormatWideString(m_text, u"^s^9%s", NameOf(desc));
    if (desc.type == kTypeStorage)
        m_text += FormatWideString(m_part, u"\\^7%s: %d", Text("max_stack"), stock.storage);
    else if (desc.type == kTypeSpeed)
        m_text.append(u"\\^7").append(Text("increase_speed"));
    // Real incomes come first; the storage and house lines are used only when this list turns out
    // empty.
    ListIncomes(desc, u"%d%c", 0);
    if (!m_list.empty())
        AppendYieldLine("income_per");
    else if (desc.type == kTypeStorage && level > 0)
        m_text += FormatWideString(m_part, u"\\^7+%d %c", level, SymbolCode("res"));
    else if (desc.type == kTypeHouse)
        m_text += FormatWideString(m_part, u"\\^7%d %c", desc.value, SymbolCode("worker"));

    // The building made is two links away: the first link is the step between, and its own link is
    // the result. Without a first link the text ends with the yield.
    const LevelObject* link = building.linkedObject;
    const LevelObject* made = link ? link->linkedObject : nullptr;
    const ObjectDesc* madeDesc = made ? made->description : nullptr;
    if (link && building.Has(kFlagAssigned)) {
        // Formatting into m_text replaces what it held, so a building in progress shows this line
        // and the name of what is being made instead of the lines above.
        FormatWideString(m_text, u"%s\\", Text("now_building"));
        m_text.append(madeDesc ? NameOf(*madeDesc) : u"").append(u"...");
    } else if (link) {
        AppendCosts(desc, stock, u", ", level > 0 ? "upgrade" : "build");
        // m_list still holds the costs here; they would appear under "willbe" if there were no
        // description of the result.
        m_list.clear();
        if (madeDesc) {
            ListIncomes(*madeDesc, u"%d%c", 0);
            // A storage building shows its next level: a level 2 one, listed above as +2, promises
            // +3 here.
            if (madeDesc->type == kTypeStorage)
                m_list += FormatWideString(m_part, u" +%d %c", level + 1, SymbolCode("res"));
            else if (madeDesc->type == kTypeHouse)
                m_list +=
                    FormatWideString(m_part, u" %d %c", madeDesc->value, SymbolCode("worker"));
        }
        AppendYieldLine("willbe");
    }
    if (IsQuest(&building))
        PrefixObjective(u"^s^4%s:\\");
    return m_text;
}
