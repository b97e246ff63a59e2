/*
 * Owns the texture records and moves each between loaded and released while its address stays the
 * same. Load runs through LoadWith, which checks the map and the composite name, LoadFile, which
 * finds the bytes, and DecodeWith, which fills a record and has CreateDevice make the device
 * texture. A background load takes the same path with its own target record and stops before the
 * map and the device; FinishBackgroundLoad does the rest. The mutex is not recursive, so code
 * holding it must not call Lookup, Insert, Erase or SetFlags.
 */
#include "engine/render/texture_manager.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/platform/log.h"
#include "engine/platform/render_device_pixels.h"
#include "engine/render/decoded_image.h"
#include "engine/render/image_canvas.h"
#include "engine/render/image_decode.h"
#include "engine/render/renderer.h"

TextureManager* g_textureManager = nullptr;

// A texture record with its full name (the record's own name field holds at
// most 87 characters).
struct TextureManager::Record : Texture
{
    // Reload builds file names from it and Erase finds the map entry by it, so it must not change
    // once the record is in the map.
    std::string key;
};

// What one load decodes into. Each call carries its own, so a load on the
// main thread never sees the worker's.
struct TextureManager::LoadContext
{
    // The record to decode into (a reload or the background record); null
    // makes a new record.
    Record* target = nullptr;
    // During a composite probe, the name asked for.
    const std::string* probeName = nullptr;
    // A background decode keeps the pixels in the target.
    bool background = false;
    // The file the bytes came from, for the log; empty: the texture's name.
    std::string_view fileName;
};

namespace {
struct ImageFileKind
{
    const char* extension;
    int format;
};

// In the order they are tried.
constexpr ImageFileKind kImageFiles[] = {
    {"zif", kTextureFileZif}, {"jpa", kTextureFileJpa}, {"jpg", kTextureFileJpg},
    {"png", kTextureFilePng}, {"tga", kTextureFileTga},
};

bool NeedsPowerOfTwo(bool mipmapped)
{
    return mipmapped || !g_renderer || !g_renderer->SupportsNonPowerOfTwo();
}

// Exchanges bytes 0 and 2 of each four-byte pixel: 10, 20, 30, 40 becomes 30, 20, 10, 40. A tail
// shorter than a pixel is left alone.
void SwapRedBlue(std::vector<uint8_t>& pixels)
{
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        std::swap(pixels[i], pixels[i + 2]);
}
} // namespace

int TextureSize(int n, bool mipmapped)
{
    return PaddedSide(n, NeedsPowerOfTwo(mipmapped));
}

TextureManager::TextureManager()
{
    g_textureManager = this;
}

TextureManager::~TextureManager()
{
    // Device textures go first, because their handles are stored in the records.
    ReleaseAll();
    FreeRecords();
    if (g_textureManager == this)
        g_textureManager = nullptr;
}

void CreateTextureManager()
{
    if (!g_textureManager)
        new TextureManager();
}

std::unique_ptr<TextureManager::Record> TextureManager::NewRecord(const std::string& name)
{
    auto record = std::make_unique<Record>();
    record->key = name;
    std::snprintf(record->m_name, sizeof(record->m_name), "%s", name.c_str());
    return record;
}

// The pointer stays good after the lock is dropped and while the map grows, since each record is
// its own heap object; erasing the record ends it.
TextureManager::Record* TextureManager::Lookup(std::string_view name) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second.get();
}

TextureManager::Record* TextureManager::Insert(std::unique_ptr<Record> record)
{
    // Taken before the move empties record. Callers look the name up first, because emplace keeps
    // an entry that already exists.
    Record* inserted = record.get();
    std::lock_guard lock(m_mutex);
    m_textures.emplace(inserted->key, std::move(record));
    return inserted;
}

void TextureManager::SetFlags(Texture* texture, int set, int clear)
{
    std::lock_guard lock(m_mutex);
    // Clearing comes before setting, so a bit in both masks ends up set; CreateFromPixels passes
    // ~0 to replace the whole value.
    texture->m_flags = (texture->m_flags & ~clear) | set;
}

size_t TextureManager::GetTextureCount() const
{
    std::lock_guard lock(m_mutex);
    return m_textures.size();
}

Texture* TextureManager::Load(const std::string& name, bool mipmapped)
{
    return LoadWith(name, mipmapped, LoadContext{});
}

Texture* TextureManager::Find(const std::string& name, bool loadIfMissing)
{
    Record* record = Lookup(name);
    if (!record && loadIfMissing)
        return Load(name, false);
    return record;
}

Texture* TextureManager::LoadWith(const std::string& name, bool mipmapped,
                                  const LoadContext& context)
{
    if (name.empty())
        return nullptr;
    // A load with a target must decode, so it skips the map: for a reload the look-up would hand
    // back the very record being reloaded.
    if (!context.target && !context.background) {
        if (Record* found = Lookup(name)) {
            if (found->m_flags & kTextureReleased)
                Reload(found);
            return found;
        }
    }
    // For "hero" this first tries "_hero_comp". The underscore check keeps the probe from probing
    // again, and probeName makes the result be stored as "hero".
    if (name[0] != '_') {
        LoadContext probe = context;
        probe.probeName = &name;
        if (Texture* composite = LoadWith("_" + name + "_comp", mipmapped, probe)) {
            SetFlags(composite, kTextureComposite, 0);
            return composite;
        }
    }
    return LoadFile(name, mipmapped, context);
}

Texture* TextureManager::LoadFile(const std::string& name, bool mipmapped,
                                  const LoadContext& context)
{
    if (!g_fileSystem)
        return nullptr;
    // The first file that exists decides: a decode failure returns null without trying the later
    // extensions.
    for (const ImageFileKind& kind : kImageFiles) {
        size_t size = 0;
        const std::string fileName = name + "." + kind.extension;
        const uint8_t* bytes = g_fileSystem->GetData(fileName, &size);
        if (!bytes)
            continue;
        LoadContext file = context;
        file.fileName = fileName;
        Texture* texture = DecodeWith(context.probeName ? *context.probeName : name, bytes, size,
                                      kind.format, mipmapped, file);
        g_fileSystem->ReleaseData(bytes);
        return texture;
    }
    return nullptr;
}

Texture* TextureManager::Decode(const std::string& name, const uint8_t* bytes, size_t size,
                                int format, bool mipmapped)
{
    return DecodeWith(name, bytes, size, format, mipmapped, LoadContext{});
}

Texture* TextureManager::DecodeWith(const std::string& name, const uint8_t* bytes, size_t size,
                                    int format, bool mipmapped, const LoadContext& context)
{
    DecodedImage image;
    if (!DecodeImage(bytes, size, format, NeedsPowerOfTwo(mipmapped), image)) {
        LogMissing(LogCategory::Textures, context.fileName.empty() ? name : context.fileName,
                   "not a readable picture of its format");
        return nullptr;
    }

    Record* record = context.target;
    std::unique_ptr<Record> made;
    // A name already in the map is decoded into its existing record, so pointers held elsewhere
    // stay valid.
    if (!record && !(record = Lookup(name))) {
        made = NewRecord(name);
        record = made.get();
    }
    const bool isNew = made != nullptr;
    record->m_imageWidth = image.imageWidth;
    record->m_imageHeight = image.imageHeight;
    record->m_textureWidth = image.textureWidth;
    record->m_textureHeight = image.textureHeight;
    record->m_pixelFormat = image.pixelFormat;
    record->m_pendingPixels.clear();
    // A record decoded again keeps its flags.
    if (isNew || context.background) {
        record->m_flags =
            (image.composite ? kTextureComposite : 0) | (image.hasAlpha ? kTextureHasAlpha : 0) |
            (mipmapped ? kTextureMipmapped : 0) | (m_unloadFlag ? kTextureUnloadOnLeave : 0);
    }
    // The worker stops here: the pixels wait in the target, and the map and the renderer are left
    // to the main thread.
    if (context.background) {
        record->m_pendingPixels = std::move(image.pixels);
        return record;
    }
    // Entered before the device call, because CreateDevice deletes through the map on failure.
    if (isNew)
        Insert(std::move(made));
    if (!CreateDevice(record, image.pixels.data(), isNew))
        return nullptr;
    HalveForResolutionMode(*record);
    return record;
}

bool TextureManager::CreateDevice(Record* record, const uint8_t* pixels, bool deleteOnFailure)
{
    // The old handle must go first, or the new one would overwrite it. CreateTexture reports
    // failure as 0, and a missing renderer counts as failure. After a failure with deleteOnFailure
    // the record no longer exists, so callers must not touch it.
    ReleaseDevice(*record);
    if (g_renderer && g_renderer->CreateTexture(*record, pixels) != 0) {
        SetFlags(record, 0, kTextureReleased);
        return true;
    }
    // Others may hold a record decoded again; it stays, to be retried.
    if (deleteOnFailure)
        DeleteTexture(record);
    else
        SetFlags(record, kTextureReleased, 0);
    return false;
}

// Runs after the device texture exists, so the renderer gets the real size and later readers the
// halved one. Each decode rewrites the sizes first, so they are not halved twice; 101 becomes 50
// by integer division.
void TextureManager::HalveForResolutionMode(Texture& texture) const
{
    if (m_resolutionMode != kResolutionDoubleSize)
        return;
    texture.m_imageWidth /= 2;
    texture.m_imageHeight /= 2;
    texture.m_textureWidth /= 2;
    texture.m_textureHeight /= 2;
}

void TextureManager::Reload(Texture* texture)
{
    if (!texture)
        return;
    auto* record = static_cast<Record*>(texture);
    SetFlags(record, 0, kTextureReleased);
    LoadContext context;
    // Passing the record as target keeps its address, and the full key lets the composite name be
    // tried again.
    context.target = record;
    LoadWith(record->key, (record->m_flags & kTextureMipmapped) != 0, context);
    // No device texture means the reload failed; the flag makes the next Load try again.
    if (record->m_deviceTexture == 0)
        SetFlags(record, kTextureReleased, 0);
}

Texture* TextureManager::CreateFromPixels(const std::string& name, int width, int height,
                                          int pixelFormat, int flags, const uint8_t* pixels)
{
    Record* record = Lookup(name);
    std::unique_ptr<Record> made;
    if (!record) {
        made = NewRecord(name);
        record = made.get();
    }
    ReleaseDevice(*record);
    record->m_pendingPixels.clear();
    record->m_imageWidth = record->m_textureWidth = width;
    record->m_imageHeight = record->m_textureHeight = height;
    record->m_pixelFormat = pixelFormat;
    SetFlags(record, flags, ~0);
    if (made)
        Insert(std::move(made));

    // Owns the swapped copy that data may point to, so it must live until CreateDevice returns.
    std::vector<uint8_t> swapped;
    const uint8_t* data = pixels;
    const bool native = g_renderer && g_renderer->IsNativePixelFormat(pixelFormat);
    if (pixels && !native && DeviceBytesPerPixel(pixelFormat) == 4 && width > 0 && height > 0) {
        swapped.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
        SwapRedBlue(swapped);
        data = swapped.data();
    }
    return CreateDevice(record, data, true) ? record : nullptr;
}

// Takes no lock, so it can run inside loops that hold the mutex. The handle is zeroed even without
// a renderer.
void TextureManager::ReleaseDevice(Texture& texture)
{
    if (texture.m_deviceTexture != 0 && g_renderer)
        g_renderer->ReleaseTexture(texture);
    texture.m_deviceTexture = 0;
}

void TextureManager::Erase(const Record* record)
{
    std::lock_guard lock(m_mutex);
    auto it = m_textures.find(record->key);
    // The address is compared too, so a different record under the same key is not erased.
    if (it != m_textures.end() && it->second.get() == record)
        m_textures.erase(it);
}

void TextureManager::DeleteTexture(Texture* texture)
{
    if (!texture)
        return;
    // The cast holds only for textures made by this manager. Erase frees the record, so the
    // pointer is dead afterwards.
    auto* record = static_cast<Record*>(texture);
    ReleaseDevice(*record);
    Erase(record);
}

void TextureManager::StartUnloadFlagging()
{
    m_unloadFlag = true;
}

void TextureManager::ReleaseWhere(int mask)
{
    if (g_renderer)
        g_renderer->BindTexture(nullptr, 0);
    std::lock_guard lock(m_mutex);
    for (auto& [name, record] : m_textures) {
        // A mask of 0 matches each record, which is how ReleaseAll uses it. Records already
        // released are skipped.
        if ((record->m_flags & mask) != mask || (record->m_flags & kTextureReleased))
            continue;
        ReleaseDevice(*record);
        // Written directly, since SetFlags would lock the mutex held here.
        record->m_flags |= kTextureReleased;
    }
}

void TextureManager::UnloadFlagged()
{
    ReleaseWhere(kTextureUnloadOnLeave);
}

void TextureManager::ReleaseAll()
{
    ReleaseWhere(0);
}

void TextureManager::FreeRecords()
{
    std::lock_guard lock(m_mutex);
    m_textures.clear();
}

// The released flag is not set here, so Load does not look for an image file;
// RecreateRenderTargets makes the device textures again from the sizes kept in the records.
void TextureManager::ReleaseRenderTargets()
{
    std::lock_guard lock(m_mutex);
    for (auto& [name, record] : m_textures) {
        if (record->m_flags & kTextureRenderTarget)
            ReleaseDevice(*record);
    }
}

void TextureManager::RecreateRenderTargets()
{
    if (!g_renderer)
        return;
    std::lock_guard lock(m_mutex);
    for (auto& [name, record] : m_textures) {
        if (record->m_flags & kTextureRenderTarget)
            g_renderer->CreateTexture(*record, nullptr);
    }
}

void TextureManager::BackgroundLoad(const std::string& name)
{
    if (name.empty())
        return;
    {
        // The lock ends with this block: decoding under it would stall the main thread's look-ups,
        // and SetFlags on a composite would lock it again.
        std::lock_guard lock(m_mutex);
        auto it = m_textures.find(name);
        if (it != m_textures.end() && !(it->second->m_flags & kTextureReleased))
            return;
    }
    std::unique_ptr<Record> pending = NewRecord(name);
    LoadContext context;
    context.target = pending.get();
    context.background = true;
    LoadWith(name, false, context);

    std::lock_guard lock(m_mutex);
    // There is one slot: a pending record not yet taken is freed here.
    m_pending = std::move(pending);
}

void TextureManager::FinishBackgroundLoad()
{
    std::unique_ptr<Record> pending;
    {
        std::lock_guard lock(m_mutex);
        pending = std::move(m_pending);
    }
    if (!pending)
        return;
    std::vector<uint8_t> pixels = std::move(pending->m_pendingPixels);
    // Empty pixels mean that no file was found or decoding failed; the pending record is then
    // dropped.
    if (pixels.empty())
        return;

    // Looked up again, because the main thread may have loaded the name after BackgroundLoad
    // checked.
    Record* record = Lookup(pending->key);
    if (!record) {
        if (m_unloadFlag)
            pending->m_flags |= kTextureUnloadOnLeave;
        Record* inserted = Insert(std::move(pending));
        if (CreateDevice(inserted, pixels.data(), true))
            HalveForResolutionMode(*inserted);
        return;
    }
    // A record loaded on the main thread meanwhile keeps its texture; a
    // released one takes the decoded picture, at the decoded sizes.
    if (record->m_deviceTexture == 0) {
        record->m_imageWidth = pending->m_imageWidth;
        record->m_imageHeight = pending->m_imageHeight;
        record->m_textureWidth = pending->m_textureWidth;
        record->m_textureHeight = pending->m_textureHeight;
        record->m_pixelFormat = pending->m_pixelFormat;
        if (CreateDevice(record, pixels.data(), false))
            HalveForResolutionMode(*record);
    }
}
