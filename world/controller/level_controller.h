#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/render/rect.h"
#include "world/controller/command_queue.h"
#include "world/controller/object_tooltip.h"
#include "world/controller/scene_helpers.h"
#include "world/level/level_controller_hooks.h"
#include "world/objects/object_list.h"
#include "world/objects/level_effect.h"

class AchievementAwards;
class Economy;
class GameSounds;
class Level;
class LevelBehaviour;
class LevelControllerHost;
class LevelEndSequence;
struct LevelEndRun;

// Plays the one running level: starts, ticks, restarts and unloads it,
// keeps its camera and effect lists, and answers the level's hooks.
class LevelController final : public LevelControllerHooks
{
public:
    // Registers itself as the level's controller; a null host sets the one
    // that does nothing. Stopped until a start succeeds.
    explicit LevelController(Level& level, LevelControllerHost* host = nullptr);
    ~LevelController() override;
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    // Starts the level; on failure the saved level is deleted and the game
    // goes to the episode map. False then.
    bool EnterLevel();
    // Unloads, then reads the saved level when asked to resume, else the
    // current level file, and starts it. False when it cannot be read or
    // prepared; the controller is stopped then.
    bool LoadAndStart();
    // Fades in from black and starts the level again; on failure as
    // EnterLevel.
    bool Restart();
    void UnloadLevel();
    // The first click on the start prompt: play begins and every worker's
    // animation runs from its timer's start. Later clicks change nothing.
    void BeginPlay();
    // The opening message was closed: before play the reachable targets
    // show.
    void OnLevelMessageClosed();
    // The per-level words, houses and worker count of the loaded level.
    void PrepareLevel();
    void SetResumeSavedLevel(bool resume) { m_resumeSaved = resume; }
    bool GetResumeSavedLevel() const { return m_resumeSaved; }

    // The level end run after a decided level, and the player's
    // achievements; none by default (the end clock just runs, nothing is
    // earned).
    void SetLevelEnd(LevelEndSequence* end) { m_levelEnd = end; }
    void SetAchievements(AchievementAwards* awards) { m_awards = awards; }

    void Tick(float frameTime);
    // Marks the level as won: play stops, the win music starts and the end
    // sequence begins.
    void DecideLevel();
    bool IsRunning() const { return m_started && m_stateTime < 0.0f; }
    bool IsStarted() const { return m_started; }

    // Sets the view rectangle from the camera; true when the view differs
    // from the default one (and the renderer's transforms were set).
    bool ApplyCamera();
    void SetCamera(Vec2 centre, float scale);
    void Draw(float frameTime);
    void DrawTopLayer(float frameTime);
    void PlayScreenEffect(std::string_view name, Vec2 point);

    float GetSpeedFactor() const;
    void SetSpeedFactor(float factor) { m_speedFactor = factor; }
    float GetWorkTimeFactor() const { return m_workTimeFactor; }
    float GetPeriodFactor() const { return m_periodFactor; }
    bool IsClockStopped() const;
    void SetClockStopped(bool stopped) { m_clockStopped = stopped; }
    void SetWalkHomeState(int state) { m_walkHome = state; }
    // After a won level: the first call sends the workers from their home
    // nodes to the exit (special node entry 12), later ones follow the walk;
    // true once every worker is there (at once without an exit, and outside
    // normal levels). A walk that takes too long ends with everyone gone.
    bool SendWorkersHome();
    CommandQueue& Queue() { return m_queue; }

    // Costs are paid through the economy and workers made active through
    // the behaviour; without them no worker is sent. The economy is
    // started with each level and takes the level's work and deliveries.
    void SetEconomy(Economy* economy) { m_economy = economy; }
    void SetBehaviour(LevelBehaviour* behaviour) { m_behaviour = behaviour; }
    // Null plays through the audio service.
    void SetSounds(GameSounds* sounds);

    // Readiness of the click target's job.
    enum CommandState
    {
        kReady = 0,
        kUnreachable = 1,
        kNoResources = 2,
        kNoWorkerType = 4,
        kNoFreeWorker = 8,
        kQuestObjectsLeft = 16,
    };
    enum class ClickOutcome
    {
        None,
        Dispatched,
        Queued,
        Dequeued,
        Parked,
        Refused,
    };
    struct ClickResult
    {
        ClickOutcome outcome = ClickOutcome::None;
        const char* messageKey = nullptr; // string-table key of the hint, or null
        int workerType = 0;               // for "no_free_worker_%02d"
        LevelObject* pointer = nullptr;   // what the pointer arrow shows
        std::array<int, 3> missing{};     // "insuf_res": each resource short by
    };
    // The left button: every press counts as a click of the level; a press
    // early in the end sequence brings the result at once. The hovered
    // object is clicked.
    ClickResult OnMouseDown();
    void OnMouseUp() { m_buttonDown = false; }
    bool IsButtonDown() const { return m_buttonDown; }
    void SetHoveredObject(LevelObject* object) { m_hovered = object; }
    // A click on the object (a waypoint in front of its target).
    ClickResult OnClick(LevelObject* object);
    // An ordinary worker walking home is within one step of it.
    bool WorkerArrivesSoon() const;
    LevelObject* GetParkedClick() const { return m_parked; }
    void SetClickTarget(LevelObject* waypoint) { m_clickTarget = waypoint; }
    LevelObject* GetClickTarget() const { return m_clickTarget; }
    int CheckCommand();
    int GetCommandState() const { return m_commandState; }
    LevelObject* FindFreeWorker(int workerType) const;
    int CountFreeWorkers() const;
    bool AllWorkersIdle() const;
    // Starts at most one queued command whose job is ready.
    void RunQueue() override;
    void MaintainWorkers();
    // An ordinary worker walking home with nothing more to do, the best
    // placed for the waypoint (any without one); null when none is as near
    // as the home node.
    LevelObject* FindReturningWorker(const LevelObject* waypoint);
    // Leaving and coming home: achievements, sounds, the special house's
    // picture and particles.
    void OnWorkerSent(LevelObject& worker);
    // The extra worker of an ended bonus leaves once an ordinary one is idle.
    void RemoveExtraWorker();
    // What to point at for a resource short: a reachable target yielding it
    // (an affordable one first), a building site or a resource of a
    // building that would; null when nothing yields it.
    LevelObject* FindProducerOf(int resource) const;
    // An ordinary worker was idle when the level was last drawn.
    bool HasFreeWorker() const { return m_freeWorker; }
    void UpdateFreeWorkerFlag() override;
    void OnWorkerReturned(LevelObject& worker) override;

    LevelEffectList& WorldEffects() { return m_worldEffects; }
    LevelEffectList& EndEffects() { return m_endEffects; }
    LevelEffectList& TopEffects() { return m_topEffects; }

    // Hooks of the level.
    float GetStateTime() const override { return m_stateTime; }
    std::array<int, 3> GetQuestResourceCounters() const override;
    void SetQuestResourceCounters(const std::array<int, 3>& counters) override;
    // Quest objects to destroy and destroyed; the economy counts the latter.
    std::array<int, 2> GetQuestObjects() const override;
    void SetQuestObjects(const std::array<int, 2>& objects) override;
    void ForgetObject(const LevelObject& object) override;
    Rect GetCameraView() const override { return m_view; }
    Vec2 GetCameraCentre() const override { return m_centre; }
    float GetCameraScale() const override { return m_scaleOffset + 1.0f; }
    float GetRespawnFactor() const override { return m_respawnFactor; }
    LevelObject* GetHoveredObject() const override { return m_hovered; }
    void ClearHover() override;
    int GetDestroyedQuestObjects() const override { return GetQuestObjects()[1]; }
    float GetWalkSpeed() const override;
    bool IsLevelEnding() const override { return m_walkHome != 0; }
    void SetHouse(int workerType, LevelObject& house) override;
    LevelObject* GetHouse(int workerType) const override;
    void ClearClickTarget() override { m_clickTarget = nullptr; }
    std::vector<int> GetQueuedCommands() const override { return m_queue.Ids(); }
    void RestoreCommands(const std::array<int, 3>& objectIds) override;
    bool HasAchievement(int index) const override;
    void AwardAchievement(int index) override;
    int StartObstacleWork(LevelObject& object) override;
    bool OnObstacleCleared(LevelObject& object) override;
    void OnBuildingCompleted(LevelObject& building) override;
    void DeliverGoods(LevelObject& target) override;
    void AddDeliveryBonus(int amount) override;

    // The level's end. A forced end of the running level (pause menu or
    // cheat; result 1-3 is the medal index + 1, anything else leaves the
    // medal to the clock) decides it on the next tick. A lost mini-game is decided at
    // once. The end sequence is told these with the current level.
    void ForceLevelEnd(int result);
    void LoseLevel();
    bool IsLost() const { return m_lost; }
    bool IsForcedEnd() const { return m_forcedEnd; }
    int GetForcedResult() const { return m_forcedResult; }
    bool IsTrophyCheat() const { return m_trophyCheat; }
    LevelEndRun DescribeRun() const;

    // Hover and tooltips. The tick hovers the mouse point set here (the
    // application's, centred, y up).
    void SetMousePoint(Vec2 mouse) { m_mouse = mouse; }
    // The bird or target under the point; true when the hovered object
    // changed (its tooltip shows, or the hint goes).
    bool UpdateHover(Vec2 mouse);
    // The object becomes the click target and its tooltip shows; none hides
    // the hint.
    void ShowObjectTooltip(LevelObject* object);

    // Selectors and queue numbers, drawn by the level.
    struct SelectorLook
    {
        int slot = 0;      // selector frame 0-6
        float fill = 1.0f; // share of the costs in stock, 0..1
        bool ready = true; // a worker can start the job now
    };
    SelectorLook GetSelectorLook(const LevelObject& target);
    void DrawSelector(LevelObject& target) override;
    void DrawQueueNumber(LevelObject& waypoint) override;

    // Every frame: the objects' motion, the scene clock, the signs' and the
    // birds' motion. The application's time of the frame times the
    // ornament's pulse.
    void AnimateScene(float frameTime);
    void ResetSceneClock() override { m_sceneClock = 0.0f; }
    float GetSceneClock() const override { return m_sceneClock; }

    // Birds: bird i (or a new one) enters at its edge with a random look.
    void SpawnBird(size_t index);
    void MoveBirds(float frameTime);
    const ObjectList& Birds() const { return m_birds; }
    Vec2 GetBirdVelocity(size_t index) const;

    // A running normal level with objects is written as the profile's
    // saved level; nothing otherwise.
    void SaveGame();

    // Developer cheats, only while the application's cheat mode is on: a
    // typed character that ends a command word ("res", "win", "loose",
    // "trophy") runs it with its notice; the number-pad keys multiply, plus
    // and minus set and step the application's time scale.
    void ApplyCheat(int character);
    void OnKeyDown(int key);

    // Mini-game phases. The phase timer is below 0 while the next target
    // number is waited for (ms to go), the active number above 0, 0 when
    // none is active.
    void StartPhase() override;
    void ArmPhaseTimer();
    void UpdatePhase(float frameTime);
    // Draw the next number: the resource the hero fetches, the waypoint hit.
    void PickPhaseTarget();
    void PickPhaseWaypoint();
    void OnPhaseHit(bool hit) override;
    int GetPhaseTarget() const override { return m_phaseTimer; }
    LevelObject* GetHero(int animation) override;
    LevelObject* FindHero() const override;

private:
    bool StartLevelPlay();
    // A level that cannot start: its saved copy is deleted and the game goes
    // to the episode map. False.
    bool LeaveForMap();
    // The walk to the exit: sent from home with a start time (ms, below 0
    // waits), and its time-out counted each tick of the end sequence.
    void StartWalkToExit();
    void SendToExit(LevelObject& worker, int startTime);
    void FollowWalkToExit(float frameTime);
    void StartWeather();
    // The level screen's clocks for a start, and its level number and score
    // once the level is prepared.
    void StartLevelClocks();
    void ShowLevelHud();
    void ReplaySavedBars();
    void UpdatePlay(float frameTime);
    void PreloadTextures();
    void CheckLevelEnd();
    void EndPlay(bool lost);
    void DrawEndShade(float frameTime);
    void FinishLevel(float frameTime);
    void ResetCamera();
    bool DispatchWorker();
    bool SendFromHome(LevelObject& worker, LevelObject& waypoint, LevelObject& target,
                      int workerType);
    LevelObject* TargetOf(const LevelObject* waypoint) const;
    bool QuestObjectsLeft() const;
    bool SendReturning(LevelObject& worker, LevelObject& waypoint, LevelObject& target);
    void StartTargetWork(LevelObject& target);
    void StartWorkerWalk(LevelObject& worker);
    const LevelObject* NodeWaypoint(int node) const;
    int WorkerTypeOf(const LevelObject& worker) const;
    void ShowHouseEmpty(int type, bool empty);
    void CheckWorkerAchievements();
    void CheckIdleAchievement();
    bool IsExtraWorkerLeaving() const;
    void RevealReachableTargets();
    // Mini-game clicks and the hero. The drawn number, 0 without a phase.
    int DrawPhaseTarget();
    ClickResult OnMiniGameClick(LevelObject& object);
    void ClickPhaseWaypoint(LevelObject& waypoint, LevelObject& target, int type);
    void ClickCreature(LevelObject& creature, int type);
    bool WalkHero(LevelObject& waypoint, LevelObject& target, int type);
    void PlayPhaseHit(const LevelObject& at);
    void ShowHeroClick(const LevelObject& at);
    void EndHeroClick(float frameTime);
    // The screen's share of a level start: objectives, the briefing's title
    // and the briefing, or for a resumed level the start prompt at once.
    void PresentLevelStart(bool saved);
    // Before play: the reachable targets show (normal levels and the
    // mini-game phases that need them), then the start prompt.
    void RevealAndPrompt();

    Level& m_level;
    LevelControllerHost* m_host;
    Economy* m_economy = nullptr;
    LevelBehaviour* m_behaviour = nullptr;
    int m_commandState = kNoFreeWorker;
    LevelEndSequence* m_levelEnd = nullptr;
    AchievementAwards* m_awards = nullptr;
    LevelObject* m_parked = nullptr;
    GameSounds* m_sounds;
    std::function<void(LevelObject&)> m_reveal; // made once: the tick reuses it
    bool m_freeWorker = false;
    bool m_buttonDown = false;
    bool m_started = false;
    float m_stateTime = 0.0f;
    LevelObject* m_hovered = nullptr;
    LevelObject* m_clickTarget = nullptr;
    LevelObject* m_hero = nullptr;
    bool m_resumeSaved = false;
    std::array<int, 3> m_questResources{};
    std::array<int, 2> m_questObjects{};
    float m_walkFactor = 1.0f;
    float m_workTimeFactor = 1.0f;
    float m_respawnFactor = 1.0f;
    float m_periodFactor = 1.0f;
    float m_speedFactor = 1.0f;
    Vec2 m_centre;
    float m_scaleOffset = 0.0f;
    LevelEffectList m_worldEffects;
    LevelEffectList m_endEffects;
    LevelEffectList m_topEffects;
    Rect m_view{};

    // Per-level words, reset at each start.
    enum WalkHome
    {
        kNoWalk = 0,
        kWalking = 1,
        kAllHome = 2,
    };
    int m_walkHome = kNoWalk;
    float m_walkHomeTime = 0.0f; // ms since the walk to the exit began
    std::array<LevelObject*, 6> m_houses{};
    bool m_clockStopped = false;
    CommandQueue m_queue;

    std::vector<int> m_route; // route searches reuse it

    // How the level ends; cleared at each start.
    bool m_lost = false;
    bool m_forcedEnd = false;
    bool m_forcedByCheat = false;
    bool m_trophyCheat = false;
    int m_forcedResult = -1;
    float m_sinceFirework = 0.0f; // ms since the last firework of the end

    // Hover and scene.
    LevelObject* FindHoverCandidate(Vec2 point);
    bool IsHoverable(const LevelObject& object) const;
    void ShowTargetTooltip(LevelObject& waypoint, LevelObject& target);
    Vec2 SelectorPosition(const LevelObject& target) const;
    void OnBirdClick(LevelObject& bird);
    void DrawBirds(float frameTime);
    void ClearBirds();

    Vec2 m_mouse;
    float m_sceneClock = 0.0f;
    SceneHelpers m_helpers;
    ObjectTooltip m_tooltip;
    ObjectList m_birds;
    std::vector<Vec2> m_birdVelocity; // units per ms, by bird
    std::string m_saveText;           // kept for its capacity
    int m_queueFont = -1;             // read from the value table at the first draw
    float m_queueFontSize = 0.0f;
    std::u16string m_queueText;

    // Mini-game words.
    int m_phaseTimer = 0;
    int m_lastTarget = -1;
    float m_heroClickTime = 0.0f; // ms the hero's click animation still runs
};
