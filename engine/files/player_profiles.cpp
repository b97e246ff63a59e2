/*
 * Keeps the list of players and the current one, and saves and loads settings and progress as
 * players change. A player lives in a fixed slot of m_names, where an empty name marks a free
 * slot; callers count only used slots, and FindUsedSlot turns their number into a slot. The saved
 * list holds the current slot and then each name after its length, in 16-bit little-endian values.
 * Progress is stored under m_current, so it has to be saved before m_current moves on. m_progress
 * may be null, which each use tests for.
 */
#include "engine/files/player_profiles.h"

#include <algorithm>
#include <zlib.h>

#include "engine/files/save_blob.h"
#include "engine/platform/byte_order.h"
#include "engine/platform/log.h"
#include "engine/files/save_files.h"
#include "engine/platform/user_name.h"

PlayerProfiles* g_playerProfiles = nullptr;

static constexpr const char* kProfilesSave = "Profiles";
// A name longer than this does not fit its 16-bit length field.
static constexpr size_t kMaxNameUnits = 0xFFFF;
static constexpr size_t kMaxProfilesSize = 2 + PlayerProfiles::kSlotCount * (2 + 2 * kMaxNameUnits);

// The logged-on user's name, or "Player" when it cannot be read or does not
// fit its buffer.
static std::u16string DefaultProfileName()
{
    char16_t buffer[kUserNameBufferSize] = {};
    GetWindowsUserName(buffer);
    return buffer[0] ? std::u16string(buffer) : u"Player";
}

PlayerProfiles::PlayerProfiles(std::unique_ptr<ProfileRecord> progress)
    : m_progress(std::move(progress))
{
    g_playerProfiles = this;
    // Runs before the progress is loaded because it settles m_current, the slot to load.
    LoadProfiles();
    m_settings.Load();
    LoadCurrentProgress();
}

PlayerProfiles::~PlayerProfiles()
{
    SaveProfiles();
    SaveCurrent();
    g_playerProfiles = nullptr;
}

PlayerProfiles* CreatePlayerProfiles(std::unique_ptr<ProfileRecord> progress)
{
    // The constructor sets g_playerProfiles; when one exists already, the record passed in goes
    // unused.
    if (!g_playerProfiles)
        new PlayerProfiles(std::move(progress));
    return g_playerProfiles;
}

bool PlayerProfiles::WriteBlob(std::string_view name, std::span<const uint8_t> bytes)
{
    const auto packed = PackBlob(bytes);
    return packed && WriteSaveFile(name, *packed);
}

std::optional<std::vector<uint8_t>> PlayerProfiles::ReadBlob(std::string_view name, size_t maxSize)
{
    // The read limit is the most that zlib can need to compress maxSize bytes, plus 4.
    const size_t maxPacked = compressBound(static_cast<uLong>(maxSize)) + 4;
    const auto packed = ReadSaveFile(name, maxPacked);
    if (!packed)
        return std::nullopt;
    return UnpackBlob(*packed, maxSize);
}

bool PlayerProfiles::SaveExists(std::string_view name)
{
    return SaveFileExists(name);
}

void PlayerProfiles::RemoveSave(std::string_view name)
{
    RemoveSaveFile(name);
}

void PlayerProfiles::SetAsideDamaged(std::string_view name)
{
    // A save that does not exist, as on a first start, is neither logged nor moved.
    if (!SaveFileExists(name))
        return;
    LogMissing(LogCategory::Saves, GetSavePath(name), "cannot be read or is damaged");
    MoveSaveFileAside(name, "bad");
}

bool PlayerProfiles::PrepareNewSlot(int slot)
{
    if (!m_progress)
        return true;
    // If the old record cannot be set aside, the slot is refused rather than reset over it.
    if (m_progress->Exists(slot) && !m_progress->SetAside(slot))
        return false;
    m_progress->Reset(slot);
    return true;
}

void PlayerProfiles::LoadCurrentProgress()
{
    if (m_progress)
        m_progress->Load(m_current);
}

// A slot whose profile was deleted keeps its file as it was.
void PlayerProfiles::SaveCurrentProgress() const
{
    if (m_progress && !m_names[m_current].empty())
        m_progress->Save(m_current);
}

void PlayerProfiles::SaveCurrent()
{
    m_settings.Save();
    SaveCurrentProgress();
}

bool PlayerProfiles::SaveProfiles() const
{
    std::vector<uint8_t> bytes(2);
    WriteLe16(bytes.data(), static_cast<uint16_t>(m_current));
    for (const std::u16string& name : m_names) {
        size_t at = bytes.size();
        // Resizing can move the storage, so the place is kept as an offset. The name "Al" takes 6
        // bytes: the length 2, then two units.
        bytes.resize(at + 2 + 2 * name.size());
        // AddProfile cuts names to kMaxNameUnits, so their length survives the cast.
        WriteLe16(bytes.data() + at, static_cast<uint16_t>(name.size()));
        for (char16_t unit : name) {
            at += 2;
            WriteLe16(bytes.data() + at, unit);
        }
    }
    return WriteBlob(kProfilesSave, bytes);
}

void PlayerProfiles::LoadProfiles()
{
    for (std::u16string& name : m_names)
        name.clear();
    const auto bytes = ReadBlob(kProfilesSave, kMaxProfilesSize);
    const bool listed = bytes && bytes->size() > 4;
    if (!listed) {
        SetAsideDamaged(kProfilesSave);
    } else {
        // The value may be out of range here; it is checked after the names are loaded.
        m_current = ReadLe16(bytes->data());
        size_t at = 2;
        for (std::u16string& name : m_names) {
            // A list cut short keeps the names read so far and leaves the rest empty.
            if (bytes->size() - at < 2)
                break;
            const size_t length = ReadLe16(bytes->data() + at);
            at += 2;
            // A length larger than the data is cut: 10 with 6 bytes left reads 3 units.
            const size_t units = std::min(length, (bytes->size() - at) / 2);
            for (size_t i = 0; i < units; ++i, at += 2)
                name += static_cast<char16_t>(ReadLe16(bytes->data() + at));
        }
    }
    if (CountProfiles() == 0) {
        // Without a list the first slot's files are most likely this
        // player's own and are kept; after every player was removed they
        // are set aside (and kept for this one when that fails). The
        // settings are not loaded yet: only the record is touched.
        m_current = 0;
        if (listed || !m_progress || !m_progress->Exists(0))
            PrepareNewSlot(0);
        m_names[0] = DefaultProfileName();
        SaveProfiles();
    }
    if (m_current < 0 || m_current >= kSlotCount)
        m_current = 0;
    // At least one name is set by now, so the search cannot return -1.
    if (m_names[m_current].empty())
        m_current = FindUsedSlot(0).slot;
}

int PlayerProfiles::CountProfiles() const
{
    return static_cast<int>(std::count_if(
        m_names.begin(), m_names.end(), [](const std::u16string& name) { return !name.empty(); }));
}

// Walks the used slots in order: with slots 0 and 2 used, n = 1 gives slot 2, while n = 2 gives -1
// together with the count 2. A negative n gives -1 too.
UsedSlot PlayerProfiles::FindUsedSlot(int n) const
{
    int seen = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_names[slot].empty())
            continue;
        if (seen == n)
            return {slot, seen};
        ++seen;
    }
    return {-1, seen};
}

std::u16string PlayerProfiles::GetProfileName(int n) const
{
    const int slot = FindUsedSlot(n).slot;
    return slot >= 0 ? m_names[slot] : std::u16string();
}

void PlayerProfiles::SelectProfile(int n)
{
    const int slot = FindUsedSlot(n).slot;
    if (slot < 0)
        return;
    // Done while m_current still names the old player, or that player's progress would be saved
    // into the new slot.
    SaveCurrent();
    SaveProfiles();
    m_current = slot;
    m_settings.Load();
    LoadCurrentProgress();
}

bool PlayerProfiles::AddProfile(std::u16string_view name)
{
    const auto free = std::find_if(m_names.begin(), m_names.end(),
                                   [](const std::u16string& slotName) { return slotName.empty(); });
    // An empty name would leave the slot marked as free.
    if (name.empty() || free == m_names.end())
        return false;
    const int slot = static_cast<int>(free - m_names.begin());
    // The old player's progress is saved before PrepareNewSlot resets the record for the new one.
    SaveCurrentProgress();
    // The fresh record is on disk before the list names its player, so a
    // crash in between never hands the new player old files.
    if (!PrepareNewSlot(slot))
        return false;
    *free = name.substr(0, kMaxNameUnits);
    m_current = slot;
    SaveProfiles();
    return true;
}

void PlayerProfiles::DeleteProfile(int n)
{
    const int slot = FindUsedSlot(n).slot;
    if (slot < 0)
        return;
    // Only the name goes; the slot's record is left alone until AddProfile reuses the slot and
    // sets it aside.
    m_names[slot].clear();
    if (slot == m_current) {
        // 0 keeps the index valid when no player is left; nothing is loaded in that case.
        m_current = 0;
        const int next = FindUsedSlot(0).slot;
        if (next >= 0) {
            m_current = next;
            m_settings.Load();
            LoadCurrentProgress();
        }
    }
    SaveProfiles();
}
