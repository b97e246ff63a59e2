/*
 * Stands in for the application's clock and services, so that a test can check which calls are
 * made and in what order without a window, a device or sound. Many calls add a short text to
 * `log`; answers come from public fields that the test sets beforehand. Some arguments, such as
 * the window title and the drawn rectangles, are kept in fields that hold the last call's values.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/app/app_services.h"
#include "engine/app/clock.h"
#include "engine/files/settings.h"

// A clock the test moves by hand; sleeps are recorded, not slept.
class FakeClock final : public Clock
{
public:
    uint32_t GetTime() override { return now; }
    // Does not advance `now`, so a loop that sleeps until a certain time ends only if something
    // else moves the clock.
    void Sleep(uint32_t milliseconds) override { sleeps.push_back(milliseconds); }

    uint32_t now = 0;
    std::vector<uint32_t> sleeps;
};

// Records the calls that tell a frame apart; answers from its fields.
class FakeAppServices final : public AppServices
{
public:
    // Creation and deletion use the same short name, so their orders can be compared: "create
    // renderer" pairs with "delete renderer".
    void CreateService(ServiceId id) override { log.push_back("create " + Name(id)); }
    void DeleteService(ServiceId id) override { log.push_back("delete " + Name(id)); }
    void MountContentFolders() override { log.push_back("mount"); }
    // Leaves no log entry; a test sees this call only by what its answer leads to.
    bool InitRenderer() override { return rendererStarts; }
    void LoadAtlases() override { log.push_back("atlases"); }
    void InitEffects() override { log.push_back("effects"); }
    bool LoadFonts() override
    {
        // Logged before the answer, so a load that fails shows up too.
        log.push_back("fonts");
        return fontsLoad;
    }
    void LoadStringTable(const char* name) override
    {
        log.push_back(std::string("strings ") + name);
    }
    void LoadValueTable(const char* name) override { log.push_back(std::string("values ") + name); }
    bool LoadGameTables() override
    {
        log.push_back("game tables");
        return gameTablesLoad;
    }
    // An unknown name reads as an empty text, and the lookup adds an entry for it to `texts`.
    std::u16string GetText(const char* name) override { return texts[name]; }
    float GetFloatValue(const char* name, float fallback) override
    {
        // Searched with find, so that an unknown name gives the caller's fallback and adds
        // nothing, while a stored 0 still counts as a value.
        auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    std::string GetStringValue(const char* name, const char* fallback) override
    {
        auto it = strings.find(name);
        return it == strings.end() ? fallback : it->second;
    }
    void SetWindowTitle(std::u16string_view title) override { windowTitle = title; }
    bool GetSpriteSize(AppSprite sprite, float& width, float& height) override
    {
        // The caller's width and height stay untouched in this case.
        if (!hasSprites)
            return false;
        // Four different numbers, so that swapped sides or the wrong sprite show in the resulting
        // rectangle.
        width = sprite == AppSprite::Cursor ? 10.0f : 40.0f;
        height = sprite == AppSprite::Cursor ? 12.0f : 50.0f;
        return true;
    }
    bool IsKeyDown(int key) override { return key == heldKey; }
    Vec2 GetCursorGamePosition() override { return cursor; }
    uint32_t GetSettingsFlags() override { return settingsFlags; }
    void SetSettingsFlags(uint32_t flags) override { settingsFlags = flags; }
    void AudioTick() override { log.push_back("tick"); }
    void AudioSuspend() override { log.push_back("suspend"); }
    void AudioResume() override { log.push_back("resume"); }
    // The scene calls and the screen frame leave no trace, so a comparison of the whole log need
    // not list them.
    void BeginScene() override {}
    // The colour is logged in decimal: 0xff000000 gives "clear 4278190080".
    void Clear(uint32_t colour) override { log.push_back("clear " + std::to_string(colour)); }
    void DrawScreenFrame() override {}
    void EndScene() override {}
    void Present() override { log.push_back("present"); }
    void SetFullScreen(bool on) override
    {
        log.push_back(on ? "full screen on" : "full screen off");
    }
    void ReleaseRenderDevice() override { log.push_back("release device"); }
    // The four sizes belong together: 512 and 384 are the halves of 1024 by 768, with the full
    // height usable.
    float GetVirtualWidth() override { return 1024.0f; }
    float GetVirtualHeight() override { return 768.0f; }
    float GetHalfWidth() override { return 512.0f; }
    float GetHalfUsableHeight() override { return 384.0f; }
    void DrawFadeQuad(const Rect& rect, uint32_t colour) override
    {
        // The log tells only that a fade was drawn; its rectangle and colour are read from these
        // fields.
        fadeRect = rect;
        fadeColour = colour;
        log.push_back("fade");
    }
    void DrawSprite(AppSprite sprite, const Rect& rect, bool fromTopLeft) override
    {
        spriteRect = rect;
        spriteFromTopLeft = fromTopLeft;
        log.push_back(sprite == AppSprite::Cursor ? "cursor" : "loading sign");
    }
    void DrawFrameRateText(float frameRate) override
    {
        // The fraction is cut off, not rounded: 59.9 gives "fps 59".
        log.push_back("fps " + std::to_string(int(frameRate)));
    }

    // Compares whole entries, so "clear" does not match "clear 0". For the order of calls a test
    // looks at `log` itself.
    bool Logged(const std::string& entry) const
    {
        for (const std::string& e : log)
            if (e == entry)
                return true;
        return false;
    }

    // In call order, and not emptied by the class: a test that wants one frame alone clears it
    // first.
    std::vector<std::string> log;
    bool rendererStarts = true;
    bool fontsLoad = true;
    bool gameTablesLoad = true;
    bool hasSprites = false;
    // Only one key can be held at a time; -1 serves as no key.
    int heldKey = -1;
    Vec2 cursor;
    // Both flags start set, so a test of the opposite case has to clear them.
    uint32_t settingsFlags = kSettingsFullScreen | kSettingsOwnCursor;
    std::map<std::string, std::u16string> texts;
    std::map<std::string, float> values;
    std::map<std::string, std::string> strings;
    // Lets a test tell an empty title from no call at all.
    std::u16string windowTitle = u"unset";
    Rect fadeRect;
    uint32_t fadeColour = 0;
    Rect spriteRect;
    bool spriteFromTopLeft = false;

private:
    // With no default case, compilers can warn when a new ServiceId is not named here; such a
    // value gives "?".
    static std::string Name(ServiceId id)
    {
        switch (id) {
        case ServiceId::PlayerProfiles: return "profiles";
        case ServiceId::FileSystem: return "files";
        case ServiceId::GameSettings: return "game settings";
        case ServiceId::StringTable: return "strings";
        case ServiceId::ValueTable: return "values";
        case ServiceId::Renderer: return "renderer";
        case ServiceId::TextureManager: return "textures";
        case ServiceId::ShaderRegistry: return "shaders";
        case ServiceId::EffectManager: return "effects";
        case ServiceId::SpriteRegistry: return "sprites";
        case ServiceId::FontManager: return "fonts";
        case ServiceId::Audio: return "audio";
        }
        return "?";
    }
};
