#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"
#include "world/level/mini_game_phase.h"
#include "world/objects/level_effect.h"
#include "world/objects/object_list.h"
#include "world/objects/path_node.h"

class LevelControllerHooks;
class LevelScreen;
class ObjectBehaviour;

// A progress bar of a resumed level, replayed once by the controller.
struct SavedBar
{
    enum Kind
    {
        kObstacle = 0, // id: object id
        kBonus = 1,    // id: bonus index 0-5
    };
    int kind = kObstacle;
    int id = 0;
    int cur = 0; // bar value
    int max = 0; // bar length (ms)

    bool operator==(const SavedBar&) const = default;
};

// The level that is loaded: settings, clocks and counters, the objects and
// workers, the route network, the effect lists, the bars of a resumed level
// and the phases of a mini-game. Main thread only. It reads no clock: the
// controller hands it the frame time.
class Level
{
public:
    static constexpr int kSpecialNodes = 13;
    static constexpr int kOrdinaryWorkers = 6;
    static constexpr int kSpecialWorkerTypes = 5;
    static constexpr int kWorkers = kOrdinaryWorkers + kSpecialWorkerTypes;
    static constexpr int kBonuses = 6;
    static constexpr int kResources = 3; // food, wood, gold

    enum Mode
    {
        kModeNormal = 0,
        kModeNormalAlt = 1,
        kModeMap = 2, // the episode map: drawn, never updated
        kModeMiniGame = 3,
    };
    enum State
    {
        kStateLoaded = 0,
        kStatePlaying = 1,
        kStateResumed = 2, // a saved level
        kStateDecided = 3,
    };

    Level();
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // The level screen, the controller and the objects' behaviour; null
    // sets the one that does nothing.
    void SetScreen(LevelScreen* screen);
    void SetController(LevelControllerHooks* controller);
    void SetBehaviour(ObjectBehaviour* behaviour);
    LevelScreen& Screen() const { return *m_screen; }
    LevelControllerHooks& Controller() const { return *m_controller; }
    ObjectBehaviour& Behaviour() const { return *m_behaviour; }

    // Every field to its reset value; objects, workers, nodes, effects, bars
    // and phases deleted. bonus_time, phase_total and health stay.
    void Reset();
    // Reads LevelFileName() through the file system. A missing or refused
    // file leaves the level reset; false then.
    bool Load();
    // Reads a level file or saved level. A refused document leaves the
    // level reset and answers false, with the reason in GetError() and one
    // log line naming the source.
    bool ReadXml(const void* text, size_t length, std::string_view source = "level text");
    // Appends the saved-level text. Always true.
    bool WriteXml(std::string& out) const;
    // Indexes the special nodes, prepares every object and makes the
    // workers of a normal level. A normal level without a home waypoint,
    // and a level file with a repeated id or a link to nothing, are refused
    // as a read is: reset, false.
    bool Prepare();

    // Per-frame update of the objects, then the workers (objects appended
    // meanwhile are updated too); then the dead are deleted, and every
    // reference to them dropped.
    void Update(float frameTime);
    // Per-frame motion of the objects, then the workers.
    void MoveObjects(float frameTime);
    // Draws the level in its layers; effects advance by the frame time.
    void Draw(float frameTime);
    // The fog band at the top of the view.
    void DrawFog() const;

    // Mini-game phases.
    void CheckPhaseGoal();
    void CountPhaseHit();
    MiniGamePhase* CurrentPhase() { return phases.empty() ? nullptr : &phases.front(); }
    int CurrentPhaseType() const { return phases.empty() ? -1 : phases.front().type; }

    // Difficulty 0 easy, 1 normal, any other hard.
    int GetTimeLimit(int difficulty) const;
    bool IsNormalMode() const { return mode == kModeNormal || mode == kModeNormalAlt; }

    // Look-ups; null when there is none. Workers are not searched.
    LevelObject* FindObject(int id) const { return objects.FindById(id); }
    LevelObject* FindObjectByClass(ObjectClass objectClass, int subclass) const;
    PathNode* FindPathNode(const LevelObject* waypoint) const;
    // The centre of the node's waypoint; (0, 0) for an index outside.
    Vec2 GetNodePosition(int nodeIndex) const;
    // Ordinary worker 0-5 and special worker of type 1-5; null outside.
    LevelObject* GetWorker(int index) const;
    LevelObject* GetSpecialWorker(int type) const;

    // A new object of id object_count (which then grows), appended.
    LevelObject& AddObject(std::string_view textureName, Vec2 point);
    // A copy of the object (LevelObject::CopyTo), in no list.
    std::unique_ptr<LevelObject> CloneObject(const LevelObject& object) const;
    // Pauses or resumes every object's looping sound.
    void PauseObjectSounds(bool pause) const;

    void PlayEffect(std::string_view name, Vec2 point) { effects.Add(name, point); }
    void PlayGroundEffect(std::string_view name, Vec2 point) { groundEffects.Add(name, point); }

    // Why the last read or prepare refused the level; empty when it did not.
    const std::string& GetError() const { return m_error; }

    int mode = kModeNormal;
    int medal = 0;
    int timeEasy = 360;
    int timeNorm = 240;
    int timeHard = 120;
    int music = 0;
    int effect = 0;
    int period = 10;
    int workerCount = 1;
    int workersFree = 0;
    float runSpeed = 20.0f;
    int storage = 20;
    int objectCount = 0; // objects read from the file
    int bonusSpeed = 100;
    std::array<int, kBonuses> bonusCost{};
    std::array<int, kResources> resources{};
    std::array<int, kResources> income{};
    std::array<int, kResources> questRes{};
    std::array<int, kResources> collected{};
    int questObjectCount = 0;
    int workerTypes = 1;
    int fogHeight = 0;
    uint32_t fogColor = 0xFFFFFFFFu;
    int nextId = 1;
    int workerLayer = 0; // index in objects at which the workers are drawn
    int levelTime = 0;
    int periodTime = 0;
    int bonusTime = 0;
    int clicksCount = 0;
    int bonusUsed = 0;
    int clocksStopped = 0;

    ObjectList objects;
    ObjectList workers;
    // Entry s - 1: the node of the last waypoint of subclass s.
    std::array<PathNode*, kSpecialNodes> specialNodes{};
    LevelEffectList groundEffects;
    std::vector<LevelEffectItem*> objectEffects; // this frame's, not owned
    LevelEffectList effects;
    std::vector<std::unique_ptr<PathNode>> pathNodes;
    std::vector<SavedBar> savedBars;
    std::vector<LevelObject*> topObjects; // drawn last this frame, not owned
    std::deque<MiniGamePhase> phases;
    int phaseTotal = 0;
    int health = 0;
    int state = kStateLoaded;
    int gameTime = 0; // ms of play; the respawn clock
    // The respawn clock signs (over a resource without and with a linked
    // object), made from the helper table on first use; Reset drops them
    // with the pictures they were made from.
    std::array<std::unique_ptr<LevelObject>, 2> respawnClocks;
    bool respawnClocksMade = false;

private:
    // Resets the level, keeps the reason and logs it; false.
    bool Refuse(std::string_view source, std::string reason);
    bool ReadDocument(const void* text, size_t length, std::string& reason);
    bool CheckPrepared(std::string& reason) const;
    void CreateWorkers();
    void ForgetDead();
    void DrawOverlays();
    void RenderObjectEffects(float frameTime, bool advance);

    LevelScreen* m_screen;
    LevelControllerHooks* m_controller;
    ObjectBehaviour* m_behaviour;
    std::string m_error;
    std::string m_source = "level text"; // the name of the last document read
    const LevelObject* m_maskOverlay = nullptr;
    std::vector<LevelObject*> m_fogPatches; // the draw pass's, kept for its capacity
};

// The level the game plays.
extern Level g_level;

// "level_%02d_%02d.xml" of the current episode and level.
std::string LevelFileName();
// floor(value x 10^n + 0.5) / 10^n.
float RoundToDecimals(float value, int decimals);
