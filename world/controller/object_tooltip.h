#pragma once

#include <array>
#include <string>

class LevelObject;
struct ObjectDesc;

// What the tooltips weigh costs and yields against: the stock, what each
// delivery brings on top of an income, and the level's storage limit.
struct TooltipStock
{
    std::array<int, 3> resources{};
    int deliveryExtra = 0;
    int storage = 0;
};

// The target is a quest objective or leads to one: its linked object or
// that object's linked object is one.
bool LeadsToObjective(const LevelObject& target);

// Composes the tooltip texts of the level's targets from the description
// tables and the string table, with colour codes, line breaks and the
// resources' icons. The texts live in buffers kept between calls.
class ObjectTooltip
{
public:
    // A respawning resource: its name, the walking-speed note, then
    // "indestructible", "processing" or its costs with what is short, its
    // yield and what it becomes; prefixed when it or what it leads to is a
    // quest objective. Empty without a description.
    const std::u16string& Resource(const LevelObject& resource, const TooltipStock& stock);
    // A building: its name, storage, walking-speed note and yield; then
    // for a building being made its name, for a site its costs with what is
    // short and what it becomes; prefixed when it is a quest objective.
    // Empty without a description.
    const std::u16string& Building(const LevelObject& building, const TooltipStock& stock);

private:
    // The "label: costs" line with the short ones in colour 6, then the
    // "res_needed" line of the missing amounts.
    void AppendCosts(const ObjectDesc& desc, const TooltipStock& stock, const char16_t* separator,
                     const char* label);
    // The list of the non-zero incomes (plus the extra) with their icons.
    void ListIncomes(const ObjectDesc& desc, const char16_t* format, int extra);
    // "\label: ^7list" when the list is not empty.
    void AppendYieldLine(const char* label);
    void AppendItem(std::u16string& list, const char16_t* separator, const char16_t* format,
                    int amount, int icon);
    void PrefixObjective(const char16_t* format);

    std::u16string m_text;
    std::u16string m_list;
    std::u16string m_missing;
    std::u16string m_part;
};
