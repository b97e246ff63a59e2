/*
 * Runs the bonus buttons: they are built once, placed along the meter for each level, enabled as
 * the meter fills and paid for from it. m_bonusEnabled carries the last state of each button from
 * UpdateBonusButtons to BuyBonus. A timer bar's visibility is the mark that its bonus is running,
 * so UseBonus, AdvanceBonusTimers and IsBonusRunning all depend on it. The driver carries out the
 * bonus itself, its end and the achievements.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/gui/gui_button.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_rect.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/level_driver.h"
#include "screens/level/level_hud.h"
#include "world/level/level.h"
#include "world/tables/bonus_info.h"
#include "world/tables/profile_progress.h"

namespace {

constexpr int kStoppedClock = 5;
constexpr int kAchievementRerun = 7;
constexpr int kAchievementTwoAtOnce = 12;
constexpr int kAchievementThreeClocks = 16;

// The number is a bit position: 12 tests 1 << 12, or 4096. Without a profile nothing counts as
// earned.
bool Earned(int achievement)
{
    const ProfileProgress* progress = CurrentProgress();
    return progress && (progress->achievements & (1u << achievement)) != 0;
}

float Width(const Rect& rect)
{
    return std::fabs(rect.x2 - rect.x1);
}

// Absolute, because the controls are created with negative heights and either y may be the larger.
float Height(const Rect& rect)
{
    return std::fabs(rect.y1 - rect.y2);
}

} // namespace

void LevelHud::BuildBonusButtons()
{
    const bool wide = g_renderer && g_renderer->GetAspectMode() != kAspect4x3;
    Sprite* sprite = hud::SpriteNamed(wide ? "btn_bonus" : "btn_bonus_v");
    const char letter = wide ? 'w' : 's';
    const std::string widthKey = std::string("if_gm_bonus_btn_w_") + letter;
    const std::string heightKey = std::string("if_gm_bonus_btn_h_") + letter;
    // Without a table value the button takes half the sheet in each direction, the size of one of
    // its four grid frames.
    const float w = hud::Value(widthKey, sprite ? sprite->m_width / 2.0f : 0.0f);
    const float h = hud::Value(heightKey, sprite ? sprite->m_height / 2.0f : 0.0f);
    const float overlayW = hud::Value("if_gm_bonus_ovr_w", 0.0f);
    const float overlayH = hud::Value("if_gm_bonus_ovr_h", 0.0f);
    Sprite* bar = hud::SpriteNamed("progress");
    const float barW = hud::Value("if_gm_progress_w", bar ? bar->m_width : 0.0f);
    const float barH = hud::Value("if_gm_progress_h", bar ? -bar->m_height / 2.0f : 0.0f);
    for (int i = 0; i < hud::kBonuses; ++i) {
        auto button =
            std::make_unique<GUIButton>(hud::kBonusButtons + i, 0.0f, 0.0f, w, -h, sprite);
        button->SetFrameLayout(GUIButton::kFramesGrid);
        button->SetFrames(4);
        const BonusInfo* info = GetBonusInfo(i);
        if (info && !info->pic.empty())
            button->SetOverlaySprite(hud::SpriteNamed(info->pic));
        if (overlayW != 0.0f && overlayH != 0.0f)
            button->SetOverlaySize(overlayW, overlayH);
        button->SetOffset(wide ? Vec2{-4.0f, 0.0f} : Vec2{-5.0f, 5.0f});
        button->SetVisible(false);
        m_bonusButtons[i] = m_main.Add(std::move(button));
    }
    for (GUIProgressBar*& timer : m_bonusTimers) {
        timer = m_main.Add(
            std::make_unique<GUIProgressBar>(0, 0.0f, 0.0f, barW, barH, bar, false, true));
        // Gives the hidden bar a valid range; UseBonus sets the real duration.
        timer->Start(10000, -1);
        timer->SetVisible(false);
    }
}

void LevelHud::PlaceBonusButtons(bool wideScreen)
{
    // Forgetting the old states lets UpdateBonusButtons announce each bonus again in the new
    // level.
    m_bonusEnabled.fill(false);
    bool any = false;
    const bool placed = m_level.mode == Level::kModeNormal && m_meter;
    for (int i = 0; i < hud::kBonuses; ++i) {
        GUIButton* button = m_bonusButtons[i];
        if (!button)
            continue;
        const int cost = m_level.bonusCost[i];
        // The product is 0 when either number is 0, which hides the button and also keeps
        // bonusSpeed from being a zero divisor below.
        const bool shown = placed && cost * m_level.bonusSpeed > 0;
        button->SetVisible(shown);
        if (!shown)
            continue;
        any = true;
        const Rect meter = m_meter->GetRect();
        const Vec2 centre = RectCentre(meter);
        const Rect& rect = button->GetRect();
        const float bw = Width(rect);
        const float bh = Height(rect);
        // The cost's share of the full meter: 30 of 120 gives 0.25, so the button sits where the
        // meter will stand when it can be paid.
        const float f = static_cast<float>(cost) / static_cast<float>(m_level.bonusSpeed);
        // In wide screen the meter is vertical, otherwise horizontal. For a meter 200 high centred
        // at y 300, a button 40 high and a share of 0.25, the corner is at 300 - 120 + 50 = 230,
        // half a button before the mark at 250.
        const Vec2 corner =
            wideScreen ? Vec2{centre.x + 6.0f - bw,
                              centre.y - (Height(meter) + bh) / 2.0f + f * Height(meter)}
                       : Vec2{centre.x - (Width(meter) + bw) / 2.0f + f * Width(meter) + 4.0f,
                              centre.y - 8.0f};
        button->SetRectXYWH(corner.x, corner.y, bw, -bh);
        if (GUIProgressBar* timer = m_bonusTimers[i]) {
            // Read after the button was moved, since the timer bar is placed relative to its new
            // centre.
            const Vec2 at = button->GetCentre();
            timer->SetRect(RectSetCentre(timer->GetRect(), Vec2{at.x - 4.0f, at.y + 0.4f * bh}));
        }
    }
    for (int id : {hud::kMeterFrame, hud::kMeter})
        if (GUIControl* control = m_main.FindById(id))
            control->SetVisible(any);
}

void LevelHud::UpdateBonusButtons()
{
    // Costs are whole seconds and the meter counts milliseconds, so 29999 does not yet pay for a
    // cost of 30.
    const int seconds = (m_meter ? static_cast<int>(m_meter->GetValue()) : 0) / 1000;
    for (int i = 0; i < hud::kBonuses; ++i) {
        GUIButton* button = m_bonusButtons[i];
        if (!button || !button->IsVisible())
            continue;
        const bool enabled = seconds >= m_level.bonusCost[i];
        button->SetOverlayAlpha(enabled ? 255 : 127);
        // Only the change from disabled to enabled is announced; otherwise the sound would start
        // again every frame.
        if (enabled && !m_bonusEnabled[i]) {
            m_driver->PlayScreenEffect("bonus_avail", button->GetCentre());
            hud::PlaySound("bonus_avail");
        }
        m_bonusEnabled[i] = enabled;
    }
}

void LevelHud::BuyBonus(int index)
{
    if (index < 0 || index >= hud::kBonuses || !m_bonusButtons[index])
        return;
    // A button the meter cannot pay for yet gives nothing.
    if (!m_bonusEnabled[index])
        return;
    UseBonus(index);
    m_driver->PlayScreenEffect("bonus_on", m_bonusButtons[index]->GetCentre());
    // The price is taken off as negative time. AdvanceMeter then refreshes the flags, so a second
    // click is refused if the rest no longer covers the cost.
    AdvanceMeter(-static_cast<float>(m_level.bonusCost[index]) * 1000.0f);
}

bool LevelHud::IsBonusRunning(int index) const
{
    return index >= 0 && index < hud::kBonuses && m_bonusTimers[index] &&
           m_bonusTimers[index]->IsVisible();
}

void LevelHud::UseBonus(int index)
{
    if (index < 0 || index >= hud::kBonuses)
        return;
    ++m_level.bonusUsed;
    const BonusInfo* info = GetBonusInfo(index);
    const int seconds = info ? info->time : 0;
    // A bonus without a duration, or without table data, takes effect at once and needs no timer
    // or EndBonus.
    if (seconds == 0) {
        m_driver->ActivateBonus(index);
        return;
    }
    GUIProgressBar* timer = m_bonusTimers[index];
    // Must be read before the bar is shown below, or each first use would look like a repeat.
    const bool running = timer && timer->IsVisible();
    if (timer)
        timer->Start(seconds * 1000, -1);
    // A repeat refills the time without activating the bonus twice. The bar may already be fading
    // out, so its animators are dropped and its alpha is made full again.
    if (running) {
        timer->SetColour(timer->GetColour() | 0xFF000000u);
        timer->ClearChangers();
        m_driver->AwardAchievement(kAchievementRerun);
    } else {
        m_driver->ActivateBonus(index);
        if (timer) {
            timer->SetVisible(true);
            hud::AddFade(*timer, 0.5f, 0.0f, 1.0f);
        }
        // Counted after this timer was shown, so it includes the new bonus and more than 1 means
        // two at once.
        const auto visible =
            std::count_if(m_bonusTimers.begin(), m_bonusTimers.end(),
                          [](const GUIProgressBar* bar) { return bar && bar->IsVisible(); });
        if (!Earned(kAchievementTwoAtOnce) && visible > 1)
            m_driver->AwardAchievement(kAchievementTwoAtOnce);
        m_driver->CheckBonusAchievements();
    }
    // The counter rises only for the clock bonus, repeats included, because the index is tested
    // first.
    if (index == kStoppedClock && ++m_level.clocksStopped >= 3 && !Earned(kAchievementThreeClocks))
        m_driver->AwardAchievement(kAchievementThreeClocks);
}

void LevelHud::AdvanceBonusTimers(float frameTime)
{
    for (int i = 0; i < hud::kBonuses; ++i) {
        GUIProgressBar* timer = m_bonusTimers[i];
        if (!timer || !timer->IsVisible())
            continue;
        timer->Advance(frameTime);
        // Hidden before the driver is told, so IsBonusRunning is already false during EndBonus.
        if (timer->IsDone()) {
            timer->SetVisible(false);
            timer->ClearChangers();
            m_driver->EndBonus(i);
        } else if (timer->GetRemaining() <= 500.0f && timer->GetChangerCount() == 0 &&
                   (timer->GetColour() >> 24) != 0) {
            // The 0.5 s fade fits the last 500 ms. It starts once: while it runs the bar has an
            // animator, and afterwards its alpha is 0, so the condition stays false.
            hud::AddFade(*timer, 0.5f, 1.0f, 0.0f);
            hud::PlaySound("bonus_end");
            if (m_bonusButtons[i])
                m_driver->PlayScreenEffect("bonus_off", m_bonusButtons[i]->GetCentre());
        }
    }
}
