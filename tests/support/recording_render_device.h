/*
 * Implements the backend side of RenderDevice in memory: state changes, draws and lifecycle calls
 * become text entries in one ordered log, while geometry and texture contents are copied aside for
 * closer checks. A test sets the public knobs to choose how creation and reset turn out, drives
 * the device, then reads the copies or counts log entries by prefix. An entry is the call's name,
 * followed in many cases by its arguments with spaces between, so changing that wording changes
 * what tests match.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/render_device.h"

// A render device that draws nothing and logs every call, for tests of the
// renderer's batching and caching and of the device's shared logic.
class RecordingRenderDevice final : public RenderDevice
{
public:
    struct Draw
    {
        std::vector<QuadVertex> vertices;
        std::vector<uint16_t> indices;
    };
    struct CreatedTexture
    {
        int pixelFormat = 0;
        std::vector<TextureLevel> levels;
        std::vector<std::vector<uint8_t>> pixels; // per level; empty when none given
    };

    explicit RecordingRenderDevice(PixelSize desktop = {1920, 1080}) : RenderDevice(desktop) {}
    // Released here while the overrides and the log still exist; virtual calls made from the base
    // destructor would no longer reach this class.
    ~RecordingRenderDevice() override { Release(); }

    // A device for a renderer to own; `kept` points to it, to read the log.
    static std::unique_ptr<RecordingRenderDevice> Make(RecordingRenderDevice*& kept,
                                                       PixelSize desktop = {1920, 1080})
    {
        auto device = std::make_unique<RecordingRenderDevice>(desktop);
        // The raw pointer stays good when the unique_ptr is moved to its owner, and dangles once
        // that owner destroys the device.
        kept = device.get();
        return device;
    }

    // Knobs.
    DeviceCreateResult createResult = DeviceCreateResult::Ok;
    int maxTextureSize = 4096;
    // Stays true until a successful ResetBackend clears it, so with `resetSucceeds` false the
    // device keeps asking for a reset.
    bool needsReset = false;
    bool resetSucceeds = true;

    // What happened.
    std::vector<std::string> log;
    std::vector<Draw> draws;
    std::vector<CreatedTexture> textures;

    void SetFixedStates() override { Log("SetFixedStates"); }
    void EnableState(int index) override { Log("EnableState " + std::to_string(index)); }
    void DisableState(int index) override { Log("DisableState " + std::to_string(index)); }
    void SetSamplerFlags(int mask) override { Log("SetSamplerFlags " + std::to_string(mask)); }
    void ClearSamplerFlags(int mask) override { Log("ClearSamplerFlags " + std::to_string(mask)); }
    void SetBlendMode(int mode) override { Log("SetBlendMode " + std::to_string(mode)); }
    void SetTexture(const Texture* texture, int stage) override
    {
        // A null texture is logged as a word: unbinding stage 0 gives "SetTexture null 0".
        Log(std::string("SetTexture ") + (texture ? texture->m_name : "null") + " " +
            std::to_string(stage));
    }
    void SetWorldTransform(const Matrix4&) override { Log("SetWorldTransform"); }
    void SetViewTransform(const Matrix4& m) override
    {
        // The log entry carries no matrix values, so the latest view is kept for tests to compare.
        view = m;
        Log("SetViewTransform");
    }
    void SetProjectionTransform(const Matrix4&) override { Log("SetProjectionTransform"); }
    void SetViewport(int x, int y, int w, int h) override
    {
        Log("SetViewport " + Numbers(x, y, w, h));
    }
    void SetScissor(int x, int y, int w, int h) override
    {
        Log("SetScissor " + Numbers(x, y, w, h));
    }
    void DrawIndexed(int, int vertexCount, const QuadVertex* vertices, int indexCount,
                     const uint16_t* indices) override
    {
        Log("DrawIndexed " + std::to_string(vertexCount) + " " + std::to_string(indexCount));
        // Both arrays are copied, so the draw can be examined after the caller reuses its buffers.
        // A quad of 4 vertices and 6 indices is logged as "DrawIndexed 4 6"; the first argument is
        // not recorded.
        draws.push_back({{vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    }
    void Clear(uint32_t) override { Log("Clear"); }
    void BeginScene() override { Log("BeginScene"); }
    void EndScene() override { Log("EndScene"); }

    // Entries of the log that start with prefix.
    int Count(const std::string& prefix) const
    {
        // rfind from position 0 can match only at the start of an entry. A short prefix may take
        // in other calls: "Clear" also counts "ClearSamplerFlags 3".
        int n = 0;
        for (const std::string& entry : log)
            n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    Matrix4 view = Matrix4::Identity();

protected:
    DeviceCreateResult CreateBackend() override
    {
        Log("CreateBackend");
        return createResult;
    }
    void ReleaseBackend() override { Log("ReleaseBackend"); }
    int MaxTextureSize() const override { return maxTextureSize; }
    bool BackendSupportsNonPowerOfTwo() const override { return true; }
    bool NeedsReset() override { return needsReset; }
    bool ResetBackend() override
    {
        Log("ResetBackend");
        if (resetSucceeds)
            needsReset = false;
        return resetSucceeds;
    }
    void SwapBuffers() override { Log("SwapBuffers"); }
    void ApplyWindowStyle(bool fullScreen) override
    {
        Log(std::string("WindowStyle ") + (fullScreen ? "full" : "windowed"));
    }
    void ApplyWindowPlacement(const WindowPlacement& p) override
    {
        Log("WindowPlacement " + Numbers(p.x, p.y, p.width, p.height));
    }
    DeviceTexture CreateBackendTexture(const Texture& texture, const TextureLevel* levels,
                                       int levelCount) override
    {
        CreatedTexture created;
        created.pixelFormat = texture.m_pixelFormat;
        // Formats from 4 up are copied with 2 bytes per pixel, the others with 4: a 16 by 8 level
        // in format 4 takes 16 * 8 * 2 = 256 bytes.
        const int bpp = texture.m_pixelFormat >= 4 ? 2 : 4;
        for (int i = 0; i < levelCount; ++i) {
            created.levels.push_back(levels[i]);
            const uint8_t* p = levels[i].pixels;
            // A null pointer gives an empty range, so `pixels` keeps one element per level and its
            // indices match `levels`. The TextureLevel copied above still points to the caller's
            // memory; after this call the bytes are to be read from `pixels`.
            created.pixels.emplace_back(
                p, p ? p + static_cast<size_t>(levels[i].width) * levels[i].height * bpp : p);
        }
        textures.push_back(std::move(created));
        Log("CreateTexture");
        // Handles start at 1, so handle n belongs to textures[n - 1]. Releasing a texture leaves
        // its record in place, which keeps later handles from repeating earlier ones.
        return static_cast<DeviceTexture>(textures.size());
    }
    void ReleaseBackendTexture(DeviceTexture handle) override
    {
        Log("ReleaseTexture " + std::to_string(handle));
    }

private:
    void Log(std::string entry) { log.push_back(std::move(entry)); }
    static std::string Numbers(int a, int b, int c, int d)
    {
        return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
               std::to_string(d);
    }
};
