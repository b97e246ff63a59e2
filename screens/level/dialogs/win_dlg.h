#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/gui/gui_dialog.h"
#include "engine/math/vectors.h"

class GUIText;

// The result dialog of a won level ("win_dlg"): up to three medal stars,
// two texts that appear one after the other and a value that counts up.
// The level stays visible behind it. Buttons: 100 again, 101 next, 102 map.
class WinDlg final : public GUIDialog
{
public:
    static constexpr int kValueText = 1101;
    static constexpr int kTextA = 1102;
    static constexpr int kTextB = 1103;
    static constexpr int kFirstStar = 1104;
    static constexpr int kStars = 3;
    static constexpr int kFirstDecoration = 1110;
    static constexpr int kDecorations = 6;
    static constexpr float kCountUpMs = 2000.0f;

    // Plays a screen effect at a point of the screen.
    using EffectPlayer = std::function<void(std::string_view name, Vec2 point)>;

    explicit WinDlg(EffectPlayer effects);

    // Medal code 0-3: the stars' sprites ("star_bronze", "star_silver",
    // "star_gold") and that many stars shown.
    void SetMedal(int medal);
    // The texts, the value's prefix and the value to count up to; a lost
    // level hides the value and has no stars effect.
    void Fill(const std::u16string& textA, const std::u16string& textB,
              const std::u16string& prefix, int value, bool lost);
    // The appearance: stars and decorations grow, the texts fade in after
    // 0.15 s and 0.3 s, the value starts at 0.
    using GUIDialog::Show;
    void Show();
    // Counts the value up over 2 s and sparkles text B once text A is in.
    void Update(float frameTime) override;

    int GetTargetValue() const { return m_target; }
    float GetShownValue() const { return m_shown; }

private:
    void ShowValue(int value);
    void PlayEffectAt(std::string_view name, const GUIControl* control, float up);

    EffectPlayer m_effects;
    GUIText* m_textA = nullptr;
    GUIText* m_textB = nullptr;
    GUIText* m_value = nullptr;
    std::u16string m_prefix;
    std::u16string m_valueText; // reused for each shown value
    int m_target = 0;
    float m_shown = 0.0f;
    int m_shownWhole = -1;
    bool m_lost = false;
    bool m_textAAppearing = false;
};
