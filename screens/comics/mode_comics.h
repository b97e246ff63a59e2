#pragma once

#include <string>

#include "engine/app/mode.h"
#include "engine/audio/sound_slots.h"
#include "screens/comics/comic_desc.h"

// Commands of the comic screen.
constexpr int kComicsSkip = 2;

// The screens a comic may lead to. Each is wired when its screen exists.
struct ComicsScreens
{
    // Where a comic goes when its starter names no next screen.
    Mode* map = nullptr;
};

// Plays one story comic: layers of pictures slide left at their own speed
// times the current phase's, while timed events fade layers, change their
// speed, show numbered subtitles on control 3 of "comics_ovr" and play
// numbered voice-overs. After the last phase, or on skip (button 2 or
// Escape), it goes on to the next screen. The clock counts milliseconds /
// 100; at 100 % a picture slides 10 units a second.
class ModeComics : public Mode
{
public:
    ModeComics() = default;

    bool Load() override;
    void Update() override;
    void OnFadeDone(int kind) override;
    void Enter() override;
    void Leave() override;
    void OnCommand(int commandId) override;
    bool OnAppActivate(bool wasActive) override;
    int OnInput(int type, int parameter, Vec2 cursor) override;

    void SetScreens(const ComicsScreens& screens) { m_screens = screens; }
    // The comic to play at the next Enter and the screen after it; null
    // goes on to the map.
    void Play(int comic, Mode* after);

    int GetComic() const { return m_comic; }
    float GetClock() const { return m_clock; }
    float GetPhaseSpeed() const { return m_phaseSpeed; }
    const ComicDesc& GetDesc() const { return m_desc; }
    SoundHandle GetVoice() const { return m_voice; }

private:
    void FirePassedEvents(float previousClock);
    void Fire(const ComicEvent& event, ComicLayer& layer);
    void FadeLayer(ComicLayer& layer, float alpha);
    void NextSubtitle();
    void NextVoice();
    void StopVoice();
    ComicLayer* FindLayer(int id);
    void MakePictures(Vec2 origin);

    ComicsScreens m_screens;
    int m_comic = 1;
    float m_clock = 0.0f;
    float m_phaseSpeed = 1.0f;
    int m_subtitles = 0;
    int m_voices = 0;
    SoundHandle m_voice = 0;
    // The loaded voice-over, kept until the next one or the next Enter
    // when the comic ends with it still playing.
    std::string m_voiceName;
    ComicDesc m_desc;
};

// The comic screen of the program.
extern ModeComics g_modeComics;
