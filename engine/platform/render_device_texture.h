#pragma once

#include <cstdint>
#include <vector>

// Handle of a device texture; 0 means none.
using DeviceTexture = uint32_t;

// Texture record flags.
constexpr int kTextureHasAlpha = 0x01;
constexpr int kTextureComposite = 0x02;
constexpr int kTextureRenderTarget = 0x04;
constexpr int kTextureMipmapped = 0x08;
constexpr int kTextureUnloadOnLeave = 0x10;
constexpr int kTextureReleased = 0x20;

// Pixel-format indexes of a texture record.
constexpr int kPixelFormatArgb = 0;     // four bytes, R and B swapped by the loader
constexpr int kPixelFormatNative = 1;   // four bytes B, G, R, A
constexpr int kPixelFormatRgb = 2;      // three bytes; no device format
constexpr int kPixelFormatArgb4444 = 4; // little-endian 16-bit words
constexpr int kPixelFormatArgb1555 = 5;
constexpr int kPixelFormatRgb565 = 6;

constexpr int kTextureNameSize = 88;

// One texture as the texture manager keeps it and the device creates it.
struct Texture
{
    char m_name[kTextureNameSize] = {};
    int32_t m_flags = 0;
    int32_t m_imageWidth = 0;
    int32_t m_imageHeight = 0;
    int32_t m_textureWidth = 0;
    int32_t m_textureHeight = 0;
    int32_t m_pixelFormat = kPixelFormatArgb;
    DeviceTexture m_deviceTexture = 0;
    // Pixels of a background decode, waiting for the main thread.
    std::vector<uint8_t> m_pendingPixels;
};
