/*
 * Drives the clocks, counters and score of the level HUD. Build looks up the layout's controls and
 * adds its own to the two lists, which own them, so the HUD keeps plain pointers that may be null
 * for layout controls. The Start functions set the clocks from the level's saved milliseconds, and
 * AdvanceClocks then moves them each frame, reporting income and effects to the driver. Build has
 * to run before the rest, since the other methods skip controls that were not found.
 */
#include "screens/level/level_hud.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/data/string_table.h"
#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_one_shot_changers.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_rect.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_value_changers.h"
#include "engine/render/sprite.h"
#include "engine/text/format.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/level_driver.h"
#include "world/level/level.h"
#include "world/tables/game_settings.h"
#include "world/tables/profile_progress.h"

namespace {

// The flashes of the counters and income signs end on this colour, so it is also what those texts
// keep afterwards.
constexpr uint32_t kTextColour = 0xFF323232u;
constexpr uint32_t kIncomeFlash = 0xFFC0FF40u;
constexpr uint32_t kSpentFlash = 0xFFC04040u;
constexpr uint32_t kGainedFlash = 0xFF80C040u;

// Null when the id is missing or belongs to another kind of control, so a layout with an
// unexpected type is treated like one without the control.
template <class Control>
Control* Find(GUIControlList& list, int id)
{
    return dynamic_cast<Control*>(list.FindById(id));
}

void SetVisible(GUIControl* control, bool visible)
{
    if (control)
        control->SetVisible(visible);
}

int Truncated(float value)
{
    return static_cast<int>(value);
}

} // namespace

LevelHud::LevelHud(GUIControlList& main, GUIControlList& world, Level& level)
    : m_main(main), m_world(world), m_level(level), m_driver(&LevelDriver::None())
{}

// Null selects the shared base driver, so m_driver is never null and its callers need no check.
void LevelHud::SetDriver(LevelDriver* driver)
{
    m_driver = driver ? driver : &LevelDriver::None();
}

void LevelHud::Build()
{
    m_levelTime = Find<GUIProgressBar>(m_main, hud::kLevelTime);
    m_period = Find<GUIProgressBar>(m_main, hud::kPeriod);
    m_meter = Find<GUIProgressBar>(m_main, hud::kMeter);
    m_targets = Find<GUIProgressBar>(m_main, hud::kTargets);
    m_lives = Find<GUIProgressBar>(m_main, hud::kLives);
    // The notch marks a point on the level-time bar, so without the bar none is made and m_notch
    // stays null.
    if (m_levelTime) {
        m_notch = m_main.Add(std::make_unique<GUIPic>(
            hud::kNotch, 0.0f, 0.0f, hud::Value("if_gm_prg_div_w", 32.0f),
            hud::Value("if_gm_prg_div_h", 32.0f), hud::SpriteNamed("level_time_divider")));
        m_notch->SetVisible(false); // until the level clock places it
    }
    // Without settings the lost signs keep the layout's visibility.
    const bool showLost = !g_gameSettings || g_gameSettings->showResLost;
    for (int i = 0; i < 3; ++i) {
        m_counters[i] = m_main.FindById(hud::kCounters + i);
        m_incomeSigns[i] = m_main.FindById(hud::kIncome + i);
        m_lostSigns[i] = m_main.FindById(hud::kLost + i);
        m_shortageSigns[i] = m_main.FindById(hud::kShortage + i);
        if (!showLost)
            SetVisible(m_lostSigns[i], false);
    }
    m_scoreText = Find<GUIText>(m_main, hud::kScore);
    if (!m_scoreText) {
        m_scoreText =
            m_main.Add(std::make_unique<GUIText>(0, 70.0f, -1.0f, 230.0f, 64.0f, 1, 12.0f));
        m_scoreText->SetAlign(1);
    }
    Sprite* face = hud::SpriteNamed("free_worker");
    const float faceW = hud::Value("if_gm_worker_w", 64.0f);
    const float faceH = hud::Value("if_gm_worker_h", 64.0f);
    for (GUIPic*& picture : m_faces) {
        picture = m_world.Add(std::make_unique<GUIPic>(0, 0.0f, 0.0f, faceW, -faceH, face));
        picture->SetVisible(false);
    }
    Sprite* pointer = hud::SpriteNamed("hintobj");
    // 0 means that the table gives no size; each side then takes the sprite's own measure
    // independently, so a table may set just one of them.
    float pointerW = hud::Value("if_gm_arrow_w", 0.0f);
    float pointerH = hud::Value("if_gm_arrow_h", 0.0f);
    if (pointer && pointerW == 0.0f)
        pointerW = pointer->m_width;
    if (pointer && pointerH == 0.0f)
        pointerH = pointer->m_height;
    m_pointer = m_world.Add(std::make_unique<GUIPic>(0, 0.0f, 0.0f, pointerW, -pointerH, pointer));
    m_pointer->SetVisible(false);
}

void LevelHud::StartLevelTimer(int seconds)
{
    if (!m_levelTime)
        return;
    // The level clock runs down and levelTime holds what was left. With 120 seconds and 90000
    // saved, the bar advances by 30000 and again shows 90000. A saved 0 counts as a fresh start.
    const int total = seconds * 1000;
    m_levelTime->Start(total, -1);
    if (m_level.levelTime != 0)
        m_levelTime->Advance(static_cast<float>(total - m_level.levelTime));
    StartPeriodTimer(m_level.period, m_level.periodTime);
    PlaceNotch();
}

void LevelHud::PlaceNotch()
{
    if (!m_notch || !m_levelTime)
        return;
    // A level without a normal time has no gold fraction to mark.
    if (m_level.timeNorm <= 0) {
        m_notch->SetVisible(false);
        return;
    }
    // The fraction is squeezed into 0.01 to 0.99 so that the notch stays off the bar's ends. A
    // timeHard of 60 against a timeNorm of 120 gives 0.98 * 0.5 + 0.01 = 0.5. This holds while
    // timeHard is between 0 and timeNorm.
    const float frac =
        0.98f * static_cast<float>(m_level.timeHard) / static_cast<float>(m_level.timeNorm) + 0.01f;
    const Rect& bar = m_levelTime->GetRect();
    const float height = std::fabs(bar.y1 - bar.y2);
    // Measured from the smaller y, whichever way round the rectangle is stored: at fraction 0.25
    // on a bar 200 high the notch lies 150 from that edge, before the offsets.
    const Vec2 centre{bar.x1 + hud::Value("if_gm_prg_offs_x", 0.0f),
                      std::min(bar.y1, bar.y2) + (1.0f - frac) * height -
                          hud::Value("if_gm_prg_offs_y", 0.0f)};
    m_notch->SetRect(RectSetCentre(m_notch->GetRect(), centre));
    // The bar holds the time left, so maximum minus value is the time used. Once timeHard has
    // passed there is nothing to mark.
    const int elapsed = Truncated(m_levelTime->GetMaximum()) - Truncated(m_levelTime->GetValue());
    m_notch->SetVisible(elapsed < m_level.timeHard * 1000);
}

void LevelHud::StartPeriodTimer(int seconds, int savedMilliseconds)
{
    if (!m_period)
        return;
    // Kept for RestartPeriod, which reuses it for the following periods: 20 seconds at a factor of
    // 0.5 make 10000 ms. A factor that changes later has no effect until this method runs again.
    m_periodDuration =
        Truncated(static_cast<float>(seconds) * 1000.0f * m_driver->GetPeriodFactor());
    m_period->Start(m_periodDuration, 1);
    m_period->Advance(static_cast<float>(savedMilliseconds));
}

void LevelHud::StartBonusTimer(int seconds)
{
    if (!m_meter)
        return;
    // The meter fills upward, and bonusTime is the filled part in milliseconds. The buttons are
    // refreshed at once so that they match a restored meter before the first frame.
    m_meter->Start(seconds * 1000, 1);
    if (m_level.bonusTime != 0)
        m_meter->Advance(static_cast<float>(m_level.bonusTime));
    UpdateBonusButtons();
}

// True just when a finished period was started again; AdvanceClocks books one income for each
// true, so another caller would take that income away from it.
bool LevelHud::RestartPeriod()
{
    // A period of no length would book its income every frame.
    if (!m_period || !m_period->IsDone() || m_periodDuration <= 0)
        return false;
    m_period->Start(m_periodDuration, 1);
    for (GUIControl* sign : m_incomeSigns) {
        if (sign)
            hud::AddColourFade(*sign, 1.0f, kIncomeFlash, kTextColour);
    }
    return true;
}

// Milliseconds left, the same measure that StartLevelTimer expects in levelTime.
int LevelHud::GetLevelTime() const
{
    return m_levelTime ? Truncated(m_levelTime->GetValue()) : 0;
}

int LevelHud::GetPeriodTime() const
{
    return m_period ? Truncated(m_period->GetValue()) : 0;
}

int LevelHud::GetBonusTime() const
{
    return m_meter ? Truncated(m_meter->GetValue()) : 0;
}

void LevelHud::AdvanceClocks(float frameTime, bool relaxed)
{
    // A stopped clock holds back the level time alone; the period, meter and bonus timers go on.
    // In relaxed mode a 30 ms frame counts as about 20 ms, so the level lasts about half as long
    // again.
    if (m_levelTime && !m_driver->IsClockStopped())
        m_levelTime->Advance(relaxed ? frameTime * 0.666f : frameTime);
    if (m_period)
        m_period->Advance(frameTime);
    AdvanceMeter(frameTime);
    // The notch's visibility doubles as the flag that the mark has not been passed yet. Hiding it
    // makes the effect play once.
    if (m_notch && m_levelTime && m_notch->IsVisible()) {
        const int elapsed = Truncated(m_levelTime->GetMaximum() - m_levelTime->GetValue());
        if (elapsed >= m_level.timeHard * 1000) {
            m_notch->SetVisible(false);
            m_driver->PlayScreenEffect("golden_time", m_notch->GetCentre());
        }
    }
    AdvanceBonusTimers(frameTime);
    // The mode is tested first because RestartPeriod has a side effect: in other modes a finished
    // period must not start again.
    if (m_level.IsNormalMode() && RestartPeriod())
        m_driver->BookIncome();
}

// Takes negative amounts too, which is how BuyBonus pays. The buttons are refreshed after each
// change so that the flags BuyBonus checks match the meter.
void LevelHud::AdvanceMeter(float milliseconds)
{
    if (m_meter)
        m_meter->Advance(milliseconds);
    UpdateBonusButtons();
}

void LevelHud::FollowCounters(float frameTime)
{
    const auto follow = [frameTime](GUIProgressBar* bar, int counter) {
        if (!bar || !bar->IsVisible())
            return;
        // The bars hold 1000 units per counted item. With 5000 remaining and a counter of 4 the
        // gap is 1000, and a 16 ms frame closes 48 of it. The smaller value wins, so the bar stops
        // exactly on the counter.
        const float gap = bar->GetRemaining() - static_cast<float>(counter) * 1000.0f;
        bar->Advance(std::min(gap, 3.0f * frameTime));
    };
    follow(m_targets, m_targetCounter);
    follow(m_lives, m_heroLives);
}

void LevelHud::ShowIncomeIndicators()
{
    for (int i = 0; i < 3; ++i)
        SetVisible(m_incomeSigns[i], m_level.income[i] > 0);
}

void LevelHud::SetScore(int score)
{
    // Both numbers become equal, so the score appears at once and CountScore has nothing to count.
    m_shownScore = m_scoreTarget = std::max(score, 0);
    // Hidden by the last unload.
    SetVisible(m_scoreText, true);
    ShowScoreText();
}

void LevelHud::CountScore(float frameTime)
{
    if (m_shownScore >= m_scoreTarget)
        return;
    int step = 1;
    // The step is a share of the gap, so the count slows toward the end. At 16 ms the divisor is
    // 11: a gap of 110 gives a step of 10, the next gap of 100 a step of 9. The inner minimum
    // prevents a division by zero, the outer one keeps the count moving; neither can carry it past
    // the target.
    if (frameTime != 0.0f)
        step =
            std::max((m_scoreTarget - m_shownScore) / std::max(Truncated(0.7f * frameTime), 1), 1);
    m_shownScore += step;
    ShowScoreText();
}

void LevelHud::ShowScoreText()
{
    if (!m_scoreText)
        return;
    const std::u16string label =
        g_stringTable ? g_stringTable->GetByAsciiKey("score") : std::u16string();
    std::u16string text;
    FormatWideString(text, u"%s: %d", label, m_shownScore);
    m_scoreText->SetText(text);
}

void LevelHud::ShowLevelNumber(int episode, int level)
{
    if (GUIControl* number = m_main.FindById(hud::kLevelNumber)) {
        std::u16string text;
        FormatWideString(text, u"%d.%d", episode, level);
        number->SetText(text);
    }
}

void LevelHud::ShowNumber(GUIControl* control, const char16_t* format, int value)
{
    if (!control)
        return;
    std::u16string text;
    FormatWideString(text, format, value);
    control->SetText(text);
}

void LevelHud::ShowResource(int resource, int amount)
{
    if (resource >= 0 && resource < 3)
        ShowNumber(m_counters[resource], u"%d", amount);
}

void LevelHud::ShowResourceLost(int resource, int lost)
{
    if (resource >= 0 && resource < 3)
        ShowNumber(m_lostSigns[resource], u"%d", lost);
}

void LevelHud::ShowIncome(int resource, int income)
{
    if (resource < 0 || resource >= 3)
        return;
    ShowNumber(m_incomeSigns[resource], u"+%d", income);
    SetVisible(m_incomeSigns[resource], income > 0);
}

void LevelHud::FlashResourceCounter(int resource, bool spent)
{
    if (resource < 0 || resource >= 3 || !m_counters[resource])
        return;
    GUIControl& counter = *m_counters[resource];
    // Drops a flash still under way, so that quick changes do not leave several animators working
    // on the same counter.
    counter.ClearChangers();
    hud::AddColourFade(counter, 1.0f, spent ? kSpentFlash : kGainedFlash, kTextColour);
    const float size = hud::Value("fs_game_resvalue", 16.0f);
    auto grow = std::make_unique<FontSizeChanger>(hud::kDurationMode, 0.8f);
    // Starts larger and shrinks to the normal size: from 16, spending starts at about 18.9 and
    // gaining at about 19.6.
    grow->SetRange(size + size / (spent ? 5.5f : 4.5f), size);
    grow->SetEasing(EaseIdentity);
    counter.AddChanger(std::move(grow));
}

void LevelHud::FlashMissingResource(int resource)
{
    if (resource < 0 || resource >= 3 || !m_shortageSigns[resource])
        return;
    GUIControl& sign = *m_shortageSigns[resource];
    sign.SetVisible(true);
    // This also removes the pending hide of an earlier flash, which would otherwise cut the new
    // one short.
    sign.ClearChangers();
    hud::AddFade(sign, 0.75f, 1.0f, 0.0f, true, EaseLateRamp);
    sign.AddChanger(std::make_unique<VisibleChanger>());
}

void LevelHud::OnHeroHit()
{
    hud::PlaySound("kalverin_hit");
    --m_heroLives;
    // Hits after the end must not restart the end sequence.
    if (m_heroLives <= 0 && m_driver->GetStateTime() < 0.0f)
        m_driver->LoseLevel();
}

void LevelHud::DecrementPhaseCounter()
{
    MiniGamePhase* phase = m_level.CurrentPhase();
    if (!phase)
        return;
    // The phase's count goes on below zero, but the shown total does not follow. With a count of 1
    // the first call lowers both, and the second makes the count -1 and leaves the total alone.
    if (--phase->count >= 0)
        --m_targetCounter;
}

void LevelHud::ShowStartOverlay(bool wideScreen)
{
    for (GUIControl* sign : m_shortageSigns) {
        if (!sign)
            continue;
        sign->ClearChangers();
        // Clears the alpha byte and keeps the colour, so a flash cut off halfway leaves no trace.
        sign->SetColour(sign->GetColour() & 0x00FFFFFFu);
        sign->SetVisible(false);
    }
    PlaceBonusButtons(wideScreen);
    SetVisible(m_main.FindById(hud::kBonusBoost), false);
    if (GUIControl* crystals = m_main.FindById(hud::kCrystals)) {
        const ProfileProgress* progress = CurrentProgress();
        const int icon = g_fontManager ? g_fontManager->FindIconCode(u"%CRYSTAL%") : ' ';
        std::u16string text;
        FormatWideString(text, u"%d%c", progress ? progress->crystals : 0, icon);
        crystals->SetText(text);
    }
    const bool miniGame = m_level.mode == Level::kModeMiniGame;
    // Must come before the bars start, as their length is taken from these counters: 5 targets
    // make a bar of 5000.
    if (miniGame) {
        m_targetCounter = m_level.phaseTotal;
        m_heroLives = m_level.health;
    }
    for (GUIProgressBar* bar : {m_targets, m_lives}) {
        if (bar && miniGame)
            bar->Start((bar == m_targets ? m_targetCounter : m_heroLives) * 1000, -1);
    }
    for (int id : {hud::kTargetsFrame, hud::kTargets, hud::kLivesFrame, hud::kLives})
        SetVisible(m_main.FindById(id), miniGame);
    const bool normal = m_level.IsNormalMode();
    SetVisible(m_period, normal);
    SetVisible(m_main.FindById(hud::kNormalOnly), normal);
    // Shows the income signs even for an income of 0; ShowIncomeIndicators has to run after this
    // to hide those.
    for (int i = 0; i < 3; ++i) {
        SetVisible(m_counters[i], normal);
        SetVisible(m_incomeSigns[i], normal);
    }
    SetVisible(m_notch, true);
}

void LevelHud::RestartClocks()
{
    for (GUIProgressBar* bar : {m_levelTime, m_period, m_meter}) {
        if (bar)
            bar->Start(0, 0);
    }
}

void LevelHud::ResetHud()
{
    ResetHudLists();
    RestartClocks();
}

// Hiding a timer is enough to make IsBonusRunning false. The driver gets no EndBonus from here, so
// a bonus in effect is not ended by this call.
void LevelHud::ResetLevelHud()
{
    SetVisible(m_pointer, false);
    SetVisible(m_scoreText, false);
    for (int i = 0; i < hud::kBonuses; ++i) {
        SetVisible(m_bonusButtons[i], false);
        if (m_bonusTimers[i]) {
            m_bonusTimers[i]->SetVisible(false);
            m_bonusTimers[i]->ClearChangers();
        }
    }
    ResetHud();
}
