#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/world/level/level_fixture.h"
#include "world/behaviour/job_hooks.h"
#include "world/behaviour/level_behaviour.h"
#include "world/minigame/mini_game_objects.h"

// The level screen, counting the strikes at the hero.
class MiniGameScreen : public RecordingScreen
{
public:
    void OnHeroHit() override { ++heroHits; }
    int heroHits = 0;
};

// Controller hooks recording the hits reported, with a settable target.
class MiniGameController : public RecordingController
{
public:
    void OnPhaseHit(bool hit) override { phaseHits.push_back(hit); }
    int GetPhaseTarget() const override { return target; }
    std::vector<bool> phaseHits;
    int target = 0;
};

// Worker jobs that only record whom they were asked to walk.
class RecordedWalks : public JobHooks
{
public:
    void UpdateWorker(LevelObject& worker, float) override { walked.push_back(worker.id); }
    void OnAnimFrame(LevelObject& object, int frame, int) override
    {
        frames.push_back({object.id, frame});
    }
    std::vector<int> walked;
    std::vector<std::array<int, 2>> frames;
};

// A mini-game level read from text and prepared, its objects run by the
// mini-game objects, frame by frame with fixed frame times.
class MiniGameTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        hud.level = &level;
        level.SetScreen(&hud);
        level.SetController(&hooks);
        level.SetBehaviour(&behaviour);
        behaviour.SetJobs(&objects);
    }

    void TearDown() override
    {
        level.Reset();
        level.SetBehaviour(nullptr);
        level.SetController(nullptr);
        level.SetScreen(nullptr);
        LevelTest::TearDown();
    }

    // The objects of a mode-3 level, one phase.
    void Load(const std::string& objectsXml, const MiniGamePhase& phase)
    {
        const std::string text = "<level mode=\"3\">" + objectsXml + "</level>";
        ASSERT_TRUE(Read(text)) << level.GetError();
        ASSERT_TRUE(level.Prepare()) << level.GetError();
        level.phases = {phase};
    }

    static MiniGamePhase Phase(int type, int count, int speed)
    {
        MiniGamePhase phase;
        phase.type = type;
        phase.count = count;
        phase.startCount = count;
        phase.speed = speed;
        phase.effect2 = "phase_fx";
        return phase;
    }

    // Frames of the level: motion, then the update.
    void Step(float frameTime, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            level.MoveObjects(frameTime);
            level.Update(frameTime);
        }
    }

    LevelObject& Object(int id)
    {
        LevelObject* object = level.FindObject(id);
        EXPECT_NE(object, nullptr) << id;
        return *object;
    }

    // Names of the level effects started so far.
    std::vector<std::string> Effects() const
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < level.effects.Size(); ++i)
            names.push_back(level.effects.At(i).GetName());
        return names;
    }

    // The ids of the waypoints of a path of node indices.
    std::vector<int> PathIds(const std::vector<int>& path) const
    {
        std::vector<int> ids;
        for (int index : path)
            ids.push_back(level.pathNodes[static_cast<size_t>(index)]->waypoint->id);
        return ids;
    }

    static float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    MiniGameScreen hud;
    MiniGameController hooks;
    LevelBehaviour behaviour{level};
    RecordedWalks walks;
    MiniGameObjects objects{level, behaviour, walks};
};
