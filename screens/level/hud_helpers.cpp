/*
 * Gives the level screen null-tolerant access to the global tables, sprites and audio, and builds
 * the animators that the HUD puts on its controls. A lookup without its global falls back to a
 * default, an empty text or null, and a sound is dropped. The fade functions hand a new changer to
 * the control, which owns it from then on.
 */
#include "screens/level/hud_helpers.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/gui/gui_control.h"
#include "engine/gui/gui_one_shot_changers.h"
#include "engine/gui/gui_value_changers.h"
#include "engine/math/random.h"
#include "engine/render/sprite_registry.h"
#include "engine/text/format.h"

namespace hud {

float Value(std::string_view name, float fallback)
{
    return g_valueTable ? g_valueTable->GetFloat(name, fallback) : fallback;
}

const std::u16string& Text(std::string_view key)
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::u16string empty;
    return g_stringTable ? g_stringTable->GetByAsciiKey(key) : empty;
}

Sprite* SpriteNamed(std::string_view name)
{
    return g_spriteRegistry ? g_spriteRegistry->Get(name) : nullptr;
}

void PlaySound(std::string_view name)
{
    if (g_audio)
        g_audio->PlaySound(name);
}

void PlayRandomSound(const char* format, int n)
{
    if (n <= 0)
        return;
    std::string name;
    PlaySound(FormatString(name, format, Random() % n + 1));
}

void AddFade(GUIControl& control, float seconds, float from, float to, bool blocking, Easing easing)
{
    auto fade = std::make_unique<AlphaChanger>(kDurationMode, seconds);
    fade->SetRange(from, to);
    fade->SetEasing(easing);
    fade->SetBlocking(blocking);
    control.AddChanger(std::move(fade));
}

void FadeOutAndHide(GUIControl& control, float seconds)
{
    // The top byte is the alpha: 0x80 gives 128 / 255, about 0.5, so a half-faded control goes on
    // from there without a jump. Blocking keeps the hiding step waiting until the fade ends.
    AddFade(control, seconds, static_cast<float>(control.GetColour() >> 24) / 255.0f, 0.0f, true);
    control.AddChanger(std::make_unique<VisibleChanger>());
}

void AddColourFade(GUIControl& control, float seconds, uint32_t from, uint32_t to)
{
    auto fade = std::make_unique<ColorChanger>(kDurationMode, seconds);
    fade->SetColors(from, to);
    fade->SetEasing(EaseIdentity);
    control.AddChanger(std::move(fade));
}

} // namespace hud
