#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/render_device_texture.h"
#include "engine/render/background_texture_load.h"

// Positions of the image formats in the loader's extension list; Decode
// takes one of them.
enum TextureFileFormat
{
    kTextureFileZif = 0,
    kTextureFileJpa = 3,
    kTextureFileJpg = 4,
    kTextureFilePng = 5,
    kTextureFileTga = 6,
};

// Resolution modes.
enum TextureResolutionMode
{
    kResolutionNormal = 0,
    kResolutionStandardOnly = 1, // the high-definition folder is never mounted
    kResolutionDoubleSize = 2,   // content is authored at twice the size; sizes are halved
};

// The side of a texture holding n texels: n when the texture is not
// mipmapped and the device takes any size, else the smallest power of two
// not below n.
int TextureSize(int n, bool mipmapped);

// The owner of every texture: maps names to records, finds and decodes the
// image files ("zif", "jpa", "jpg", "png", "tga"), creates the device
// textures through the renderer and releases them when a screen is left.
//
// Records live until DeleteTexture, replacement by CreateFromPixels or
// FreeRecords; callers may keep pointers to them across release and reload.
// Everything runs on the main thread except BackgroundLoad. The map and
// record flags are guarded by one mutex, so the worker's look-ups are safe
// against the main thread's loads.
class TextureManager : public BackgroundTextureTarget
{
public:
    TextureManager();
    // Releases every device texture and frees every record.
    ~TextureManager() override;
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // The texture of that name, decoded from its file when not loaded (or
    // reloaded when released); null when there is no usable file. The
    // composite "_<name>_comp" is tried before the name itself.
    Texture* Load(const std::string& name, bool mipmapped);
    // Map look-up; a missing texture is loaded when asked to.
    Texture* Find(const std::string& name, bool loadIfMissing);
    // Decodes the file of a released texture into the same record.
    void Reload(Texture* texture);
    // Decodes one file's bytes (format: TextureFileFormat) into a record of
    // that name with a device texture; null when the bytes are not a valid
    // picture or the device refuses it.
    Texture* Decode(const std::string& name, const uint8_t* bytes, size_t size, int format,
                    bool mipmapped);
    // Makes or replaces the texture of that name from width x height pixels
    // of the given pixel-format index (four-byte pixels given as R, G, B, A
    // when the index is not native). Null pixels make an empty texture.
    Texture* CreateFromPixels(const std::string& name, int width, int height, int pixelFormat,
                              int flags, const uint8_t* pixels);
    // Releases the device texture and frees the record.
    void DeleteTexture(Texture* texture);

    // Every texture created from now on is released when a screen is left.
    void StartUnloadFlagging();
    // Releases the device textures of the flagged textures; they reload on
    // next use.
    void UnloadFlagged();
    // Releases every device texture (shutdown).
    void ReleaseAll();
    void FreeRecords();
    void ReleaseRenderTargets();
    void RecreateRenderTargets();

    // On the loader thread: decodes the named texture into a pending record,
    // unless it is loaded already.
    void BackgroundLoad(const std::string& name) override;
    // On the main thread, once the loader has finished: creates the device
    // texture of the pending record and enters it in the map.
    void FinishBackgroundLoad() override;

    void SetResolutionMode(int mode) { m_resolutionMode = mode; }
    int GetResolutionMode() const { return m_resolutionMode; }
    size_t GetTextureCount() const;

private:
    struct Record;
    struct LoadContext;

    static std::unique_ptr<Record> NewRecord(const std::string& name);
    Texture* LoadWith(const std::string& name, bool mipmapped, const LoadContext& context);
    Texture* LoadFile(const std::string& name, bool mipmapped, const LoadContext& context);
    Texture* DecodeWith(const std::string& name, const uint8_t* bytes, size_t size, int format,
                        bool mipmapped, const LoadContext& context);
    // Makes the device texture, replacing one the record has; on failure
    // the record is deleted or, when others may hold it, flagged released.
    bool CreateDevice(Record* record, const uint8_t* pixels, bool deleteOnFailure);
    void HalveForResolutionMode(Texture& texture) const;
    Record* Lookup(std::string_view name) const;
    Record* Insert(std::unique_ptr<Record> record);
    // Frees the record when the map holds it.
    void Erase(const Record* record);
    void SetFlags(Texture* texture, int set, int clear);
    void ReleaseDevice(Texture& texture);
    // Releases the device textures of the records having every bit of mask.
    void ReleaseWhere(int mask);

    mutable std::mutex m_mutex;
    // Guarded by m_mutex, as are the flags of the records in it.
    std::map<std::string, std::unique_ptr<Record>, std::less<>> m_textures;
    // Made by BackgroundLoad, taken by FinishBackgroundLoad; guarded too.
    std::unique_ptr<Record> m_pending;
    std::atomic<int> m_resolutionMode{kResolutionNormal};
    std::atomic<bool> m_unloadFlag{false};
};

extern TextureManager* g_textureManager;

// Creates the texture manager when g_textureManager is null.
void CreateTextureManager();
