#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/settings.h"

// The progress record of the current player. The game supplies it
// (ProfileProgress); every operation names the profile slot it acts on.
class ProfileRecord
{
public:
    virtual ~ProfileRecord() = default;
    // Reads the slot's record; a missing or malformed file gives an empty one.
    virtual void Load(int slot) = 0;
    virtual bool Save(int slot) const = 0;
    // Empties the record, removes the slot's saved level and saves the record.
    virtual void Reset(int slot) = 0;
    // Whether the slot holds a record or a saved level on disk.
    virtual bool Exists(int slot) const = 0;
    // Moves the slot's record and saved level aside, for files that a
    // profile no longer listed left there; false when one stays in place.
    virtual bool SetAside(int slot) = 0;
};

// Found by PlayerProfiles::FindUsedSlot.
struct UsedSlot
{
    int slot; // -1 when there is no such profile
    int seen; // non-empty names passed on the way
};

// The settings, the four player names and the current player's progress.
// Profiles are addressed by n, their position among the non-empty slots.
class PlayerProfiles
{
public:
    static constexpr int kSlotCount = 4;

    // Loads the profiles (making the user-name profile when there is none),
    // the settings and the current profile's progress.
    explicit PlayerProfiles(std::unique_ptr<ProfileRecord> progress);
    // Saves the profiles, the settings and the progress.
    ~PlayerProfiles();
    PlayerProfiles(const PlayerProfiles&) = delete;
    PlayerProfiles& operator=(const PlayerProfiles&) = delete;

    // The save store's packed files. A failed write keeps the file as it
    // was and is reported to the player (save_failure.h).
    static bool WriteBlob(std::string_view name, std::span<const uint8_t> bytes);
    // None when the file is missing or does not unpack within maxSize bytes.
    static std::optional<std::vector<uint8_t>> ReadBlob(std::string_view name, size_t maxSize);
    static bool SaveExists(std::string_view name);
    static void RemoveSave(std::string_view name);
    // A file that is there but cannot be used is moved aside as
    // "<file>.bad" before a save replaces it; nothing without a file.
    static void SetAsideDamaged(std::string_view name);

    // The settings, then the current profile's progress.
    void SaveCurrent();
    bool SaveProfiles() const;
    void LoadProfiles();

    int CountProfiles() const;
    UsedSlot FindUsedSlot(int n) const;
    // Empty when there is no n-th profile.
    std::u16string GetProfileName(int n) const;
    const std::u16string& GetCurrentName() const { return m_names[m_current]; }
    // An n that names no profile changes nothing.
    void SelectProfile(int n);
    // Into the first free slot, which becomes current with a fresh record
    // (saved before the name, after the files a removed profile left there
    // are set aside). False, changing nothing, for an empty name, four
    // profiles, or old files that cannot be moved.
    bool AddProfile(std::u16string_view name);
    void DeleteProfile(int n);

    Settings& GetSettings() { return m_settings; }
    ProfileRecord* GetProgress() { return m_progress.get(); }
    int GetCurrentSlot() const { return m_current; }

private:
    // Readies a slot for a new profile: old files set aside, a fresh record
    // saved. False when old files stay; nothing is written then.
    bool PrepareNewSlot(int slot);
    void LoadCurrentProgress();
    void SaveCurrentProgress() const;

    Settings m_settings;
    std::unique_ptr<ProfileRecord> m_progress;
    std::array<std::u16string, kSlotCount> m_names;
    int m_current = 0;
};

extern PlayerProfiles* g_playerProfiles;

// Creates the profiles when there are none yet.
PlayerProfiles* CreatePlayerProfiles(std::unique_ptr<ProfileRecord> progress);
