/*
 * Runs one level at a time, from loading through play to the end sequence. Every start unloads
 * what was there, reads the level and hands over to StartLevelPlay. m_stateTime steers what
 * follows: below zero the level runs, and from zero on the end advances instead. A running tick
 * moves the clock, the hover, the workers or mini-game phase, the end check and the level, in that
 * order. Economy, end sequence and awards are optional, so calls to them are guarded and the
 * getters fall back to the controller's own values.
 */
#include "world/controller/level_controller.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/effects/particle_effect.h"
#include "engine/math/matrix4.h"
#include "engine/render/renderer.h"
#include "world/controller/level_controller_host.h"
#include "world/income/economy.h"
#include "world/income/game_sounds.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/level_end/achievement_awards.h"
#include "world/level_end/level_end_sequence.h"
#include "world/objects/level_object.h"
#include "world/objects/object_animation.h"
#include "world/tables/object_desc.h"

namespace {

constexpr float kVirtualWidth = 1280.0f;
constexpr float kVirtualHeight = 768.0f;
constexpr int kWeatherSteps = 10;
constexpr float kWeatherStep = 1000.0f;

struct Weather
{
    const char* name;
    Vec2 point;
    float parameter; // 0: the effect keeps its own
};

// By the level's effect word 1-4.
constexpr Weather kWeather[] = {
    {"rain", {100.0f, 400.0f}, 1.4f},
    {"snow", {0.0f, 400.0f}, 1.3f},
    {"sand", {-680.0f, 0.0f}, 0.0f},
    {"leaves", {500.0f, 0.0f}, 0.0f},
};

// Without a renderer the fixed size stands in, so the camera rectangle can still be computed.
Vec2 VirtualSize()
{
    if (g_renderer)
        return {g_renderer->GetWidth(), g_renderer->GetHeight()};
    return {kVirtualWidth, kVirtualHeight};
}

} // namespace

// m_host is never null after this, which is why calls on it are unchecked, unlike those on the
// economy.
LevelController::LevelController(Level& level, LevelControllerHost* host)
    : m_level(level), m_host(host ? host : &LevelControllerHost::None()),
      m_sounds(&GameSounds::Audio())
{
    m_level.SetController(this);
}

LevelController::~LevelController()
{
    // The level is only referenced and outlives the controller, so it must not keep a pointer to
    // it.
    m_level.SetController(nullptr);
}

bool LevelController::EnterLevel()
{
    return LoadAndStart() || LeaveForMap();
}

bool LevelController::LoadAndStart()
{
    UnloadLevel();
    if (m_resumeSaved) {
        // The request is used up before reading, so a later Restart loads the level file, even if
        // this read fails.
        m_resumeSaved = false;
        std::string text;
        // A saved level that does not read is treated as missing.
        if (!m_host->ReadSavedLevel(text) ||
            !m_level.ReadXml(text.data(), text.size(), "saved level"))
            return false;
    } else if (!m_level.Load())
        return false;
    return StartLevelPlay();
}

bool LevelController::Restart()
{
    m_host->StartFadeIn();
    return LoadAndStart() || LeaveForMap();
}

bool LevelController::LeaveForMap()
{
    m_host->DeleteSavedLevel();
    m_host->ShowEpisodeMap();
    // The constant false lets callers write LoadAndStart() || LeaveForMap() and return the failure
    // directly.
    return false;
}

void LevelController::UnloadLevel()
{
    if (m_levelEnd)
        m_levelEnd->Reset();
    m_started = false;
    // Zero makes IsRunning false, and with m_started cleared Tick returns before it looks at this
    // value.
    m_stateTime = 0.0f;
    m_worldEffects.Clear();
    m_endEffects.Clear();
    m_topEffects.Clear();
    // Forget instead of Clear, as the flags of objects about to go need no update. This and the
    // pointers below are dropped before m_level.Reset(), so none is left pointing into the old
    // level.
    m_queue.Forget();
    m_parked = nullptr;
    m_clickTarget = nullptr;
    m_hovered = nullptr;
    m_hero = nullptr;
    m_houses = {};
    ClearBirds();
    m_helpers = {}; // made again from the next level's sprites
    m_level.Reset();
    m_level.Screen().ResetLevelHud();
}

bool LevelController::StartLevelPlay()
{
    ResetCamera();
    m_worldEffects.Clear();
    m_endEffects.Clear();
    m_topEffects.Clear();
    // Negative means running. FinishLevel leaves a negative value alone, so it stays -1 until the
    // level is decided.
    m_stateTime = -1.0f;
    m_hovered = nullptr;
    m_lost = m_forcedEnd = m_forcedByCheat = m_trophyCheat = false;
    m_forcedResult = -1;
    // The state time already says running here, so a failed preparation goes back through
    // UnloadLevel to the stopped state.
    if (!m_level.Prepare()) {
        UnloadLevel();
        return false;
    }
    char music[24];
    // The buffer fits any int: 12 characters of prefix, at most 11 for the number and the
    // terminator make 24. Track 3 gives level_music_03.
    std::snprintf(music, sizeof music, "level_music_%02d", m_level.music);
    m_host->PlayMusic(m_level.music != 0 ? music : "main_menu");
    m_level.Screen().ShowStartOverlay();
    StartWeather();
    StartLevelClocks();
    SpawnBird(0);
    SpawnBird(1);
    PrepareLevel();
    // Set before SaveGame, which writes only a running level, and after PrepareLevel, so that a
    // half-prepared level never counts as running.
    m_started = true;
    // A fresh level has its saved copy at once.
    if (m_level.state != Level::kStateResumed)
        SaveGame();
    return true;
}

void LevelController::StartWeather()
{
    // Numbers outside the table mean no weather; effect 2 reads index 1, snow.
    if (m_level.effect < 1 || m_level.effect > static_cast<int>(std::size(kWeather)))
        return;
    const Weather& weather = kWeather[m_level.effect - 1];
    m_worldEffects.Add(weather.name, weather.point);
    // StartLevelPlay has just cleared the list, so an empty one here means the effect was not
    // added.
    if (m_worldEffects.Size() == 0)
        return;
    ParticleEffect* effect = m_worldEffects.At(m_worldEffects.Size() - 1).GetEffect();
    if (!effect)
        return;
    if (weather.parameter != 0.0f)
        effect->SetEmitterParam(weather.parameter);
    // Advances the effect by 10 x 1000 = 10000 time units, so the first drawn frame shows weather
    // already under way.
    for (int step = 0; step < kWeatherSteps; ++step)
        effect->Update(kWeatherStep);
}

// Incomes, start bonuses and the delivery bonus are the economy's.
void LevelController::PrepareLevel()
{
    // Read while the state still tells a resumed level from a fresh one; BeginPlay overwrites it.
    const bool saved = m_level.state == Level::kStateResumed;
    m_walkHome = kNoWalk;
    m_queue.SetCapacity(3);
    m_parked = nullptr;
    m_houses = {};
    m_hero = nullptr;
    m_clickTarget = nullptr;
    m_clockStopped = false;
    m_speedFactor = 1.0f;
    // A resumed level keeps the quest counters it already has, and its quest objects are not
    // counted again in the loop below. Zeroing them would lose the progress made.
    if (!saved) {
        m_questResources = {};
        m_questObjects = {};
    }
    for (size_t i = 0; i < m_level.objects.Size(); ++i) {
        LevelObject& object = m_level.objects[i];
        if (!saved && object.Has(kFlagDestroyQuest))
            ++m_questObjects[0];
        const ObjectDesc* desc = object.description;
        if (!object.Is(ObjectClass::Building) || !desc)
            continue;
        const bool hidden = object.IsHidden();
        // A visible house of type 2 takes slot 0 and sets the worker count: a value of 2 with 1 in
        // workersFree gives 3, within the ordinary limit. A hidden one falls through both branches
        // and gets no slot.
        if (desc->type == 2 && !hidden) {
            m_houses[0] = &object;
            m_level.workerCount =
                std::clamp(desc->value + m_level.workersFree, 0, Level::kOrdinaryWorkers);
        }
        // A special house names a worker type 1-5; any other value gives it
        // no house role.
        else if (desc->type == 5 && desc->value >= 1 &&
                 desc->value < static_cast<int>(m_houses.size())) {
            // A hidden special house is listed as well, but its type bit stays unset. A visible
            // one with value 3 adds 1 << 3 = 8.
            m_houses[desc->value] = &object;
            if (!hidden)
                m_level.workerTypes |= 1 << desc->value;
        }
    }
    // Started after the loop has found the houses and workers, and before ReplaySavedBars, which
    // activates saved bonuses through it.
    if (m_economy)
        m_economy->Start(saved);
    PreloadTextures();
    LevelScreen& screen = m_level.Screen();
    if (m_level.IsNormalMode() && m_houses[0])
        screen.SetFacesAnchor(m_houses[0]->box.centre);
    screen.LayoutWorkerFaces(CountFreeWorkers());
    ShowLevelHud();
    if (saved)
        ReplaySavedBars();
    PresentLevelStart(saved);
    // Cleared ahead of StartPhase, so that a mini-game does not begin with the timer of the
    // previous level.
    m_phaseTimer = 0;
    m_heroClickTime = 0.0f;
    if (m_level.mode == Level::kModeMiniGame)
        StartPhase();
}

// The bars of a resumed level start again; records naming no object or a
// bonus outside 0-5 are skipped.
void LevelController::ReplaySavedBars()
{
    for (const SavedBar& bar : m_level.savedBars) {
        if (bar.kind == SavedBar::kObstacle) {
            LevelObject* object = m_level.FindObject(bar.id);
            if (!object)
                continue;
            if (m_economy)
                m_economy->PlayWorkSound(*object);
            const float offs =
                object->description ? static_cast<float>(object->description->offs) : 0.0f;
            // The bar sits offs units below the object's centre, and the stored maximum is scaled
            // down: 2500 becomes 2.5.
            m_level.Screen().AddObstacleBar(object->id, static_cast<float>(bar.max) / 1000.0f,
                                            {object->box.centre.x, object->box.centre.y - offs});
        } else if (bar.kind == SavedBar::kBonus && bar.id >= 0 && bar.id < Level::kBonuses &&
                   m_economy) {
            m_economy->ActivateBonus(bar.id);
        }
    }
    // The records are dropped once replayed, so preparing the level again does not start the same
    // bars twice.
    m_level.savedBars.clear();
}

void LevelController::BeginPlay()
{
    if (m_level.state != Level::kStateLoaded && m_level.state != Level::kStateResumed)
        return;
    m_level.state = Level::kStatePlaying;
    for (size_t i = 0; i < m_level.workers.Size(); ++i)
        if (ObjectAnimation* animation = m_level.workers[i].animation.get()) {
            animation->step = 1;
            animation->timer = 0.0f;
        }
}

void LevelController::OnLevelMessageClosed()
{
    // A message closed during play must not bring the start prompt back.
    if (m_level.state == Level::kStatePlaying)
        return;
    RevealAndPrompt();
}

void LevelController::Tick(float frameTime)
{
    if (!m_started || m_host->IsSwitchPending())
        return;
    LevelScreen& screen = m_level.Screen();
    if (screen.IsDimmerVisible())
        return;
    if (screen.IsStartTextVisible()) {
        // The hover follows the mouse behind the start text, while the clock and the level stand
        // still.
        UpdateHover(m_mouse);
        return;
    }
    // Once the end clock has passed zero, only the end advances: no game time, no worker upkeep
    // and no level update. This comes before the menu check, so a menu pause does not hold up the
    // end.
    if (m_stateTime > 0.0f) {
        FinishLevel(frameTime);
        return;
    }
    if (screen.IsPausedByMenu())
        return;
    const bool running = m_stateTime < 0.0f;
    if (running && !IsClockStopped())
        m_level.gameTime += static_cast<int>(frameTime);
    if (running)
        UpdateHover(m_mouse);
    UpdatePlay(frameTime);
    if (running)
        CheckLevelEnd();
    m_level.Update(frameTime);
    // Does nothing while the level runs. If the state time reached zero during this tick, it takes
    // the first step of the end; above zero the early branch takes over.
    FinishLevel(frameTime);
}

void LevelController::UpdatePlay(float frameTime)
{
    if (m_level.IsNormalMode())
        MaintainWorkers();
    else if (m_level.mode == Level::kModeMiniGame)
        UpdatePhase(frameTime);
}

void LevelController::FinishLevel(float frameTime)
{
    // The end sequence owns the clock when there is one, and its time is copied back so that Tick
    // and the hooks see it. The walk is followed first, so the sequence sees its latest state.
    if (m_levelEnd && m_stateTime >= 0.0f) {
        FollowWalkToExit(frameTime);
        m_levelEnd->Tick(m_level, frameTime);
        m_stateTime = m_levelEnd->GetStateTime();
        return;
    }
    // Without an end sequence the clock counts frame time itself, but waits while the workers walk
    // to the exit.
    if (m_stateTime >= 0.0f && m_walkHome != kWalking)
        m_stateTime += frameTime;
}

bool LevelController::HasAchievement(int index) const
{
    return m_awards && m_awards->Has(index);
}

void LevelController::AwardAchievement(int index)
{
    if (m_awards)
        m_awards->Award(index);
}

void LevelController::ResetCamera()
{
    m_centre = {};
    m_scaleOffset = 0.0f;
    ApplyCamera();
}

void LevelController::SetCamera(Vec2 centre, float scale)
{
    m_centre = centre;
    // Stored as the difference from 1, so a camera of all zeros is the default view that
    // ApplyCamera tests for.
    m_scaleOffset = scale - 1.0f;
    const float s = scale;
    const Vec2 size = VirtualSize();
    // The centre is the shift applied to the world, so the visible rectangle moves the opposite
    // way. With centre (100, 0), scale 1 and 1280 x 768, x runs from -740 to 540 and y from 384
    // down to -384.
    m_view = {-centre.x - size.x * s / 2.0f, -centre.y + size.y * s / 2.0f,
              -centre.x + size.x * s / 2.0f, -centre.y - size.y * s / 2.0f};
}

bool LevelController::ApplyCamera()
{
    const Vec2 size = VirtualSize();
    // Exact comparison works here because ResetCamera stores plain zeros and a scale of 1 gives
    // exactly 1 - 1 = 0.
    if (m_centre.x == 0.0f && m_centre.y == 0.0f && m_scaleOffset == 0.0f) {
        m_view = {-size.x / 2.0f, size.y / 2.0f, size.x / 2.0f, -size.y / 2.0f};
        if (g_renderer)
            g_renderer->SetDefaultTransforms();
        return false;
    }
    // Repeated on each call, so m_view follows a change in the renderer's size.
    SetCamera(m_centre, m_scaleOffset + 1.0f);
    if (g_renderer) {
        const float scale = m_scaleOffset + 1.0f;
        Matrix4 view = Matrix4::Identity();
        view.Translate(m_centre.x, m_centre.y, 150.0f);
        Matrix4 projection = Matrix4::Identity();
        projection.SetOrthographic(size.x * scale, size.y * scale, 1.0f, 300.0f);
        g_renderer->SetWorldTransform(Matrix4::Identity());
        g_renderer->SetViewTransform(view);
        g_renderer->SetProjectionTransform(projection);
    }
    return true;
}

void LevelController::Draw(float frameTime)
{
    // The calls below paint from back to front: birds lie under the fog, weather over it, and the
    // end shade covers all of these but not the end effects or the world controls.
    const bool moved = ApplyCamera();
    m_level.Draw(frameTime);
    DrawBirds(frameTime);
    m_level.DrawFog();
    m_worldEffects.Render(frameTime, true, true);
    DrawEndShade(frameTime);
    m_endEffects.Render(frameTime, true, true);
    m_level.Screen().DrawWorldControls();
    // Puts the default transforms back, so that whatever is drawn next is not shifted by this
    // camera.
    if (moved && g_renderer)
        g_renderer->SetDefaultTransforms();
}

void LevelController::DrawTopLayer(float frameTime)
{
    const bool moved = ApplyCamera();
    m_topEffects.Render(frameTime, true, true);
    if (moved && g_renderer)
        g_renderer->SetDefaultTransforms();
}

void LevelController::PlayScreenEffect(std::string_view name, Vec2 point)
{
    // DrawTopLayer draws through the camera, which adds the centre again. At scale 1, x 50 with
    // centre 20 is stored as 30 and appears at 50.
    m_topEffects.Add(name, {point.x - m_centre.x, point.y - m_centre.y});
}

float LevelController::GetSpeedFactor() const
{
    // The fixed factor overrides both the economy and SetSpeedFactor whenever the level is not
    // running, which includes the time before a start.
    if (m_stateTime >= 0.0f)
        return 10.0f;
    return m_economy ? m_economy->SpeedFactor() : m_speedFactor;
}

bool LevelController::IsClockStopped() const
{
    return m_economy ? m_economy->IsClockStopped() : m_clockStopped;
}

float LevelController::GetWalkSpeed() const
{
    return (m_economy ? m_economy->WalkSpeed() : m_level.runSpeed) * m_walkFactor;
}

std::array<int, 3> LevelController::GetQuestResourceCounters() const
{
    return m_economy ? m_economy->QuestCounters() : m_questResources;
}

void LevelController::SetQuestResourceCounters(const std::array<int, 3>& counters)
{
    // Kept here as well as in the economy; the getter prefers the economy's counters and uses
    // these only without one.
    m_questResources = counters;
    if (m_economy)
        m_economy->SetQuestCounters(counters);
}

std::array<int, 2> LevelController::GetQuestObjects() const
{
    // The two numbers can come from different places: the total is always the controller's, the
    // destroyed count the economy's if there is one.
    return {m_questObjects[0], m_economy ? m_economy->DestroyedQuestObjects() : m_questObjects[1]};
}

void LevelController::SetQuestObjects(const std::array<int, 2>& objects)
{
    m_questObjects = objects;
    if (m_economy)
        m_economy->SetDestroyedQuestObjects(objects[1]);
}

bool LevelController::QuestObjectsLeft() const
{
    const std::array<int, 2> quest = GetQuestObjects();
    // With 3 to destroy and 2 destroyed the quest is open; equal numbers, or no quest objects at
    // all, close it.
    return quest[0] > quest[1];
}

int LevelController::StartObstacleWork(LevelObject& object)
{
    return m_economy ? m_economy->StartObstacleWork(object) : -1;
}

bool LevelController::OnObstacleCleared(LevelObject& object)
{
    return m_economy && m_economy->OnObstacleCleared(object);
}

void LevelController::OnBuildingCompleted(LevelObject& building)
{
    if (m_economy)
        m_economy->OnBuildingCompleted(building);
}

void LevelController::DeliverGoods(LevelObject& target)
{
    if (m_economy)
        m_economy->DeliverGoods(target);
}

void LevelController::AddDeliveryBonus(int amount)
{
    if (m_economy)
        m_economy->AddDeliveryBonus(amount);
}

void LevelController::SetHouse(int workerType, LevelObject& house)
{
    if (workerType >= 0 && workerType < static_cast<int>(m_houses.size()))
        m_houses[workerType] = &house;
}

LevelObject* LevelController::GetHouse(int workerType) const
{
    // Null stands both for a type outside 0-5 and for a slot without a house, so callers need a
    // single test.
    return workerType >= 0 && workerType < static_cast<int>(m_houses.size()) ? m_houses[workerType]
                                                                             : nullptr;
}

void LevelController::RestoreCommands(const std::array<int, 3>& objectIds)
{
    // The host decides how many of the three ids come back, and Restore clamps its answer to 0-3.
    m_queue.Restore(m_level.objects, objectIds, m_host->GetQueueRestoreCount());
}

void LevelController::ForgetObject(const LevelObject& object)
{
    // The object must still be alive here, because Remove clears the queued flag on it.
    m_queue.Remove(object);
    for (LevelObject*& house : m_houses)
        if (house == &object)
            house = nullptr;
    // These raw pointers last from tick to tick and would dangle once the object is gone. A new
    // member of this kind has to join the list.
    for (LevelObject** pointer : {&m_hovered, &m_clickTarget, &m_hero, &m_parked})
        if (*pointer == &object)
            *pointer = nullptr;
}
