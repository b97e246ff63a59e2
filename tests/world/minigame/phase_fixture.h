#pragma once

#include <string>
#include <vector>

#include "tests/world/behaviour/behaviour_fixture.h"
#include "tests/world/income/economy_fixture.h"
#include "world/controller/level_controller.h"
#include "world/jobs/worker_jobs.h"
#include "world/level/current_level.h"
#include "world/minigame/mini_game_objects.h"
#include "world/tables/anim_desc.h"
#include "world/tables/object_desc.h"

// Resource 301 is what the hero fetches or visits (worker type 1, no work
// time); 302 a target of no one's.
inline const char* const kPhaseDescs = R"(<DescTable>
  <Object id="301" time="0" work="1"/>
  <Object id="302" time="0"/>
</DescTable>)";

// The hero's records: walk, stand, pose and a click of 4 frames of 50 ms.
inline const char* const kHeroAnims = R"(<DescTable>
  <Worker wp="1" id="0" name="hero_walk" l="4" x="4" y="8" t="50" w="40" h="40"/>
  <Worker wp="1" id="1" name="hero_stand" l="4" x="4" y="8" t="50" w="40" h="40"/>
  <Worker wp="1" id="5" name="hero_pose" l="4" x="4" y="8" t="50" w="40" h="40"/>
  <Worker wp="1" id="6" name="hero_click" l="4" x="4" y="8" t="50" w="40" h="40"/>
</DescTable>)";

// The level screen of a mini-game as the HUD keeps it: the phase counter,
// the hero's lives (the level is lost at 0) and the hint.
class PhaseScreen : public RecordingScreen
{
public:
    void OnHeroHit() override
    {
        ++heroHits;
        if (--lives <= 0 && controller && controller->GetStateTime() < 0.0f)
            controller->LoseLevel();
    }
    void ShowMiniGameHint(const std::string& picture) override
    {
        hints.push_back(picture);
        hintShown = true;
    }
    void HideMiniGameHint() override { hintShown = false; }

    LevelController* controller = nullptr;
    int lives = 0;
    int heroHits = 0;
    std::vector<std::string> hints;
    bool hintShown = false;
};

// A mini-game level 1-1 played by the controller over the objects'
// behaviour, the worker jobs and the mini-game objects, moved, ticked and
// drawn every frame (animations advance as they are drawn), with fixed
// frame times.
class PhaseTest : public BehaviourTest
{
protected:
    static constexpr float kFrame = 20.0f;

    void SetUp() override
    {
        BehaviourTest::SetUp();
        Write("objects_names.xml", "<StringTable/>");
        Write("objects_params.xml", kPhaseDescs);
        Write("anim_params.xml", kHeroAnims);
        Mount();
        ASSERT_TRUE(LoadObjectDescs());
        ASSERT_TRUE(LoadAnimDescs());
        g_currentEpisode = 1;
        g_currentLevel = 1;
        hud.level = &level;
        hud.controller = &control;
        level.SetScreen(&hud);
        level.SetController(&control);
        behaviour.SetJobs(&jobs);
        control.SetBehaviour(&behaviour);
        control.SetSounds(&sounds);
    }

    void TearDown() override
    {
        control.UnloadLevel();
        BehaviourTest::TearDown();
    }

    // A mode-3 level of those objects and its mini-game of those phases,
    // started and in play.
    bool Start(const std::string& objects, const std::string& phases, int health = 3)
    {
        Write("level_01_01.xml", "<level mode=\"3\">" + objects + "</level>");
        Write("mini_games.xml", "<MiniGames><MiniGame episode=\"1\" level=\"1\" health=\"" +
                                    std::to_string(health) + "\">" + phases +
                                    "</MiniGame></MiniGames>");
        Mount();
        if (!control.LoadAndStart())
            return false;
        control.BeginPlay();
        hud.lives = level.health;
        return true;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count && control.IsStarted(); ++i) {
            control.AnimateScene(kFrame);
            control.Tick(kFrame);
            control.Draw(kFrame);
        }
    }

    // Frames until the condition holds; false when it does not within the
    // limit.
    template <typename Condition>
    bool RunUntil(Condition condition, int limit = 3000)
    {
        for (int i = 0; i < limit; ++i) {
            if (condition())
                return true;
            Frames(1);
        }
        return condition();
    }

    LevelObject& Object(int id) { return *level.FindObject(id); }
    LevelObject& Hero() { return *control.FindHero(); }
    void Click(LevelObject& object) { control.OnClick(&object); }
    int PhaseType() const { return level.CurrentPhaseType(); }
    std::vector<std::string> Effects() const
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < level.effects.Size(); ++i)
            names.push_back(level.effects.At(i).GetName());
        return names;
    }
    bool Won() const { return control.GetStateTime() >= 0.0f && !control.IsLost(); }
    bool Lost() const { return control.GetStateTime() >= 0.0f && control.IsLost(); }

    PhaseScreen hud;
    RecordingSounds sounds;
    WorkerJobs workers{level, behaviour};
    MiniGameObjects jobs{level, behaviour, workers};
    LevelController control{level};
};
