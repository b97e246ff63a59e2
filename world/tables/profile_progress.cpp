/*
 * Converts a player's progress between named fields and a fixed-size byte image, and loads, saves,
 * resets and sets aside the files of a slot. Reading and writing share one walk over the fields,
 * so both use the same offsets. Loading also keeps the raw bytes and saving starts from them,
 * which carries unnamed bytes through a round trip.
 */
#include "world/tables/profile_progress.h"

#include <algorithm>

#include "engine/files/save_files.h"
#include "engine/platform/byte_order.h"

static constexpr const char* kProgressFile = "Progress";
static constexpr size_t kLevelsOffset = 32;
static constexpr size_t kLevelRecordSize = 16;
static constexpr size_t kQueueRestoreOffset = 2080;
static constexpr size_t kResourceBonusOffset = 2112;

// Calls visit(offset, field) for every named 32-bit field of the record.
template <typename Progress, typename Visit>
static void ForEachField(Progress& progress, Visit visit)
{
    visit(0, progress.header);
    visit(4, progress.lastEpisode);
    visit(8, progress.lastLevel);
    visit(12, progress.crystals);
    visit(16, progress.totalScore);
    visit(20, progress.flags);
    visit(24, progress.achievements);
    // Level records follow each other without gaps, unused slots included: episode index 1, level
    // index 2 starts at 32 + (16 + 2) * 16 = 320.
    size_t at = kLevelsOffset;
    for (auto& episode : progress.levels) {
        for (auto& level : episode) {
            visit(at, level.medal);
            visit(at + 4, level.bestScore);
            visit(at + 8, level.bestTime);
            visit(at + 12, level.extraGoal);
            at += kLevelRecordSize;
        }
    }
    visit(kQueueRestoreOffset, progress.queueRestoreCount);
    for (int i = 0; i < ProfileProgress::kResources; ++i)
        visit(kResourceBonusOffset + 4 * i, progress.resourceBonus[i]);
}

void ProfileProgress::Clear()
{
    *this = ProfileProgress();
}

std::array<uint8_t, ProfileProgress::kByteSize> ProfileProgress::ToBytes() const
{
    std::array<uint8_t, kByteSize> bytes = m_image;
    ForEachField(*this, [&bytes](size_t at, auto field) {
        WriteLe32(bytes.data() + at, static_cast<uint32_t>(field));
    });
    return bytes;
}

bool ProfileProgress::FromBytes(std::span<const uint8_t> bytes)
{
    // The size test comes first, since reading the header needs at least four bytes; both tests
    // pass before any member changes.
    if (bytes.size() != kByteSize || ReadLe32(bytes.data()) != 0)
        return false;
    std::copy(bytes.begin(), bytes.end(), m_image.begin());
    ForEachField(*this, [&bytes](size_t at, auto& field) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(ReadLe32(bytes.data() + at));
    });
    // These pick tables and map pins; keep a damaged file from reaching past them.
    lastEpisode = std::clamp(lastEpisode, 0, kEpisodes - 1);
    lastLevel = std::clamp(lastLevel, 0, kLevelsUsed - 1);
    // Unused level slots are clamped too: a medal of 7 becomes 3, one of -1 becomes 0.
    for (auto& episode : levels) {
        for (auto& level : episode)
            level.medal = std::clamp(level.medal, 0, kMedalGold);
    }
    return true;
}

void ProfileProgress::Load(int slot)
{
    // Cleared first, so an unreadable or rejected file leaves an empty record instead of the
    // previous values.
    Clear();
    const std::string name = ProfileSaveName(slot, kProgressFile);
    const auto bytes = PlayerProfiles::ReadBlob(name, kByteSize);
    if (!bytes || !FromBytes(*bytes))
        PlayerProfiles::SetAsideDamaged(name);
}

bool ProfileProgress::Save(int slot) const
{
    return PlayerProfiles::WriteBlob(ProfileSaveName(slot, kProgressFile), ToBytes());
}

void ProfileProgress::Reset(int slot)
{
    Clear();
    DeleteGameFile(slot);
    Save(slot);
}

bool ProfileProgress::Exists(int slot) const
{
    return PlayerProfiles::SaveExists(ProfileSaveName(slot, kProgressFile)) || HasGameFile(slot);
}

bool ProfileProgress::SetAside(int slot)
{
    // Done ahead of the return expression, so a failure here doesn't stop the saved level from
    // being moved as well.
    const bool record = MoveSaveFileAside(ProfileSaveName(slot, kProgressFile), "old");
    return SetGameFileAside(slot) && record;
}

ProfileProgress* CurrentProgress()
{
    // The cast also yields null when the profiles hold a record of another type.
    return g_playerProfiles ? dynamic_cast<ProfileProgress*>(g_playerProfiles->GetProgress())
                            : nullptr;
}
