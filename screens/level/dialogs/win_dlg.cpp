/*
 * Presents the result of a level in stages. SetMedal and Fill store what to show, Show starts the
 * animations and the first effects, and Update counts the number up and sets off the last sparkle.
 * SetMedal must come before Show, which animates only visible stars, and so must Fill, which sets
 * the target and the lost flag. Effects go through the player given to the constructor; without
 * one they are left out.
 */
#include "screens/level/dialogs/win_dlg.h"

#include <algorithm>
#include <memory>

#include "engine/gui/gui_easing.h"
#include "engine/gui/gui_one_shot_changers.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_value_changers.h"
#include "engine/math/random.h"
#include "screens/level/hud_helpers.h"

namespace {

constexpr int kFadeInMs = 240;
constexpr float kStarSeconds[WinDlg::kStars] = {0.75f, 1.0f, 1.1f};
constexpr const char* kStarSprites[] = {"star_bronze", "star_silver", "star_gold"};
constexpr float kDecorationSeconds = 1.5f;
constexpr float kDecorationSpread = 0.5f;
constexpr float kTextASeconds = 0.15f;
constexpr float kTextBSeconds = 0.3f;
constexpr float kStarsEffectRise = 50.0f;

// Decorations that grow from their first corner; the others grow from
// (x1, y2).
bool GrowsFromFirstCorner(int id)
{
    return id == WinDlg::kFirstDecoration + 2 || id == WinDlg::kFirstDecoration + 5;
}

GUIText* TextById(GUIControlList& children, int id)
{
    GUIControl* control = children.FindById(id);
    // The kind is checked first because the cast itself checks nothing; a control of another kind
    // counts as missing.
    return control && control->GetKind() == kControlText ? static_cast<GUIText*>(control) : nullptr;
}

// Hidden, then faded in over the seconds and shown.
void AppearAfter(GUIControl& control, float seconds)
{
    control.ClearChangers();
    control.SetVisible(false);
    auto fade = std::make_unique<AlphaChanger>(hud::kDurationMode, seconds);
    fade->SetRange(0.0f, 1.0f);
    // The blocking fade holds back the VisibleChanger behind it, so its length is the wait before
    // the control shows.
    fade->SetBlocking(true);
    control.AddChanger(std::move(fade));
    control.AddChanger(std::make_unique<VisibleChanger>());
}

void AppendNumber(std::u16string& out, int value)
{
    char16_t digits[12];
    int count = 0;
    // Negated as unsigned, since the lowest int has no positive counterpart.
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // Digits come out last first and are read back from the end: 120 is stored as 0, 2, 1. The do
    // loop gives 0 its one digit.
    do {
        digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        out += u'-';
    while (count > 0)
        out += digits[--count];
}

} // namespace

WinDlg::WinDlg(EffectPlayer effects)
    : GUIDialog(0, Rect{}, "win_dlg"), m_effects(std::move(effects))
{
    m_textA = TextById(GetChildren(), kTextA);
    m_textB = TextById(GetChildren(), kTextB);
    m_value = TextById(GetChildren(), kValueText);
    if (GetShade())
        GetShade()->SetColour(0);
}

void WinDlg::SetMedal(int medal)
{
    for (int k = 0; k < kStars; ++k) {
        GUIControl* star = GetChildren().FindById(kFirstStar + k);
        if (!star)
            continue;
        // All stars take the medal's sprite: medal 2 shows two silver stars and hides the third,
        // medal 0 hides all three.
        if (medal >= 1 && medal <= kStars)
            star->SetSprite(hud::SpriteNamed(kStarSprites[medal - 1]));
        star->SetVisible(k < medal);
    }
}

void WinDlg::Fill(const std::u16string& textA, const std::u16string& textB,
                  const std::u16string& prefix, int value, bool lost)
{
    m_shown = 0.0f;
    m_target = value;
    m_lost = lost;
    m_prefix = prefix;
    if (m_value) {
        m_value->SetVisible(!lost);
        m_value->SetText(prefix);
    }
    if (m_textA)
        m_textA->SetText(textA);
    if (m_textB)
        m_textB->SetText(textB);
}

void WinDlg::ShowValue(int value)
{
    m_shownWhole = value;
    if (!m_value)
        return;
    m_valueText = m_prefix;
    AppendNumber(m_valueText, value);
    m_value->SetText(m_valueText);
}

void WinDlg::PlayEffectAt(std::string_view name, const GUIControl* control, float up)
{
    if (!control || !m_effects)
        return;
    const Vec2 centre = control->GetCentre();
    m_effects(name, {centre.x, centre.y + up});
}

void WinDlg::Show()
{
    m_shown = 0.0f;
    // A target of 0 leaves the text empty instead of showing a 0.
    if (m_target != 0)
        ShowValue(0);
    else if (m_value)
        m_value->SetText(std::u16string());
    if (!m_lost)
        PlayEffectAt("stars", m_textA, kStarsEffectRise);
    GUIDialog::Show(kFadeInMs);

    for (int k = 0; k < kStars; ++k) {
        GUIControl* star = GetChildren().FindById(kFirstStar + k);
        if (!star || !star->IsVisible())
            continue;
        auto grow = std::make_unique<ScaleChanger>(hud::kDurationMode, kStarSeconds[k]);
        grow->SetRange(0.0f, 1.0f);
        grow->SetEasing(EaseElastic);
        star->AddChanger(std::move(grow));
    }
    for (int id = kFirstDecoration; id < kFirstDecoration + kDecorations; ++id) {
        GUIControl* decoration = GetChildren().FindById(id);
        if (!decoration)
            continue;
        // The layout's rectangle is the end point, so every Show finishes in the same place.
        const Rect to = decoration->GetInitialRect();
        const Vec2 from = GrowsFromFirstCorner(id) ? Vec2{to.x1, to.y1} : Vec2{to.x1, to.y2};
        // Random lengths between 1.5 and 2 seconds keep the decorations from moving in step.
        const float seconds = kDecorationSeconds + kDecorationSpread *
                                                       static_cast<float>(Random()) /
                                                       static_cast<float>(kRandomMax);
        auto grow = std::make_unique<RectChanger>(hud::kDurationMode, seconds);
        grow->SetRects({from.x, from.y, from.x, from.y}, to);
        grow->SetEasing(EaseElastic);
        decoration->AddChanger(std::move(grow));
    }
    if (m_textA)
        AppearAfter(*m_textA, kTextASeconds);
    if (m_textB)
        AppearAfter(*m_textB, kTextBSeconds);
    m_textAAppearing = m_textA != nullptr;
    PlayEffectAt("aftermath_dlg_sparkle", m_textA, 0.0f);
}

void WinDlg::Update(float frameTime)
{
    GUIDialog::Update(frameTime);
    if (!IsVisible())
        return;
    if (m_target != 0 && m_shown < static_cast<float>(m_target)) {
        // The step is a share of the target, so large and small values both take kCountUpMs in
        // all; a tenth of that time adds 50 to a target of 500. The cap keeps a long frame from
        // overshooting.
        m_shown = std::min(m_shown + static_cast<float>(m_target) * frameTime / kCountUpMs,
                           static_cast<float>(m_target));
        if (static_cast<int>(m_shown) != m_shownWhole)
            ShowValue(static_cast<int>(m_shown));
    }
    // An empty changer list means the first text has finished appearing. The flag is set only when
    // m_textA exists, so the pointer needs no test, and clearing it makes the sparkle on m_textB
    // play at most once per Show.
    if (m_textAAppearing && m_textA->GetChangerCount() == 0) {
        m_textAAppearing = false;
        if (m_textB && m_textB->GetTextWidth() > 0.0f)
            PlayEffectAt("aftermath_dlg_sparkle", m_textB, 0.0f);
    }
}
