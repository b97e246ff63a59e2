#pragma once

#include <cstdint>

// Bits of Settings::flags.
constexpr int32_t kSettingsFullScreen = 1 << 0;
constexpr int32_t kSettingsOwnCursor = 1 << 1;

// The settings record, one for all profiles, saved as "Settings": four
// little-endian 32-bit fields in this order (16 bytes unpacked).
struct Settings
{
    static constexpr int kByteSize = 16;

    int32_t reserved = 1;
    int32_t musicVolume = 70; // percent, 0-100
    int32_t effectsVolume = 100;
    int32_t flags = kSettingsFullScreen | kSettingsOwnCursor;

    // The defaults, replaced by the file when it unpacks to exactly 16
    // bytes; any other file is set aside as damaged. The volumes are
    // clamped to 0-100.
    void Load();
    bool Save() const;
};
