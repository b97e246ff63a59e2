#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/files/player_profiles.h"
#include "world/tables/profile_progress_files.h"

// Bits of ProfileProgress::flags.
constexpr uint32_t kProgressStarted = 1u << 0;
constexpr uint32_t kProgressNewGame = 1u << 8;
constexpr uint32_t kProgressWonderExplained = 1u << 27;
constexpr uint32_t kProgressCompleteShown = 1u << 28;
constexpr uint32_t kProgressTipsOff = 1u << 29;
constexpr uint32_t kProgressRelaxed = 1u << 30;

// A player's result in one level.
struct LevelRecord
{
    int32_t medal = 0; // 0 not finished, 1 bronze, 2 silver, 3 gold
    int32_t bestScore = 0;
    int32_t bestTime = 0;  // whole seconds of the shortest won run; 0 none
    int32_t extraGoal = 0; // 1 when met
};

// A player's progress record, saved as the slot's "Progress": 2,208 bytes of
// little-endian fields at fixed offsets. Bytes outside the named fields are
// kept as loaded and written back unchanged.
class ProfileProgress final : public ProfileRecord
{
public:
    static constexpr size_t kByteSize = 2208;
    static constexpr int kEpisodes = 4;
    static constexpr int kLevelSlots = 16; // records per episode; levels 1-10 are used
    static constexpr int kLevelsUsed = 10;
    static constexpr int kResources = 3; // food, wood, gold
    static constexpr int kMedalGold = 3;

    int32_t header = 0;      // always 0
    int32_t lastEpisode = 0; // episode - 1, 0-3
    int32_t lastLevel = 0;   // level - 1, 0-9
    int32_t crystals = 0;
    int32_t totalScore = 0;
    uint32_t flags = 0;
    uint32_t achievements = 0; // bit n: achievement n earned
    LevelRecord levels[kEpisodes][kLevelSlots] = {};
    int32_t queueRestoreCount = 0;
    int32_t resourceBonus[kResources] = {};

    // Every field and reserved byte 0.
    void Clear();
    // Cleared, then filled from the file when it holds exactly 2,208 bytes
    // with header 0; any other file is set aside as damaged. Episode, level
    // and medals are clamped to their ranges.
    void Load(int slot) override;
    void Load() { Load(CurrentProfileSlot()); }
    bool Save(int slot) const override;
    bool Save() const { return Save(CurrentProfileSlot()); }
    // Cleared, the slot's saved level removed, the empty record saved.
    void Reset(int slot) override;
    void Reset() { Reset(CurrentProfileSlot()); }
    bool Exists(int slot) const override;
    // "Progress.sav.old" and "Game.sav.old" (or the next free names).
    bool SetAside(int slot) override;

    std::array<uint8_t, kByteSize> ToBytes() const;
    // False, leaving the record as it was, unless the bytes are a record.
    bool FromBytes(std::span<const uint8_t> bytes);

private:
    std::array<uint8_t, kByteSize> m_image = {}; // the bytes last loaded
};

// The current player's record; null while there are no player profiles.
ProfileProgress* CurrentProgress();
