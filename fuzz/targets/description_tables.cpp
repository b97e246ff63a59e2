// The description tables and the game settings. The input is every table
// file at once (each name links to it), so each reader takes the element
// of its own root and skips the rest.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unistd.h>

#include "engine/data/string_table.h"
#include "engine/files/file_system.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/scratch_folder.h"
#include "world/tables/description_tables.h"
#include "world/tables/game_settings.h"

namespace {

constexpr const char* kInput = "tables.xml";
constexpr const char* kTableFiles[] = {
    "objects_names.xml",   "objects_params.xml", "anim_params.xml",   "symbols.xml",
    "dialog_pictures.xml", "sounds_table.xml",   "bonus_params.xml",  "objects_particles.xml",
    "particles_info.xml",  "selector_info.xml",  "briefing_info.xml", "helpers_desc.xml",
    "game_settings.xml",
};

// The link target is a bare name, so it resolves inside the scratch folder and need not exist yet.
// symlink fails on a name that is already there, so this may run only once per process.
void LinkTableFiles()
{
    for (const char* file : kTableFiles)
        FuzzAssert(symlink(kInput, (ScratchFolder() + "/" + file).c_str()) == 0,
                   "table file linked to the input");
}

void CheckAnim(const AnimDesc* anim)
{
    FuzzAssert(anim != nullptr, "worker table filled");
    FuzzAssert(anim->FrameCount() >= 1, "an animation has a frame");
}

// Runs after the loaders and asks for entries that the input may or may not define. Only the
// worker and bird animations are checked, since those must be usable whatever the tables held; for
// the other look-ups a missing entry is a normal answer.
void LookUp()
{
    for (int type = 0; type < kWorkerTypes; ++type)
        for (int number = 0; number < kWorkerAnims; ++number)
            CheckAnim(GetWorkerAnim(type, number));
    for (const AnimDesc& bird : GetBirdAnims())
        CheckAnim(&bird);
    (void)FindAnimDesc("worker");
    // Mixes a negative id, small ids and larger ones, so that both hits and misses are likely.
    for (int id : {-1, 0, 1, 2, 3, 10, 100}) {
        (void)FindBuildingDesc(id);
        (void)FindResourceDesc(id);
        (void)FindDialogPicture(id);
        (void)FindSoundDesc(id);
        (void)FindParticleInfo(id);
        (void)GetBonusInfo(id);
    }
    for (const char* sprite : {"", "house", "tree"}) {
        (void)FindObjectParticles(sprite);
        (void)FindSelectorInfo(sprite);
        (void)FindBriefingInfo(sprite);
        (void)GetBriefingSubstitute(sprite);
    }
    // The loop includes -1 and the slot count itself, one step outside the slots at either end.
    for (int slot = -1; slot <= kHelperSlotCount; ++slot)
        (void)GetHelper(slot);
    for (int index = -1; index <= 7; ++index)
        (void)GetSelectorHelper(index);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    // The comma expression turns a void call into a value for the static, which limits the linking
    // to the first run.
    static const bool linked = (LinkTableFiles(), true);
    (void)files;
    (void)linked;
    // Rewrites the file in place of the previous input; the links go by name and so lead to the
    // new bytes.
    WriteScratchFile(kInput, data, size);

    // A fresh string table each run, so that names do not pile up.
    StringTable strings;
    LoadObjectDescs();
    LoadAnimDescs();
    LoadSymbols();
    LoadDialogPictures();
    LoadSoundDescs();
    LoadBonusInfo();
    LoadObjectParticles();
    LoadParticleInfo();
    LoadSelectorInfo();
    LoadBriefingInfo();
    LoadHelpers();
    LookUp();

    // Constructing the object is what loads the settings and sets g_gameSettings, which the
    // assertion confirms.
    GameSettings settings;
    FuzzAssert(g_gameSettings == &settings, "settings loaded");
    return 0;
}
