/*
 * Reads the helper descriptions into a fixed array of slots, where the text of the id and not the
 * place in the file chooses the slot. LoadHelpers frees the old records, reads each element and
 * moves it into its slot; an unknown id is dropped, and a later element for the same slot replaces
 * the earlier one. The array owns the records, so pointers from the getters end with the next load
 * or FreeHelperObjects.
 */
#include "world/tables/helpers_desc.h"

#include "world/tables/description_tables_reader.h"

namespace {

std::unique_ptr<HelperDesc> g_helpers[kHelperSlotCount];

// Entry i belongs to slot kHelperSelector + 1 + i, so "_med" at 2 means kHelperSelector + 3. Order
// and count must match the slots and the loop in HelperSlotForId.
constexpr std::string_view kSelectorSuffixes[] = {"_bld", "_kal", "_med", "_peg", "_cer", "_cyc"};

std::unique_ptr<HelperDesc> ReadHelper(const XmlDocument& document)
{
    auto helper = std::make_unique<HelperDesc>();
    helper->id = document.GetString("id");
    helper->texture = document.GetString("tex");
    // Without "spr" the helper counts as having a sprite. Only the fields of its kind are read;
    // the others keep their defaults.
    helper->hasSprite = document.GetInt("spr", 1) != 0;
    if (helper->hasSprite) {
        helper->columns = document.GetInt("x", 3);
        helper->rows = document.GetInt("y", 3);
        helper->frameTime = document.GetInt("time", 100);
    } else {
        helper->period = document.GetInt("speed", 100);
    }
    helper->width = document.GetFloat("w", 64.0f);
    helper->height = document.GetFloat("h", 64.0f);
    helper->scale = document.GetBool("scale", false);
    return helper;
}

} // namespace

// The kind is tested as a prefix, the variant anywhere in the id: "respawn_sec" gives
// kHelperRespawnSecond, and a selector with no known suffix the plain slot.
int HelperSlotForId(std::string_view id)
{
    const auto contains = [id](std::string_view part) {
        return id.find(part) != std::string_view::npos;
    };
    if (id.starts_with("respawn"))
        return contains("_sec") ? kHelperRespawnSecond : kHelperRespawn;
    if (id.starts_with("queue"))
        return kHelperQueue;
    if (id.starts_with("selector")) {
        for (int i = 0; i < 6; ++i)
            if (contains(kSelectorSuffixes[i]))
                return kHelperSelector + 1 + i;
        return kHelperSelector;
    }
    if (id.starts_with("objective"))
        return kHelperObjective;
    return -1;
}

void LoadHelpers()
{
    FreeHelperObjects();
    ReadDescTable("helpers_desc", "Helpers", "Helper", [](const XmlDocument& document) {
        std::unique_ptr<HelperDesc> helper = ReadHelper(document);
        const int slot = HelperSlotForId(helper->id);
        if (slot >= 0)
            g_helpers[slot] = std::move(helper);
    });
}

const HelperDesc* GetHelper(int slot)
{
    return slot >= 0 && slot < kHelperSlotCount ? g_helpers[slot].get() : nullptr;
}

// Index 0 is the plain selector; from 1 on the order of kSelectorSuffixes applies, so 3 is "_med".
const HelperDesc* GetSelectorHelper(int index)
{
    return index >= 0 && index <= kHelperSelectorLast - kHelperSelector
               ? g_helpers[kHelperSelector + index].get()
               : nullptr;
}

void FreeHelperObjects()
{
    for (auto& helper : g_helpers)
        helper.reset();
}
