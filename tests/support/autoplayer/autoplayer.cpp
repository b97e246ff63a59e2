/*
 * Plays a level of the running game by feeding mouse and key events into it, frame by frame, and
 * reports how it went. PlayLevel enters the level and hands over to PlayShownLevel, whose loop
 * closes the opening dialogs, clicks the start prompt away and then clicks what PlanNextClick
 * names. One Hand spreads each click over several frames and must be moved once before every game
 * frame. Once the level is decided, AwaitResult goes on with the same hand until a result can be
 * read. The level, its screen and the dialogs are reached through globals, so only one game can be
 * played at a time.
 */
#include "tests/support/autoplayer/autoplayer.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/app/application.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/gui/gui_control_list.h"
#include "screens/level/dialogs/loose_dlg.h"
#include "screens/level/dialogs/trophy_dlg.h"
#include "screens/level/dialogs/win_dlg.h"
#include "screens/level/mode_game.h"
#include "tests/support/autoplayer/click_plan.h"
#include "tests/support/autoplayer/synthetic_input.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/level_end/medal_score.h"
#include "world/objects/level_object.h"
#include "world/tables/profile_progress.h"

namespace {

// Game time handed to each frame, whatever the real time: 50 ms, so 20 frames make a second.
constexpr uint32_t kFrameMs = 50;
constexpr int kFramesPerSecond = 1000 / kFrameMs;
constexpr int kFramesBetweenClicks = 4; // a quick hand: five clicks a second at most
// 600 frames for the trophies and the result dialog to come up.
constexpr int kEndFrames = 30 * kFramesPerSecond;

// Map units to the game units of the cursor through the camera's view.
Vec2 ToScreen(Vec2 point)
{
    // The middle of the view becomes (0, 0), and each axis is scaled by screen size over view
    // size. With a view from x 0 to 800 on a screen 1024 wide, map x 600 gives (600 - 400) * 1024
    // / 800 = 256.
    const Rect view = g_level.Controller().GetCameraView();
    const float width = g_renderer ? g_renderer->GetWidth() : 0.0f;
    const float height = g_renderer ? g_renderer->GetHeight() : 0.0f;
    // A view without width or height would divide by zero; the point is then passed through
    // unchanged.
    if (view.x2 == view.x1 || view.y1 == view.y2)
        return point;
    return {(point.x - (view.x1 + view.x2) / 2.0f) * width / (view.x2 - view.x1),
            (point.y - (view.y1 + view.y2) / 2.0f) * height / (view.y1 - view.y2)};
}

// A spot of the map no target covers: the start prompt's click.
Vec2 EmptySpot()
{
    // Tries a grid of 80 points, 40 units apart, row by row from y 0 down to -280 and x 0 to 360.
    // A point is covered when it hits a waypoint or the object linked to it, since a click on
    // either would count for that target.
    const bool miniGame = g_level.mode == Level::kModeMiniGame;
    for (float y = 0.0f; y > -300.0f; y -= 40.0f)
        for (float x = 0.0f; x < 400.0f; x += 40.0f) {
            bool covered = false;
            for (size_t i = 0; i < g_level.objects.Size() && !covered; ++i) {
                const LevelObject& object = g_level.objects[i];
                covered = object.Is(ObjectClass::Waypoint) && object.linkedObject &&
                          (object.HitTest({x, y}, miniGame) ||
                           object.linkedObject->HitTest({x, y}, miniGame));
            }
            if (!covered)
                return {x, y};
        }
    // Reached only when every point of the grid is covered.
    return {};
}

bool IsDecided()
{
    // The state time is below zero for as long as the level is undecided.
    return g_level.Controller().GetStateTime() >= 0.0f;
}

int ElapsedMs()
{
    // The level clock counts down from the normal time: with 120 s normal and 25000 ms left, 95000
    // ms have passed. More time left than the normal time gives 0.
    return std::max(g_level.timeNorm * 1000 - g_level.Screen().GetLevelTime(), 0);
}

bool IsRelaxed()
{
    // Without a current profile the play counts as normal.
    const ProfileProgress* progress = CurrentProgress();
    return progress && (progress->flags & kProgressRelaxed) != 0;
}

// One click as a hand gives it: the pointer moves there, the button goes
// down on the next frame and up on the one after.
class Hand
{
public:
    // Click and PressEscape overwrite whatever is under way, so callers ask this first; a click
    // begun too early would lose the button's release.
    bool IsFree() const { return m_step == 0 && m_rest == 0; }
    void Click(Vec2 screenPoint)
    {
        m_point = screenPoint;
        m_key = false;
        m_step = 1;
    }
    void PressEscape()
    {
        m_key = true;
        // Starts at the press, as a key needs no pointer move before it.
        m_step = 2;
    }
    // Before each frame; true when a click was completed.
    bool Move()
    {
        // Steps 1, 2 and 3 are move, press and release, one for each call. The rest then takes
        // four more calls, so a new click can start seven frames, or 350 ms, after the last one
        // began.
        switch (m_step) {
        case 1: PushMouseMove(m_point); break;
        case 2: m_key ? PushEscapeKey(true) : PushLeftButton(m_point, true); break;
        case 3:
            m_key ? PushEscapeKey(false) : PushLeftButton(m_point, false);
            m_step = 0;
            m_rest = kFramesBetweenClicks;
            // Escape is not reported as a click.
            return !m_key;
        default:
            if (m_rest > 0)
                --m_rest;
            return false;
        }
        ++m_step;
        return false;
    }

private:
    Vec2 m_point;
    bool m_key = false;
    int m_step = 0;
    int m_rest = 0;
};

// The result as the level end reckons it, for a level screen that shows no
// result dialog.
void Reckon(AutoplayReport& report)
{
    report.won = g_level.IsNormalMode() || g_level.phases.empty();
    const int index = MedalIndex(report.elapsedMs, g_level.timeNorm, g_level.timeHard, 0);
    // The index counts from 0 for bronze, the report from 1: index 2 becomes 3, gold.
    report.medal = report.won ? index + 1 : 0;
    report.score = LevelScore(g_level.Screen().GetLevelTime(), g_level.timeNorm, g_level.timeHard,
                              index, g_level.resources, IsRelaxed());
}

bool IsShown(const GUIDialog* dialog)
{
    return dialog && dialog->IsVisible();
}

// After the decision: the trophies are clicked away until the win or loss
// dialog shows; the result is read from it.
void AwaitResult(HeadlessGame& game, Hand& hand, AutoplayReport& report)
{
    // Three ways out: a result dialog is read, the game stops and the result fields stay as they
    // were, or the time runs out and Reckon works the result out from the level.
    for (int frame = 0; frame < kEndFrames; ++frame) {
        if (IsShown(g_modeGame.GetWinDialog()) || IsShown(g_modeGame.GetLossDialog())) {
            report.won = IsShown(g_modeGame.GetWinDialog());
            report.medal = report.won ? g_level.medal + 1 : 0;
            report.score = report.won ? g_modeGame.GetWinDialog()->GetTargetValue() : 0;
            return;
        }
        TrophyDlg* trophy = g_modeGame.GetTrophyDialog();
        if (hand.IsFree() && IsShown(trophy))
            if (const GUIControl* next = trophy->GetChildren().FindById(game_command::kTrophyNext))
                hand.Click(next->GetCentre());
        // Runs on frames without a new click too: it ends a click begun before the decision and
        // counts the rest down. Clicks made here are not added to the report.
        hand.Move();
        if (!game.Frame(kFrameMs))
            return;
    }
    Reckon(report);
}

} // namespace

AutoplayReport PlayLevel(HeadlessGame& game, const AutoplayOptions& options)
{
    if (!game.EnterLevel(options.episode, options.level, options.difficulty)) {
        AutoplayReport report;
        report.error = game.Error();
        return report;
    }
    return PlayShownLevel(game, options);
}

AutoplayReport PlayShownLevel(HeadlessGame& game, const AutoplayOptions& options)
{
    AutoplayReport report;
    report.entered = true;
    // For a normal time of 120 s this gives 300 s, or 6000 frames. The loop counts frames, so the
    // time spent on the briefing is included.
    const int giveUp =
        options.giveUpSeconds > 0 ? options.giveUpSeconds : g_level.timeNorm * 2 + 60;
    Hand hand;
    bool started = false;
    for (int frame = 0; frame < giveUp * kFramesPerSecond; ++frame) {
        if (IsDecided()) {
            report.decided = true;
            break;
        }
        // With nobody clicking, the run ends when the clock is used up. The clock is looked at
        // only after the start click.
        if (options.idle && started && g_level.Screen().GetLevelTime() <= 0)
            break;
        // Waits for a running fade to end before pressing Escape.
        if (hand.IsFree() && !g_modeGame.IsInPlay() && g_modeGame.GetControls().FindTopDialog() &&
            g_application->GetFadeKind() == kFadeNone)
            // The briefing and the level message before play: closed as a
            // player closes them.
            hand.PressEscape();
        else if (hand.IsFree() && g_modeGame.IsInPlay()) {
            // Clicked again for as long as the start text is visible, even in an idle run, where
            // these are the only clicks.
            if (!started || g_level.Screen().IsStartTextVisible()) {
                hand.Click(ToScreen(EmptySpot()));
                started = true;
            } else if (!options.idle) {
                if (const PlannedClick plan = PlanNextClick(g_level); plan.target)
                    hand.Click(ToScreen(plan.point));
            }
        }
        // Moved before the frame, so that the frame finds the event in its queue.
        if (hand.Move())
            ++report.clicks;
        if (!game.Frame(kFrameMs)) {
            report.error = "the game stopped";
            return report;
        }
    }
    report.elapsedMs = ElapsedMs();
    // After giving up there is nothing to wait for: won, medal and score keep their defaults.
    if (report.decided)
        AwaitResult(game, hand, report);
    return report;
}

std::string DescribeReport(const AutoplayOptions& options, const AutoplayReport& report)
{
    static constexpr const char* kMedals[] = {"no medal", "bronze", "silver", "gold"};
    const char* difficulty = options.difficulty == HeadlessGame::kRelaxed ? "relaxed" : "normal";
    // A longer text, for instance from a long error, is cut off to fit.
    char text[200];
    if (!report.entered)
        std::snprintf(text, sizeof text, "%d-%d %s: not entered (%s)", options.episode,
                      options.level, difficulty, report.error.c_str());
    else
        std::snprintf(text, sizeof text, "%d-%d %s: %s in %.1f s, %s, score %d, %d clicks",
                      options.episode, options.level, difficulty,
                      report.won       ? "won"
                      : report.decided ? "lost"
                                       : "not won",
                      report.elapsedMs / 1000.0, kMedals[std::clamp(report.medal, 0, 3)],
                      report.score, report.clicks);
    return text;
}
