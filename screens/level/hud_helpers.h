#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gui/gui_easing.h"

class GUIControl;
struct Sprite;

// Small shared steps of the level screen: table values with defaults,
// sprites and sounds by name, and the animators the HUD adds.
namespace hud {

constexpr int kDurationMode = 1;
constexpr int kSpeedMode = 0;

float Value(std::string_view name, float fallback);
// The string-table text of the key; empty without one.
const std::u16string& Text(std::string_view key);
Sprite* SpriteNamed(std::string_view name);
void PlaySound(std::string_view name);
// The sound named by the format (one "%d") with a random number 1..n.
void PlayRandomSound(const char* format, int n);

// Alpha from..to (0-1) over seconds; blocking ones hold back the animators
// added after them.
void AddFade(GUIControl& control, float seconds, float from, float to, bool blocking = false,
             Easing easing = EaseIdentity);
// A fade to 0 from the current alpha, then hidden.
void FadeOutAndHide(GUIControl& control, float seconds);
void AddColourFade(GUIControl& control, float seconds, uint32_t from, uint32_t to);

} // namespace hud
