/*
 * Converts the settings to and from a 16-byte record, which goes through the static blob functions
 * of PlayerProfiles. Load starts from the defaults, so an unusable record leaves those in place.
 */
#include "engine/files/settings.h"

#include <algorithm>
#include <array>

#include "engine/files/player_profiles.h"
#include "engine/platform/byte_order.h"

static constexpr const char* kSettingsSave = "Settings";

void Settings::Load()
{
    *this = Settings();
    const auto bytes = PlayerProfiles::ReadBlob(kSettingsSave, kByteSize);
    if (!bytes || bytes->size() != kByteSize) {
        PlayerProfiles::SetAsideDamaged(kSettingsSave);
        return;
    }
    const uint8_t* at = bytes->data();
    reserved = static_cast<int32_t>(ReadLe32(at));
    // The cast to signed comes before the clamp, so a stored 0xFFFFFFFF is -1 and gives 0, not
    // 100.
    musicVolume = std::clamp(static_cast<int32_t>(ReadLe32(at + 4)), 0, 100);
    effectsVolume = std::clamp(static_cast<int32_t>(ReadLe32(at + 8)), 0, 100);
    flags = static_cast<int32_t>(ReadLe32(at + 12));
}

bool Settings::Save() const
{
    std::array<uint8_t, kByteSize> bytes;
    // The order must match the offsets that Load reads.
    const int32_t fields[] = {reserved, musicVolume, effectsVolume, flags};
    for (int i = 0; i < 4; ++i)
        WriteLe32(bytes.data() + 4 * i, static_cast<uint32_t>(fields[i]));
    return PlayerProfiles::WriteBlob(kSettingsSave, bytes);
}
