/*
 * Builds the save names of a profile slot and reads, writes, checks, deletes or moves its saved
 * level text. The file operations share one name builder, so they address the same file for a
 * given slot.
 */
#include "world/tables/profile_progress_files.h"

#include "engine/files/player_profiles.h"
#include "engine/files/save_blob.h"
#include "engine/files/save_files.h"
#include "engine/text/format.h"

static constexpr const char* kGameFile = "Game";

int CurrentProfileSlot()
{
    return g_playerProfiles ? g_playerProfiles->GetCurrentSlot() : 0;
}

std::string ProfileSaveName(int slot, const char* file)
{
    std::string name;
    // Slots count from 0 and folders from 1: slot 0 with "Game" gives "1\Game".
    return FormatString(name, "%d%c%s", slot + 1, '\\', file);
}

bool WriteGameFile(std::string_view text, int slot)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // Passes exactly text.size() bytes, so no terminator is added here.
    return PlayerProfiles::WriteBlob(ProfileSaveName(slot, kGameFile), {bytes, text.size()});
}

std::optional<std::string> ReadGameFile(int slot)
{
    const std::string name = ProfileSaveName(slot, kGameFile);
    const auto bytes = PlayerProfiles::ReadBlob(name, kMaxSaveSize);
    if (!bytes) {
        // Reached on a missing file too.
        PlayerProfiles::SetAsideDamaged(name);
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool HasGameFile(int slot)
{
    return PlayerProfiles::SaveExists(ProfileSaveName(slot, kGameFile));
}

void DeleteGameFile(int slot)
{
    PlayerProfiles::RemoveSave(ProfileSaveName(slot, kGameFile));
}

bool SetGameFileAside(int slot)
{
    return MoveSaveFileAside(ProfileSaveName(slot, kGameFile), "old");
}
