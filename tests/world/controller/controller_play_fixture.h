#pragma once

#include <string>
#include <vector>

#include "tests/world/jobs/job_fixture.h"
#include "world/controller/level_controller.h"
#include "world/controller/level_controller_host.h"
#include "world/income/economy.h"
#include "world/level/current_level.h"

// Descriptions: resource 1 tree (2 s, a yield of 2 food); buildings 1
// workers' house (2 workers), 2 and 3 special houses of types 2 and 7,
// 14 storage (upgrade level 4, one wood income).
inline const char* const kControllerDescs = R"(<DescTable>
  <Object id="1" time="20" ani="1" ret="1" fade="500" income="2,0,0"/>
  <Object class="1" id="1" type="2" value="2"/>
  <Object class="1" id="2" type="5" value="2"/>
  <Object class="1" id="3" type="5" value="7"/>
  <Object class="1" id="14" type="1" income="0,1,0"/>
</DescTable>)";

// Home 1; the tree (a quest object to destroy) at waypoint 2; the houses
// and the storage stand apart, off the network. Unless the attributes set
// another, the goal of 99 gold keeps the level running.
inline std::string ControllerLevel(const std::string& attributes)
{
    const std::string goal =
        attributes.find("quest_res") == std::string::npos ? R"(quest_res="0,0,99" )" : "";
    return R"(<level mode="0" run_speed="20" storage="50" )" + goal + attributes + R"(>
  <object id="1" class="3" subclass="1" pos="0,0" size="20,20" links="2"/>
  <object id="2" class="3" pos="100,0" size="20,20" links="1" obj_link="10"/>
  <object id="3" class="3" subclass="3" pos="-100,-100" size="20,20"/>
  <object id="10" tex="tree" class="1" subclass="1" flags="k" pos="110,10" size="30,30" respawn="0,0"/>
  <object id="30" tex="house" class="2" subclass="1" pos="-200,0" size="40,40"/>
  <object id="31" tex="hut" class="2" subclass="2" pos="-200,100" size="40,40"/>
  <object id="32" tex="odd" class="2" subclass="3" pos="-200,200" size="40,40"/>
  <object id="33" tex="store" class="2" subclass="14" pos="200,200" size="40,40"/>
</level>)";
}

// Obstacle bars started by the economy run on the job screen's clock.
class ControllerScreen : public JobScreen
{
public:
    void AddObstacleBar(int id, float seconds, Vec2) override
    {
        bars[id] = seconds * 1000.0f;
        barSeconds.push_back(seconds);
    }
    void FlashMissingResource(int resource) override { missingFlashes.push_back(resource); }
    std::vector<float> barSeconds;
    std::vector<int> missingFlashes;
};

// A profile whose saved level is the text set here; the music is logged.
class SavedLevelHost : public LevelControllerHost
{
public:
    bool ReadSavedLevel(std::string& text) override
    {
        text = save;
        return !save.empty();
    }
    void PlayMusic(std::string_view name) override { music.emplace_back(name); }
    std::string save;
    std::vector<std::string> music;
};

// The controller over the level file "level_01_01.xml", with the object
// behaviour, the worker jobs and the economy, run frame by frame.
class ControllerPlayFixture : public BehaviourTest
{
protected:
    static constexpr float kFrame = 20.0f;

    void SetUp() override
    {
        BehaviourTest::SetUp();
        Write("objects_names.xml", "<StringTable/>");
        Write("objects_params.xml", kControllerDescs);
        Write("anim_params.xml", JobAnims(""));
        Mount();
        ASSERT_TRUE(LoadObjectDescs());
        ASSERT_TRUE(LoadAnimDescs());
        g_currentEpisode = 1;
        g_currentLevel = 1;
        level.SetScreen(&bars);
        level.SetController(&control);
        behaviour.SetJobs(&jobs);
        control.SetEconomy(&economy);
        control.SetBehaviour(&behaviour);
    }

    void TearDown() override
    {
        control.UnloadLevel();
        BehaviourTest::TearDown();
    }

    // The content is indexed when it is mounted.
    void WriteLevelFile(const std::string& text)
    {
        Write("level_01_01.xml", text);
        Mount();
    }
    void WriteLevel(const std::string& attributes = "")
    {
        WriteLevelFile(ControllerLevel(attributes));
    }

    bool Start(const std::string& attributes = "")
    {
        WriteLevel(attributes);
        return control.LoadAndStart();
    }

    LevelObject& Object(int id) { return *level.FindObject(id); }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            bars.Tick(kFrame);
            control.Tick(kFrame);
        }
    }

    ControllerScreen bars;
    WorkerJobs jobs{level, behaviour};
    Economy economy{level, behaviour};
    SavedLevelHost host;
    LevelController control{level, &host};
};
