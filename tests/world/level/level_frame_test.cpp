/*
 * Runs single frames of a level and compares the calls they cause with an expected list. The
 * behaviour installed in the level writes to the log that the fixture's controller also fills, so
 * one vector shows the order of object callbacks and controller calls together. Entries pile up
 * from frame to frame, so a test that runs several frames clears the log between them. The fog
 * test looks at the vertices that reach a recording device instead, and the time limit test
 * compares plain return values.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "tests/support/recording_render_device.h"
#include "tests/world/level/level_fixture.h"
#include "world/objects/object_behaviour.h"

namespace {

// Records every call into the controller's log, so drawing and overlays
// share one order.
class RecordingBehaviour : public ObjectBehaviour
{
public:
    explicit RecordingBehaviour(std::vector<std::string>& log) : m_log(log) {}

    void Prepare(LevelObject& o) override { m_log.push_back("prepare " + Name(o)); }
    void Update(LevelObject& o, float) override
    {
        // Logged before the hook runs, so an object that the hook marks dead still leaves its own
        // entry.
        m_log.push_back("update " + Name(o));
        if (onUpdate)
            onUpdate(o);
    }
    void Move(LevelObject& o, float) override { m_log.push_back("move " + Name(o)); }
    void Draw(LevelObject& o, bool, float) override { m_log.push_back("draw " + Name(o)); }

    // Empty unless a test sets it, hence the check before the call: invoking an empty
    // std::function throws.
    std::function<void(LevelObject&)> onUpdate;

private:
    static std::string Name(const LevelObject& o)
    {
        // The prefix keeps the two lists apart in the log: worker 20 appears as "w20", plain
        // object 5 as "5".
        return (o.Is(ObjectClass::Worker) ? "w" : "") + std::to_string(o.id);
    }
    // A reference, so the logged vector has to outlive this object.
    std::vector<std::string>& m_log;
};

class LevelFrameTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        level.SetBehaviour(&behaviour);
    }
    void TearDown() override
    {
        // Detached before the base teardown, so that nothing done there can call into the
        // behaviour, which is destroyed before the base part of the fixture.
        level.SetBehaviour(nullptr);
        LevelTest::TearDown();
    }

    // Objects by id in file order: 1 background, 2 home, 3 waypoint, 4 fog
    // patch, 5 foreground; two workers, the second hidden.
    void ReadScene(const char* mode = "0")
    {
        // A failing ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(Read(std::string("<level mode=\"") + mode + R"(">
            <object id="1" flags="b"/><object id="2" class="3" subclass="1" flags="q"/>
            <object id="3" class="3" flags="a"/><object id="4" class="5"/><object id="5" flags="e"/>
            </level>)"));
        for (int i = 0; i < 2; ++i) {
            LevelObject& worker = level.workers.Create("", 20 + i, {});
            worker.objectClass = ObjectClass::Worker;
            worker.flags = i == 1 ? uint32_t{kFlagHidden} : 0u;
        }
        controller.log.clear();
    }

    RecordingBehaviour behaviour{controller.log};
};

TEST_F(LevelFrameTest, DrawLayers)
{
    ReadScene();
    // The new object gets id 5, the same as the file's foreground object, which is why "draw 5"
    // appears twice in the list below.
    EXPECT_EQ(level.AddObject("added", {}).id, 5); // counted in with the file's objects
    EXPECT_EQ(level.objectCount, 6);
    // Creating through the list leaves objectCount at 6, so this seventh entry is drawn after the
    // selectors and the queue, not between them and the workers.
    level.objects.Create("mask", 6, {}); // beyond them, like the mask overlay
    LevelObject top;
    top.id = 99;
    level.topObjects.push_back(&top);
    level.Draw(16.0f);
    EXPECT_EQ(controller.log, (std::vector<std::string>{"draw 1", "draw w20", "draw 5", "draw 5",
                                                        "free", "selector 3", "selector 5",
                                                        "queue 2", "draw 6", "draw 4", "draw 99"}));
    // The list holds for one frame: Draw empties it, so an object meant to be on top has to be
    // pushed again before the next one. Here that also drops the pointer to a local variable.
    EXPECT_TRUE(level.topObjects.empty());
    EXPECT_TRUE(level.objectEffects.empty());
}

TEST_F(LevelFrameTest, DrawLayerEdges)
{
    ReadScene();
    level.workerLayer = 0; // no home: workers first
    screen.dimmer = true;  // no selectors under the dimmer
    level.Draw(16.0f);
    EXPECT_EQ(controller.log,
              (std::vector<std::string>{"draw w20", "draw 1", "draw 5", "free", "draw 4"}));

    controller.log.clear();
    // With the dimmer off, the state time alone has to keep the selectors away, so the expected
    // list stays the same.
    screen.dimmer = false;
    controller.stateTime = 10.0f; // the level is not running yet
    level.Draw(16.0f);
    EXPECT_EQ(controller.log,
              (std::vector<std::string>{"draw w20", "draw 1", "draw 5", "free", "draw 4"}));

    controller.log.clear();
    level.workerLayer = 9; // past objects deleted meanwhile: after the last one
    // Both numbers now exceed the five objects present. Draw has to stop at the real end of the
    // list and still draw the workers once, here after "free".
    level.objectCount = 9;
    level.Draw(16.0f);
    EXPECT_EQ(controller.log,
              (std::vector<std::string>{"draw 1", "draw 5", "free", "draw w20", "draw 4"}));

    ReadScene("2"); // the map: no workers, no selectors
    level.Draw(16.0f);
    EXPECT_EQ(controller.log, (std::vector<std::string>{"draw 1", "draw 5", "draw 4"}));
}

TEST_F(LevelFrameTest, UpdateSeesAppendedObjectsAndDropsTheDead)
{
    ReadScene();
    behaviour.onUpdate = [this](LevelObject& o) {
        // Appends while the level is walking the same list: 50 must still get its update in this
        // frame. The hook reads o again after Create, which relies on existing objects staying
        // where they are.
        if (o.id == 1)
            level.objects.Create("", 50, {});
        // Two waypoints and the hidden worker die in mid-update. The "forget" entries come after
        // the last update, so removal waits until both lists have been walked.
        if (o.id == 2 || o.id == 3 || o.id == 21)
            o.flags |= kFlagDead;
    };
    // Object 5 points at 3, which is about to die, and 3 points back. The removal has to clear the
    // pointer in the survivor, or it would dangle.
    level.FindObject(5)->linkedObject = level.FindObject(3);
    level.FindObject(3)->backPointer = level.FindObject(5);
    level.Update(16.0f);
    EXPECT_EQ(controller.log,
              (std::vector<std::string>{"update 1", "update 2", "update 3", "update 4", "update 5",
                                        "update 50", "update w20", "update w21", "forget 2",
                                        "forget 3", "forget 21"}));
    std::vector<int> ids;
    for (size_t i = 0; i < level.objects.Size(); ++i)
        ids.push_back(level.objects[i].id);
    // The survivors keep their order, with the appended object last.
    EXPECT_EQ(ids, (std::vector<int>{1, 4, 5, 50}));
    EXPECT_EQ(level.workers.Size(), 1u);
    EXPECT_EQ(level.FindObject(5)->linkedObject, nullptr);
    // Node 0 belongs to object 2, the first waypoint in the file. The node itself stays after its
    // waypoint is gone.
    EXPECT_EQ(level.pathNodes[0]->waypoint, nullptr);

    controller.log.clear();
    level.MoveObjects(16.0f);
    EXPECT_EQ(controller.log.front(), "move 1");
    EXPECT_EQ(controller.log.back(), "move w20");
}

TEST_F(LevelFrameTest, PrepareVisitsObjectsInOrder)
{
    ASSERT_TRUE(Read(R"(<level mode="3"><object id="7"/><object id="3"/></level>)"));
    ASSERT_TRUE(level.Prepare());
    // File order decides, not the id: 7 comes before 3, and the hero is asked for after both.
    EXPECT_EQ(controller.log, (std::vector<std::string>{"prepare 7", "prepare 3", "hero 1"}));
}

TEST_F(LevelFrameTest, FogBandFadesDownFromTheTop)
{
    RecordingRenderDevice* device = nullptr;
    auto renderer = std::make_unique<Renderer>(RecordingRenderDevice::Make(device));
    renderer->SetAspectMode(kAspect16x9);
    ASSERT_TRUE(renderer->Init(false, false));
    // Discards whatever Init may have drawn, so the counts below belong to the fog.
    device->draws.clear();

    for (const int height : {0, -30}) {
        level.fogHeight = height;
        level.DrawFog();
        renderer->Flush();
        EXPECT_TRUE(device->draws.empty()) << height;
    }
    level.fogHeight = 100;
    level.fogColor = 0xFF406080u;
    level.DrawFog();
    renderer->Flush();
    ASSERT_EQ(device->draws.size(), 1u);
    const std::vector<QuadVertex>& v = device->draws[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    const float w = renderer->GetHalfWidth();
    const float h = renderer->GetHalfHeight(false);
    // Starting values far outside the screen, so the first corner replaces both.
    float top = -1e9f, bottom = 1e9f;
    for (const QuadVertex& corner : v) {
        EXPECT_EQ(std::fabs(corner.x), w);
        top = std::max(top, corner.y);
        bottom = std::min(bottom, corner.y);
        // The low 24 bits are the same at both edges; the top byte falls from FF at the upper edge
        // to 00 at the lower one.
        EXPECT_EQ(corner.colour, corner.y == h ? 0xFF406080u : 0x00406080u);
    }
    EXPECT_EQ(top, h);
    // y grows upwards, so a band of height 100 ends at h - 100.
    EXPECT_EQ(bottom, h - 100.0f);
}

TEST_F(LevelFrameTest, TimeLimitByDifficulty)
{
    ASSERT_TRUE(Read(R"(<level time_easy="1" time_norm="2" time_hard="3"/>)"));
    const int expected[] = {1, 2, 3, 3, 3};
    // 0, 1 and 2 pick the easy, normal and hard limits; 5 and -1 are out of range and get the hard
    // one, 3.
    const int difficulties[] = {0, 1, 2, 5, -1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(level.GetTimeLimit(difficulties[i]), expected[i]);
}

} // namespace
