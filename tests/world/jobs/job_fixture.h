#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/world/behaviour/behaviour_fixture.h"
#include "world/jobs/worker_jobs.h"
#include "world/routes/route_search.h"
#include "world/tables/anim_desc.h"
#include "world/tables/object_desc.h"

// Descriptions: resources 1 tree (2 s, yield), 2 rock (1 s), 3 ruin (a
// house for one more worker, no work time), 4 hut (the house of special
// worker 2); buildings 1 lot (5 s), 2 store (storage 10), 3 lodge (13:
// three workers more than the store's value).
inline const char* const kJobDescs = R"(<DescTable>
  <Object id="1" time="20" ani="1" ret="1" fade="500"/>
  <Object id="2" time="10" fade="400"/>
  <Object id="3" time="0" type="5" value="0"/>
  <Object id="4" time="0" type="5" value="2"/>
  <Object class="1" id="1" time="50" fade="1275" income="1,0,0"/>
  <Object class="1" id="2" time="30" fade="1275" type="1" value="10" income="3,0,0"/>
  <Object class="1" id="3" time="30" fade="1275" type="2" value="13" income="5,1,0"/>
</DescTable>)";

// Worker sheets of 4 frames per direction, and the records a test adds.
inline std::string JobAnims(const std::string& extra)
{
    return R"(<DescTable>
  <Worker wp="0" id="0" name="walk" l="4" x="8" y="4" t="50" w="32" h="32"/>
  <Worker wp="0" id="1" name="carry" l="4" x="8" y="4" t="50" w="32" h="32"/>
  <Worker wp="0" id="4" name="chop" l="4" x="8" y="4" t="50" w="32" h="32"/>
  <Worker wp="2" id="0" name="walk2" l="4" x="8" y="4" t="50" w="32" h="32"/>
)" + extra +
           "</DescTable>";
}

// Home 1 in the middle; the tree at 2, the rock (with a stump and a fog
// patch behind it) at 3, the building lot at 4, the ruin at 5. The home of
// special worker 2 is 6; its hut lies at 7, beyond it.
inline const char* const kJobLevel = R"(<level mode="0" run_speed="20">
  <object id="1" class="3" subclass="1" pos="0,0" size="20,20" links="2,3,4"/>
  <object id="2" class="3" pos="100,0" size="20,20" obj_link="10"/>
  <object id="3" class="3" pos="0,100" size="20,20" obj_link="20"/>
  <object id="4" class="3" pos="0,-100" size="30,40" obj_link="30"/>
  <object id="5" class="3" pos="-100,0" size="20,20" links="1" obj_link="40"/>
  <object id="6" class="3" subclass="3" pos="-100,-100" size="20,20" links="1"/>
  <object id="7" class="3" pos="-200,-100" size="20,20" links="6" obj_link="50"/>
  <object id="10" tex="tree" class="1" subclass="1" pos="110,10" size="30,30" respawn="5,8"/>
  <object id="20" tex="rock" class="1" subclass="2" pos="10,110" size="30,30" respawn="0,0" obj_link="21"/>
  <object id="21" tex="stump" class="0" flags="i" pos="10,110" size="30,30" obj_link="22"/>
  <object id="22" tex="fog" class="5" pos="10,150" size="60,30"/>
  <object id="30" tex="lot" class="2" subclass="1" pos="0,-110" size="40,40" obj_link="31"/>
  <object id="31" tex="site" class="0" flags="i" pos="0,-110" size="40,40" obj_link="32"/>
  <object id="32" tex="store" class="2" subclass="2" flags="i" pos="0,-110" size="40,40" obj_link="33"/>
  <object id="33" tex="site" class="0" flags="i" pos="0,-110" size="40,40" obj_link="34"/>
  <object id="34" tex="lodge" class="2" subclass="3" flags="i" pos="0,-110" size="40,40"/>
  <object id="40" tex="ruin" class="1" subclass="3" pos="-110,0" size="30,30" respawn="0,0"/>
  <object id="50" tex="hut" class="1" subclass="4" pos="-210,-100" size="30,30" respawn="0,0"/>
</level>)";

// Obstacle bars that count down by the frame time, and what the jobs show.
class JobScreen : public RecordingScreen
{
public:
    int GetObstacleProgress(int id) const override
    {
        const auto bar = bars.find(id);
        lastProgress = bar == bars.end() ? 0 : static_cast<int>(bar->second);
        return lastProgress;
    }
    void FadeObstacleBar(int id) override { faded.push_back(id); }
    void ShowIncome(int resource, int value) override { incomes[resource] = value; }
    void Tick(float frameTime)
    {
        for (auto bar = bars.begin(); bar != bars.end();) {
            bar->second -= frameTime;
            bar = bar->second <= 0.0f ? bars.erase(bar) : std::next(bar);
        }
    }

    std::map<int, float> bars; // object id: remaining ms
    std::vector<int> faded;
    std::map<int, int> incomes;
    mutable int lastProgress = 0; // the last value answered
};

// The controller's side of a job: bars start on the screen for the work
// time, yields by the description's ret; everything else is logged.
class JobController : public BehaviourController
{
public:
    float GetWalkSpeed() const override { return level ? level->runSpeed : 0.0f; }
    bool IsLevelEnding() const override { return ending; }
    int StartObstacleWork(LevelObject& object) override
    {
        log.push_back("start " + std::to_string(object.id));
        const float time = object.description ? object.description->time : 0.0f;
        if (time <= 0.0f)
            return -1;
        screen->bars[object.id] = time * 1000.0f;
        return object.description->ani;
    }
    bool OnObstacleCleared(LevelObject& object) override
    {
        log.push_back("cleared " + std::to_string(object.id));
        return object.description && object.description->ret != 0;
    }
    void OnBuildingCompleted(LevelObject& o) override
    {
        log.push_back("built " + std::to_string(o.id));
    }
    void DeliverGoods(LevelObject& o) override { log.push_back("deliver " + std::to_string(o.id)); }
    void OnWorkerReturned(LevelObject&) override { log.push_back("returned"); }
    void RunQueue() override { log.push_back("queue"); }
    bool HasAchievement(int index) const override
    {
        return std::find(awarded.begin(), awarded.end(), index) != awarded.end();
    }
    void AwardAchievement(int index) override { awarded.push_back(index); }
    void AddDeliveryBonus(int amount) override { deliveryBonus += amount; }
    void SetHouse(int type, LevelObject& house) override { houses[type] = &house; }

    Level* level = nullptr;
    JobScreen* screen = nullptr;
    bool ending = false;
    std::vector<int> awarded;
    int deliveryBonus = 0;
    std::map<int, LevelObject*> houses;
};

// The job fixture level, prepared with its crew, run frame by frame with
// the object behaviour and the worker jobs.
class JobTest : public BehaviourTest
{
protected:
    static constexpr float kFrame = 20.0f;

    void SetUp() override
    {
        BehaviourTest::SetUp();
        Write("objects_names.xml", "<StringTable/>");
        Write("objects_params.xml", kJobDescs);
        Write("anim_params.xml", JobAnims(extraAnims));
        Mount();
        ASSERT_TRUE(LoadObjectDescs());
        ASSERT_TRUE(LoadAnimDescs());
        control.level = &level;
        control.screen = &bars;
        level.SetController(&control);
        level.SetScreen(&bars);
        behaviour.SetJobs(&jobs);
        ASSERT_TRUE(Read(kJobLevel));
        ASSERT_TRUE(level.Prepare());
    }

    LevelObject& Object(int id) { return *level.FindObject(id); }
    LevelObject& Worker(int index = 0) { return *level.workers.At(static_cast<size_t>(index)); }

    // What the controller does when it sends a worker of that type out
    // from its home node to the waypoint.
    void Send(LevelObject& worker, int waypointId, int type = 0)
    {
        WorkerJob& job = *worker.job;
        ASSERT_TRUE(FindRouteFromSpecial(level, type, &Object(waypointId), job.path));
        job.returnPath.assign(job.path.rbegin(), job.path.rend());
        worker.box.centre = level.specialNodes[static_cast<size_t>(type)]->waypoint->box.centre;
        job.destination = level.GetNodePosition(job.path.back());
        worker.flags = (worker.flags | kFlagBusy) & ~kFlagHidden;
        worker.SetWorkerAnim(0);
        worker.animation->step = 1;
    }

    // One frame of the level: bars, motion, update, drawing.
    void Frame()
    {
        bars.Tick(kFrame);
        level.MoveObjects(kFrame);
        level.Update(kFrame);
        level.Draw(kFrame);
        level.gameTime += static_cast<int>(kFrame);
        ++frames;
    }

    // Frames until the condition holds; false when it does not within the
    // limit.
    bool RunUntil(const std::function<bool()>& done, int limit = 3000)
    {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }

    bool IsHome(const LevelObject& worker) const { return worker.job->path.empty(); }
    bool AtWork(const LevelObject& worker) const { return worker.Has(kFlagAtWork); }

    // The controller's log without the drawing's entries.
    std::vector<std::string> JobLog() const
    {
        std::vector<std::string> entries;
        for (const std::string& entry : control.log) {
            if (entry != "free" && entry.rfind("selector ", 0) != 0 &&
                entry.rfind("queue ", 0) != 0)
                entries.push_back(entry);
        }
        return entries;
    }

    bool Logged(const std::string& entry) const
    {
        return std::count(control.log.begin(), control.log.end(), entry) == 1;
    }

    std::string extraAnims; // more worker records, set before SetUp
    JobScreen bars;
    JobController control;
    WorkerJobs jobs{level, behaviour};
    int frames = 0;
};
