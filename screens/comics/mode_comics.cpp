/*
 * Drives a comic from one clock. Play picks the comic and its successor, Enter reads the
 * description and builds the controls, and Update advances the clock, finds the phase, slides the
 * pictures and fires the events just passed. Subtitles and voice-overs are numbered by counters
 * that start over in Enter, so the order of events decides which text or sound comes next. The end
 * of the last phase and a skip both use GoTo, and OnFadeDone makes the switch.
 */
#include "screens/comics/mode_comics.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/gui/gui_one_shot_changers.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_value_changers.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"

ModeComics g_modeComics;

namespace {

constexpr int kOriginControl = 10;
constexpr int kTextControl = 3;
constexpr int kDurationMode = 1;
constexpr float kClockUnitsPerMs = 0.01f;
constexpr float kLayerFadeSeconds = 1.0f;
constexpr float kSubtitleFadeSeconds = 0.25f;
constexpr float kDefaultSubtitleSize = 32.0f;

std::string Key(const char* format, int comic, int counter = 0)
{
    char key[48];
    std::snprintf(key, sizeof key, format, comic, counter);
    return key;
}

std::u16string Text(const std::string& key)
{
    return g_stringTable ? g_stringTable->GetByAsciiKey(key) : std::u16string();
}

float AlphaOf(const GUIControl& control)
{
    return static_cast<float>(control.GetColour() >> 24) / 255.0f;
}

std::unique_ptr<AlphaChanger> AlphaChange(float seconds, float from, float to)
{
    auto change = std::make_unique<AlphaChanger>(kDurationMode, seconds);
    change->SetRange(from, to);
    return change;
}

} // namespace

void ModeComics::Play(int comic, Mode* after)
{
    m_comic = comic;
    // The fallback is read now, so SetScreens must come before Play. With neither screen set, the
    // comic stops at its end and stays.
    m_nextMode = after ? after : m_screens.map;
}

bool ModeComics::Load()
{
    Mode::Load();
    return true;
}

void ModeComics::Enter()
{
    Mode::Enter();
    if (g_audio)
        g_audio->PlayMusic("comics_theme");
    // A voice-over left running at the end of the last comic goes now.
    StopVoice();
    m_clock = 0.0f;
    m_phaseSpeed = 1.0f;
    m_subtitles = 0;
    m_voices = 0;
    m_controls.LoadLayout("comics", true);
    Vec2 origin;
    if (const GUIControl* corner = m_controls.FindById(kOriginControl))
        origin = {corner->GetRect().x1, corner->GetRect().y1};
    m_desc = ReadComicDesc(m_comic);
    MakePictures(origin);
    m_controls.LoadLayout("comics_ovr", false);
    if (GUIControl* text = m_controls.FindById(kTextControl))
        text->SetText(Text(Key("comics_name_%02d", m_comic)));
}

// Picture y counts down from the origin while screen y counts up. With the origin at y 300, a
// picture at y 500 and a sprite 200 high, the top lands at 300 - 500 + 200 = 0 and the lower edge
// at -200.
void ModeComics::MakePictures(Vec2 origin)
{
    for (ComicLayer& layer : m_desc.layers) {
        for (ComicPicture& picture : layer.pictures) {
            Sprite* sprite = g_spriteRegistry ? g_spriteRegistry->Get(picture.sprite) : nullptr;
            if (!sprite)
                continue;
            // The sprite's lower-left corner at the picture's place.
            picture.control = AddControl(std::make_unique<GUIPic>(
                0, origin.x + picture.pos.x, origin.y - picture.pos.y + sprite->m_height, 0.0f,
                0.0f, sprite));
            picture.control->SetColour(static_cast<uint32_t>(picture.alpha) << 24 | 0x00FFFFFFu);
        }
    }
}

void ModeComics::Leave()
{
    if (g_textureManager)
        g_textureManager->UnloadFlagged();
}

void ModeComics::Update()
{
    Mode::Update();
    // The clock stands still during a fade, so no part of the comic runs while the screen fades
    // in, and the end is not handled again while it fades out.
    if (g_application->GetFadeKind() != kFadeNone)
        return;
    const float delta = g_application->GetFrameTime() * kClockUnitsPerMs;
    const float previousClock = m_clock;
    m_clock += delta;

    float end = 0.0f;
    // Finds the first phase whose end lies after the clock. With durations 100 and 50, clock 99 is
    // in the first, 100 in the second, and 150 is past both.
    const auto current =
        std::find_if(m_desc.phases.begin(), m_desc.phases.end(), [&](const ComicPhase& phase) {
            end += phase.duration;
            return end > m_clock;
        });
    if (current != m_desc.phases.end()) {
        m_phaseSpeed = current->speed;
    } else {
        m_phaseSpeed = 0.0f;
        if (m_nextMode)
            GoTo(m_nextMode);
    }

    for (ComicLayer& layer : m_desc.layers)
        for (ComicPicture& picture : layer.pictures)
            if (picture.control)
                picture.control->Move({-(layer.speed * m_phaseSpeed * delta), 0.0f});
    FirePassedEvents(previousClock);
}

void ModeComics::FirePassedEvents(float previousClock)
{
    for (const ComicEvent& event : m_desc.events) {
        // The start is excluded and the end included, so an event on the border of two frames
        // fires once; a long frame fires all it passed, in file order.
        if (!(previousClock < event.time && m_clock >= event.time))
            continue;
        if (ComicLayer* layer = FindLayer(event.layer))
            Fire(event, *layer);
    }
}

ComicLayer* ModeComics::FindLayer(int id)
{
    const auto found = std::find_if(m_desc.layers.begin(), m_desc.layers.end(),
                                    [id](const ComicLayer& layer) { return layer.id == id; });
    return found == m_desc.layers.end() ? nullptr : &*found;
}

void ModeComics::Fire(const ComicEvent& event, ComicLayer& layer)
{
    switch (event.type) {
    case kComicFadeLayer: FadeLayer(layer, std::clamp(event.speed, 0.0f, 1.0f)); break;
    // Unlike a fade's target, this speed is still a percentage: 150 becomes 1.5.
    case kComicLayerSpeed: layer.speed = event.speed * 0.01f; break;
    case kComicSubtitle: NextSubtitle(); break;
    case kComicVoice: NextVoice(); break;
    default: break;
    }
}

void ModeComics::FadeLayer(ComicLayer& layer, float alpha)
{
    for (ComicPicture& picture : layer.pictures) {
        if (!picture.control)
            continue;
        // A fade still running is dropped, and the new one starts from the alpha reached so far.
        picture.control->ClearChangers();
        picture.control->AddChanger(
            AlphaChange(kLayerFadeSeconds, AlphaOf(*picture.control), alpha));
    }
}

void ModeComics::NextSubtitle()
{
    // Counted even without the text control, so the number stays in step with the events.
    ++m_subtitles;
    GUIControl* text = m_controls.FindById(kTextControl);
    if (!text)
        return;
    const float size = g_valueTable
                           ? g_valueTable->GetFloat("fs_comics_subtitle", kDefaultSubtitleSize)
                           : kDefaultSubtitleSize;
    // Four changers queue up: fade out, set the size, swap the words, fade in. The first three are
    // blocking, so size and words change while the text is transparent; the whole takes about 0.5
    // seconds.
    auto out = AlphaChange(kSubtitleFadeSeconds, 1.0f, 0.0f);
    out->SetBlocking(true);
    text->AddChanger(std::move(out));
    auto resize = std::make_unique<FontSizeChanger>(kDurationMode, 0.0f);
    resize->SetRange(text->GetFontSize(), size);
    resize->SetBlocking(true);
    text->AddChanger(std::move(resize));
    auto words =
        std::make_unique<TextChanger>(Text(Key("comics_subtitle_%02d_%d", m_comic, m_subtitles)));
    words->SetBlocking(true);
    text->AddChanger(std::move(words));
    text->AddChanger(AlphaChange(kSubtitleFadeSeconds, 0.0f, 1.0f));
}

void ModeComics::NextVoice()
{
    // Must come first: it unloads by the old name, which is overwritten below.
    StopVoice();
    ++m_voices;
    if (!g_audio)
        return;
    m_voiceName = Key("comics_%02d_%d", m_comic, m_voices);
    g_audio->LoadSound(m_voiceName + ".ogg");
    m_voice = g_audio->PlaySound(m_voiceName);
}

void ModeComics::StopVoice()
{
    // The name, not the handle, tells whether a sound is loaded, so a repeated call does nothing.
    if (m_voiceName.empty())
        return;
    if (g_audio) {
        g_audio->StopSound(m_voice);
        g_audio->UnloadSound(m_voiceName);
    }
    m_voice = 0;
    m_voiceName.clear();
}

void ModeComics::OnCommand(int commandId)
{
    if (commandId != kComicsSkip)
        return;
    StopVoice();
    if (g_audio)
        g_audio->PlaySound("button_click");
    if (m_nextMode)
        GoTo(m_nextMode);
}

int ModeComics::OnInput(int type, int parameter, Vec2 cursor)
{
    // Controls get the event first; Escape counts as skip only when none of them answered.
    const int id = m_controls.Dispatch(type, parameter, cursor);
    if (id != 0)
        OnCommand(id);
    else if (type == kEventKeyDown && parameter == kKeyEscape)
        OnCommand(kComicsSkip);
    return id;
}

bool ModeComics::OnAppActivate(bool wasActive)
{
    if (g_audio && m_voice != 0) {
        // When wasActive is true the program is being deactivated, so the voice pauses; otherwise
        // it resumes.
        if (wasActive)
            g_audio->PauseSound(m_voice);
        else
            g_audio->ResumeSound(m_voice);
    }
    return false;
}

void ModeComics::OnFadeDone(int kind)
{
    if (kind == kFadeOut)
        g_application->SetMode(m_nextMode, true);
}
