/*
 * Builds the parts of a running level, connects them and passes the level screen's calls on to
 * them. Most calls go to the controller, while bonuses, income and resources go to the economy. A
 * click is first turned from screen to level coordinates to find its target, then given to the
 * controller, whose answer is shown as feedback.
 */
#include "game/level_play.h"

#include "engine/app/application.h"
#include "engine/render/renderer.h"
#include "game/click_feedback.h"
#include "screens/level/mode_game.h"
#include "screens/map/mode_stage.h"
#include "world/level/level.h"
#include "world/minigame/mini_game_roles.h"

// Each part takes references to earlier ones, so the order of the members in the class must stay
// as it is. The behaviour and the jobs need each other: the jobs get the behaviour here, and
// SetJobs closes the circle in the body.
LevelPlay::LevelPlay(Level& level, LevelControllerHost* host)
    : m_level(level), m_behaviour(level), m_workers(level, m_behaviour),
      m_jobs(level, m_behaviour, m_workers), m_economy(level, m_behaviour),
      m_controller(level, host), m_end(level, m_controller, g_modeGame, g_modeStage)
{
    m_behaviour.SetJobs(&m_jobs);
    m_level.SetBehaviour(&m_behaviour);
    m_controller.SetEconomy(&m_economy);
    m_controller.SetBehaviour(&m_behaviour);
}

LevelPlay::~LevelPlay()
{
    // Unloads while the behaviour is still attached and all the parts are alive. The level
    // outlives this object, so its pointer is cleared afterwards.
    m_controller.UnloadLevel();
    m_level.SetBehaviour(nullptr);
}

bool LevelPlay::StartLevel()
{
    // The score server is set before the level is entered, so it is known for the whole run.
    m_end.Prepare();
    return m_controller.EnterLevel();
}

void LevelPlay::RestartLevel()
{
    m_end.Prepare();
    m_controller.Restart();
}

void LevelPlay::SaveLevel()
{
    m_controller.SaveGame();
}

void LevelPlay::UnloadLevel()
{
    m_controller.UnloadLevel();
}

void LevelPlay::AnimateScene(float frameTime)
{
    // Kept because Draw and DrawTopLayer get no time of their own. Drawing without a new
    // AnimateScene reuses the previous frame's time, or 0 at the start.
    m_frameTime = frameTime;
    m_controller.AnimateScene(frameTime);
}

void LevelPlay::Tick(float frameTime)
{
    // Set before the tick, so the controller works with the current mouse position.
    if (g_application)
        m_controller.SetMousePoint(g_application->GetMousePosition());
    m_controller.Tick(frameTime);
}

float LevelPlay::GetStateTime() const
{
    return m_controller.GetStateTime();
}

void LevelPlay::Draw()
{
    if (m_controller.IsStarted())
        m_controller.Draw(m_frameTime);
}

void LevelPlay::DrawTopLayer()
{
    if (m_controller.IsStarted())
        m_controller.DrawTopLayer(m_frameTime);
}

LevelObject* LevelPlay::WaypointAt(Vec2 cursor) const
{
    // The size is divided by below, so an empty screen finds nothing.
    if (!g_renderer || g_renderer->GetWidth() <= 0.0f || g_renderer->GetHeight() <= 0.0f)
        return nullptr;
    // The cursor has the screen's centre as origin and y up, as the view.
    const Rect view = m_controller.GetCameraView();
    // Scales the cursor's offset from the screen's centre to the camera's view. With a screen 1000
    // wide and a view from x 200 to 700, cursor.x = 100 gives 450 + 100 / 1000 * 500 = 500. For y
    // the span is y1 - y2, as y1 is the upper edge.
    const Vec2 point{
        (view.x1 + view.x2) / 2.0f + cursor.x / g_renderer->GetWidth() * (view.x2 - view.x1),
        (view.y1 + view.y2) / 2.0f + cursor.y / g_renderer->GetHeight() * (view.y1 - view.y2)};
    const bool miniGame = m_level.mode == Level::kModeMiniGame;
    // A mini-game's creatures and eagles are clicked themselves.
    for (const ObjectList* list : {&m_level.workers, &m_level.objects}) {
        // The mini-game test is in the loop condition, so other levels skip this search.
        for (size_t i = 0; miniGame && i < list->Size(); ++i) {
            LevelObject& walker = (*list)[i];
            if (!walker.Is(ObjectClass::Worker) || walker.subclass != minigame::kWalkerSubclass ||
                walker.Has(kFlagDone))
                continue;
            // An eagle in its attack form shows its companion instead.
            const LevelObject* shown = walker.IsHidden() ? walker.linkedObject : &walker;
            // The hit is tested on the object that is seen, but the walker is returned, since it
            // is the one the click is for.
            if (shown && !shown->IsHidden() && shown->HitTest(point, true))
                return &walker;
        }
    }
    // The first match in list order wins where boxes overlap. Waypoints without a target cannot be
    // clicked.
    for (size_t i = 0; i < m_level.objects.Size(); ++i) {
        LevelObject& object = m_level.objects[i];
        if (!object.Is(ObjectClass::Waypoint) || !object.linkedObject)
            continue;
        if (object.HitTest(point, miniGame) || object.linkedObject->HitTest(point, miniGame))
            return &object;
    }
    return nullptr;
}

void LevelPlay::OnButtonDown(Vec2 cursor)
{
    if (!m_controller.IsStarted())
        return;
    m_controller.BeginPlay();
    LevelObject* waypoint = WaypointAt(cursor);
    // Set before OnMouseDown, so the controller knows what is under this click. Null replaces an
    // earlier target when the click hits nothing.
    m_controller.SetHoveredObject(waypoint);
    const LevelController::ClickResult result = m_controller.OnMouseDown();
    // The command state is read after OnMouseDown, so it includes the effect of this click. A
    // click on nothing gives no feedback.
    if (waypoint)
        ShowClickFeedback(m_level, *waypoint, result,
                          m_controller.GetCommandState() == LevelController::kQuestObjectsLeft);
}

void LevelPlay::OnButtonUp(Vec2 /*cursor*/)
{
    // Unlike a press, a release is passed on even when the level has not started.
    m_controller.OnMouseUp();
}

void LevelPlay::OnKeyDown(int key)
{
    m_controller.OnKeyDown(key);
}

void LevelPlay::OnCharacter(int character)
{
    // Typed characters serve only as cheat input here; OnKeyDown handles keys separately.
    m_controller.ApplyCheat(character);
}

void LevelPlay::ActivateBonus(int index)
{
    m_economy.ActivateBonus(index);
}

void LevelPlay::EndBonus(int index)
{
    m_economy.EndBonus(index);
}

bool LevelPlay::IsClockStopped() const
{
    return m_controller.IsClockStopped();
}

void LevelPlay::CheckBonusAchievements()
{
    m_economy.CheckBonusAchievements();
}

void LevelPlay::BookIncome()
{
    // One call is one income tick, so the caller sets the pace.
    m_economy.IncomeTick();
}

float LevelPlay::GetSpeedFactor() const
{
    return m_controller.GetSpeedFactor();
}

float LevelPlay::GetWorkTimeFactor() const
{
    return m_controller.GetWorkTimeFactor();
}

float LevelPlay::GetPeriodFactor() const
{
    return m_controller.GetPeriodFactor();
}

void LevelPlay::PlayScreenEffect(std::string_view name, Vec2 point)
{
    m_controller.PlayScreenEffect(name, point);
}

void LevelPlay::LoseLevel()
{
    m_controller.LoseLevel();
}

bool LevelPlay::IsLevelLost() const
{
    return m_controller.IsLost();
}

void LevelPlay::ForceLevelEnd(int result)
{
    m_controller.ForceLevelEnd(result);
}

void LevelPlay::AddResources(int amount)
{
    m_economy.AddAllResources(amount);
}

int LevelPlay::CountFreeWorkers() const
{
    return m_controller.CountFreeWorkers();
}

void LevelPlay::OnLevelMessageClosed()
{
    m_controller.OnLevelMessageClosed();
}
