#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "tests/support/recording_render_device.h"
#include "tests/world/level/level_fixture.h"
#include "world/behaviour/job_hooks.h"
#include "world/behaviour/level_behaviour.h"

// Controller hooks with a settable scene clock, camera, respawn factor and
// hovered object.
class BehaviourController : public RecordingController
{
public:
    float GetSceneClock() const override { return sceneClock; }
    Rect GetCameraView() const override { return view; }
    Vec2 GetCameraCentre() const override { return centre; }
    float GetRespawnFactor() const override { return respawnFactor; }
    LevelObject* GetHoveredObject() const override { return hovered; }
    void ClearHover() override { hovered = nullptr; }
    int GetDestroyedQuestObjects() const override { return destroyed; }

    float sceneClock = 0.0f;
    Rect view{-640.0f, 384.0f, 640.0f, -384.0f};
    Vec2 centre;
    float respawnFactor = 1.0f;
    LevelObject* hovered = nullptr;
    int destroyed = 0;
};

// Records the frames the animations report.
class FrameReports : public JobHooks
{
public:
    void OnAnimFrame(LevelObject& object, int frame, int count) override
    {
        reports.push_back({object.id, frame, count});
    }
    std::vector<std::array<int, 3>> reports; // id, frame, count
};

// One drawn quad: its four corners in draw order, with their colour.
struct DrawnQuad
{
    std::array<QuadVertex, 4> corners;
    uint32_t Colour() const { return corners[0].colour; }
    uint8_t Alpha() const { return static_cast<uint8_t>(corners[0].colour >> 24); }
};

// A level with the object behaviour, recording seams, the recording
// render device and a level time that advances with each step.
class BehaviourTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        level.SetController(&hooks);
        level.SetBehaviour(&behaviour);
        behaviour.SetJobs(&frames);
        renderer = std::make_unique<Renderer>(RecordingRenderDevice::Make(device));
        renderer->SetAspectMode(kAspect16x9);
        ASSERT_TRUE(renderer->Init(false, false));
        device->draws.clear();
        device->log.clear();
    }

    void TearDown() override
    {
        level.Reset();
        level.SetBehaviour(nullptr);
        level.SetController(nullptr);
        renderer.reset();
        LevelTest::TearDown();
    }

    LevelObject& Add(int id, ObjectClass kind = ObjectClass::Plain, uint32_t flags = 0,
                     Vec2 centre = {})
    {
        LevelObject& object = level.objects.Create("", id, centre);
        object.objectClass = kind;
        object.flags = flags;
        object.box.Set(centre, {8.0f, 8.0f}, 0.0f);
        return object;
    }

    static void Animate(LevelObject& object, std::array<int, 6> sheet)
    {
        object.flags |= kFlagAnimated;
        object.animation = std::make_unique<ObjectAnimation>(ObjectAnimation::FromSheet(sheet));
    }

    // Frames of the level: motion, update, then the game time moves on.
    void Step(float frameTime, int frameCount = 1)
    {
        for (int i = 0; i < frameCount; ++i) {
            level.MoveObjects(frameTime);
            level.Update(frameTime);
            level.gameTime += static_cast<int>(frameTime);
        }
    }

    // The quads drawn since the last call.
    std::vector<DrawnQuad> Quads()
    {
        renderer->Flush();
        std::vector<DrawnQuad> quads;
        for (const auto& draw : device->draws) {
            for (size_t i = 0; i + 3 < draw.vertices.size(); i += 4)
                quads.push_back({{draw.vertices[i], draw.vertices[i + 1], draw.vertices[i + 2],
                                  draw.vertices[i + 3]}});
        }
        device->draws.clear();
        return quads;
    }

    std::vector<int> QuadAlphas()
    {
        std::vector<int> alphas;
        for (const DrawnQuad& quad : Quads())
            alphas.push_back(quad.Alpha());
        return alphas;
    }

    BehaviourController hooks;
    LevelBehaviour behaviour{level};
    FrameReports frames;
    RecordingRenderDevice* device = nullptr; // owned by the renderer
    std::unique_ptr<Renderer> renderer;
};
