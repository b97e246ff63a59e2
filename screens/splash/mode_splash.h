#pragma once

#include <cstdint>
#include <deque>

#include "engine/app/mode.h"
#include "screens/splash/mode_splash_preload.h"

struct Sprite;
struct Texture;

// The first screen: shows the splash pictures ("splash9" down to "splash0",
// those that exist) one after another with fades, has the application load
// its content on the second frame, and while the last picture shows
// preloads every sound effect and the entries of "precache.txt" under a
// turning circle, with the title music playing. Then it goes to the title
// menu; without one, the program ends.
class ModeSplash : public Mode
{
public:
    // titleMenu: the screen that follows; null ends the program there.
    explicit ModeSplash(PreloadTarget& target = EnginePreloadTarget(), Mode* titleMenu = nullptr);

    void Enter() override;
    void Update() override;
    void Draw() override;
    void OnFadeDone(int kind) override;
    void Leave() override;

    // Builds the preload list (sound effects, then "precache.txt") and
    // starts preloading and the music.
    void LoadPrecacheList();

    size_t GetPictureCount() const { return m_pictures.size(); }
    // The picture on screen; null before the first and after the last.
    const Texture* GetShownPicture() const;
    const SplashPreloader& GetPreloader() const { return m_preloader; }

private:
    void DrawCircle();

    std::deque<Texture*> m_pictures;
    size_t m_shown = 0;
    float m_timer = 0.0f;
    uint32_t m_firstFrameTime = 0;
    int m_frame = 0;
    Sprite* m_circle = nullptr;
    float m_circleWidth = 0.0f;
    float m_circleHeight = 0.0f;
    float m_circleAngle = 0.0f;
    SplashPreloader m_preloader;
    Mode* m_titleMenu;
};

// The splash screen of the program.
extern ModeSplash g_modeSplash;
