#pragma once

#include <memory>
#include <string>
#include <string_view>

// What a helper object is made from: the signs shown over respawning
// objects, queued targets, selected objects and objectives.
struct HelperDesc
{
    std::string id;
    std::string texture;
    // A frame grid of columns x rows frames at frameTime ms each; without
    // one, the picture is animated with the period.
    bool hasSprite = true;
    int columns = 3;
    int rows = 3;
    int frameTime = 100;
    int period = 100;
    float width = 64.0f;
    float height = 64.0f;
    // Scaled to cover its target (object flag bit 13).
    bool scale = false;
};

// Helper slots. The seven selector slots are the general one, then one per
// building kind by id suffix: "_bld", "_kal", "_med", "_peg", "_cer", "_cyc".
enum HelperSlot
{
    kHelperRespawn,
    kHelperRespawnSecond,
    kHelperQueue,
    kHelperSelector,
    kHelperSelectorLast = kHelperSelector + 6,
    kHelperObjective,
    kHelperSlotCount,
};

// The slot a Helper "id" fills, or -1 when it fills none.
int HelperSlotForId(std::string_view id);

// Reads "helpers_desc" (optional): each Helper element fills the slot of its
// id, replacing the slot's earlier helper; one that fills no slot is
// dropped.
void LoadHelpers();
// The helper of the slot, or null.
const HelperDesc* GetHelper(int slot);
// Selector 0 (general) to 6; null outside them.
const HelperDesc* GetSelectorHelper(int index);
// Empties every slot.
void FreeHelperObjects();
