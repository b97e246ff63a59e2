#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/platform/input_event.h"

class AppServices;
class Clock;
class Mode;

// Fade kinds of Application::StartFade; any other value behaves as FadeOut.
constexpr int kFadeNone = 0;
constexpr int kFadeIn = 1;
constexpr int kFadeOut = 2;

// Default typed words: the cheat word and the frame-rate word.
inline constexpr const char* kDefaultCheatWord = "plomvi";
inline constexpr const char* kDefaultFrameRateWord = "kwz";

// Runs the program between start-up and teardown: makes the engine services,
// runs the main loop one frame at a time, switches screens with a black fade
// and routes input to the current screen.
class Application
{
public:
    Application(AppServices& services, Clock& clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool Init();
    bool Start();
    bool LoadContent();
    // One turn of the main loop; false ends the program.
    bool Frame();
    void SetMode(Mode* mode, bool showLoadingSign);
    void StartFade(int kind);
    void OnInput(int type, int parameter);
    void OnActivate(bool active);
    void Shutdown();
    void ResetFrameTimer();
    bool TypedWordMatches(const char* word) const;

    // Words typed to toggle cheat mode and the frame-rate display;
    // LoadContent sets them from the value-table entries "cheat_word" and
    // "frame_rate_word".
    void SetTypedWords(const std::string& cheatWord, const std::string& frameRateWord);

    // Frame values.
    float GetFrameTime() const { return m_frameTime; }
    Vec2 GetMousePosition() const { return m_mousePosition; }
    uint32_t GetLastTime() const { return m_lastTime; }
    float GetFrameRate() const { return m_frameRate; }
    float GetTimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    // Screens and fades.
    Mode* GetCurrentMode() const { return m_currentMode; }
    Mode* GetPendingMode() const { return m_pendingMode; }
    int GetFadeKind() const { return m_fadeKind; }
    float GetFadeAlpha() const { return m_fadeAlpha; }

    // Flags; active, quit and deactivating are read from other threads.
    bool IsActive() const { return m_active.load(); }
    bool IsQuit() const { return m_quit.load(); }
    void SetQuit() { m_quit.store(true); }
    bool IsDeactivating() const { return m_deactivating.load(); }
    bool IsCheatMode() const { return m_cheatMode; }
    bool IsFrameRateShown() const { return m_frameRateShown; }
    void SetFrameRateShown(bool on) { m_frameRateShown = on; }
    bool IsCursorVisible() const { return m_cursorVisible; }
    void SetCursorVisible(bool visible) { m_cursorVisible = visible; }

private:
    void UpdateFrameTimer();
    void DrawFade();
    void DrawCursor();
    void DrawLoadingSign();
    void StoreTypedCharacter(int character);

    AppServices& m_services;
    Clock& m_clock;

    std::atomic<bool> m_active{true};
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_deactivating{false};
    Mode* m_currentMode = nullptr;
    Mode* m_pendingMode = nullptr;
    Vec2 m_mousePosition;
    float m_timeScale = 1.0f;
    float m_frameTime = 0.0f;
    uint32_t m_lastTime = 0;
    float m_frameRate = 0.0f;
    uint32_t m_framesCounted = 0;
    uint32_t m_millisecondsCounted = 0;
    bool m_frameRateShown = false;
    float m_fadeAlpha = 0.0f;
    int m_fadeKind = kFadeNone;
    bool m_fadeDone = false;
    bool m_showLoadingSign = false;
    bool m_cheatMode = false;
    bool m_cursorVisible = true;
    bool m_hasCursor = false;
    bool m_hasLoadingSign = false;
    float m_cursorWidth = 0.0f;
    float m_cursorHeight = 0.0f;
    float m_loadingSignWidth = 0.0f;
    float m_loadingSignHeight = 0.0f;
    std::vector<Mode*> m_modesUsed;
    // The last typed characters, lower-cased, newest first.
    char m_typed[8] = {};
    std::string m_cheatWord = kDefaultCheatWord;
    std::string m_frameRateWord = kDefaultFrameRateWord;
};

extern Application* g_application;
