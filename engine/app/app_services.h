#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/vectors.h"
#include "engine/render/rect.h"

// The engine services the application makes and deletes, in the order of
// their creation.
enum class ServiceId
{
    PlayerProfiles,
    FileSystem,
    GameSettings,
    StringTable,
    ValueTable,
    Renderer,
    TextureManager,
    ShaderRegistry,
    EffectManager,
    SpriteRegistry,
    FontManager,
    Audio,
};

// The two pictures the application draws itself.
enum class AppSprite
{
    Cursor,
    LoadingSign,
};

// What the application asks of the engine services and the platform layer.
// The game's own implementation forwards to the service objects (each only
// when it exists); tests put a recording fake in its place.
class AppServices
{
public:
    virtual ~AppServices() = default;

    // Life cycle of one service: create runs its maker (which makes it only
    // when its global pointer is null), delete deletes it when it exists.
    virtual void CreateService(ServiceId id) = 0;
    virtual void DeleteService(ServiceId id) = 0;
    virtual void MountContentFolders() = 0;

    // Start and shared content.
    virtual bool InitRenderer() = 0;
    // Every texture atlas.
    virtual void LoadAtlases() = 0;
    // Every particle-effect file.
    virtual void InitEffects() = 0;
    // The font colours and the fonts; false when that failed.
    virtual bool LoadFonts() = 0;
    virtual void LoadStringTable(const char* name) = 0;
    virtual void LoadValueTable(const char* name) = 0;
    // The game's own tables; false when one of them failed.
    virtual bool LoadGameTables() = 0;
    // A string-table text; empty when the entry is missing.
    virtual std::u16string GetText(const char* name) = 0;
    virtual float GetFloatValue(const char* name, float fallback) = 0;
    // A value-table entry's text; the fallback when the entry is missing.
    virtual std::string GetStringValue(const char* name, const char* fallback) = 0;
    virtual void SetWindowTitle(std::u16string_view title) = 0;
    // The picture's size in virtual units; false when it does not exist.
    virtual bool GetSpriteSize(AppSprite sprite, float& width, float& height) = 0;

    // Platform.
    virtual bool IsKeyDown(int key) = 0;
    virtual Vec2 GetCursorGamePosition() = 0;
    virtual uint32_t GetSettingsFlags() = 0;
    virtual void SetSettingsFlags(uint32_t flags) = 0;

    // Sound.
    virtual void AudioTick() = 0;
    virtual void AudioSuspend() = 0;
    virtual void AudioResume() = 0;

    // Drawing.
    virtual void BeginScene() = 0;
    virtual void Clear(uint32_t colour) = 0;
    virtual void DrawScreenFrame() = 0;
    virtual void EndScene() = 0;
    virtual void Present() = 0;
    virtual void SetFullScreen(bool on) = 0;
    virtual void ReleaseRenderDevice() = 0;
    virtual float GetVirtualWidth() = 0;
    virtual float GetVirtualHeight() = 0;
    virtual float GetHalfWidth() = 0;
    virtual float GetHalfUsableHeight() = 0;
    // The fade overlay: an untextured quad in top-left units.
    virtual void DrawFadeQuad(const Rect& rect, uint32_t colour) = 0;
    // rect in virtual units (DrawQuad) or top-left units (DrawQuadFromTopLeft).
    virtual void DrawSprite(AppSprite sprite, const Rect& rect, bool fromTopLeft) = 0;
    virtual void DrawFrameRateText(float frameRate) = 0;
};
