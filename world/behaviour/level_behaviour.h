#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/vectors.h"
#include "world/objects/object_behaviour.h"

class JobHooks;
class Level;
class LevelEffectItem;
class LevelObject;
struct ObjectAnimation;
struct OrientedBox;

// The level objects' life: animation, motion, fades, the pulse, idle
// pauses, respawn, attached effects and drawing, against the level it is
// made for. Time comes only from the frame times given; random draws go
// through the game generator.
class LevelBehaviour : public ObjectBehaviour
{
public:
    static constexpr int kGhostAlpha = 128;
    static constexpr int kDepletedAlpha = 90;

    explicit LevelBehaviour(Level& level);
    ~LevelBehaviour() override;
    LevelBehaviour(const LevelBehaviour&) = delete;
    LevelBehaviour& operator=(const LevelBehaviour&) = delete;

    // The jobs that update workers and hear of animation frames; null sets
    // the ones that do nothing.
    void SetJobs(JobHooks* jobs);
    JobHooks& Jobs() const { return *m_jobs; }

    void Prepare(LevelObject& object) override;
    void Update(LevelObject& object, float frameTime) override;
    void Move(LevelObject& object, float frameTime) override;
    void Draw(LevelObject& object, bool ghost, float frameTime) override;

    // Visibility. Objects with flag j and an animation keep theirs.
    void SetActive(LevelObject& object, bool active);
    void ToggleActive(LevelObject& object);
    // Fading objects (flag h, or respawn other than (1, 1)) start the fade;
    // others take alpha 0 when hidden, else 255, at once.
    void StartFade(LevelObject& object, int direction, float value);
    void StartRespawn(LevelObject& object);

    // Effects.
    void SetParticles(LevelObject& object, bool on);
    void AttachEffect(LevelObject& object, std::string_view name);
    void DetachEffect(LevelObject& object, bool atOnce);
    void PlayDoneEffect(LevelObject& object);
    // This frame's effects of the object go to the level's effect list.
    void QueueEffects(LevelObject& object);
    // Stops the item's emission and lets it play out in the level's effects.
    void ReleaseEffectItem(std::unique_ptr<LevelEffectItem> item);

    // Messages and targets.
    void TriggerDialog(LevelObject& object, int kind) override;
    void Reveal(LevelObject& object);
    void ClearQuestFlag(LevelObject& object);

    // Four corners of the box (swayed and shaded for a swaying object,
    // tinted by the level's fog) drawn with the box's UVs and colour.
    void DrawBox(const OrientedBox& box, LevelObject* object) const;

private:
    void UpdateResource(LevelObject& object, float frameTime);
    void MoveTexture(LevelObject& object, float frameTime);
    void StepAlpha(LevelObject& object, float frameTime);
    void StepIdlePause(LevelObject& object, float frameTime);
    void ApplySway(LevelObject& object, std::array<Vec3, 4>& points, uint32_t& colour) const;

    void DrawAnimated(LevelObject& object, bool ghost, float frameTime);
    void DrawStill(LevelObject& object, bool ghost);
    void DrawTiled(const LevelObject& object) const;
    void DrawTarget(LevelObject& object);
    void DrawRespawnClock(const LevelObject& resource);
    void DrawFrame(OrientedBox& box, const ObjectAnimation& animation, bool highlight) const;
    bool IsAnimationHeld() const;
    // Logs a missing sprite or animation once per name.
    void LogMissingOnce(std::string_view what, const std::string& name);

    Level& m_level;
    JobHooks* m_jobs;
    std::set<std::string> m_logged;
};
