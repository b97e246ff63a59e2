#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/sound_slots.h"
#include "engine/math/vectors.h"
#include "engine/render/rect.h"
#include "world/objects/level_effect.h"
#include "world/objects/message_record.h"
#include "world/objects/object_animation.h"
#include "world/objects/object_class.h"
#include "world/objects/object_flags.h"
#include "world/objects/oriented_box.h"
#include "world/objects/worker_job.h"

struct ObjectDesc;
struct PathNode;
struct SelectorInfo;

// Everything on a level map: buildings, resources, decorations,
// backgrounds, waypoints, effect spots, fog patches, workers and birds.
// The fields are the object's state; the level, the controller and the
// jobs read and change them directly.
class LevelObject
{
public:
    static constexpr int kLinks = 3;
    static constexpr int kFullFade = 1275; // fade value of full opacity (alpha x 5)

    explicit LevelObject(std::string_view texture = {});
    ~LevelObject();
    LevelObject(const LevelObject&) = delete;
    LevelObject& operator=(const LevelObject&) = delete;

    // Subclass 2, class 0, no flags; the sprite of the name (flag b and the
    // full-screen box when its texture is a composite background, else the
    // sprite's size); white; every part, link and time cleared. Id,
    // tex_speed, scroll offset, description and fade time stay.
    void Init(std::string_view textureName);
    // Deletes the job, the animation, the effects and the message record and
    // stops the looping sound.
    void FreeParts();
    // Flags, id, class, subclass, box, tex_speed, scroll offset, respawn,
    // animtime, links, obj_link and the texture name; own copies of the
    // animation (timer 0) and the message record. Effects, object pointers,
    // class data and times are not copied.
    void CopyTo(LevelObject& target) const;

    // The name and its sprite; nothing else.
    void SetSpriteName(std::string_view name);
    // The name and its sprite, fitted to the sprite; a named animation with a
    // width and height gives the box that size around its centre.
    void SetTexture(std::string_view name);
    // The name and its sprite, keeping the animation (frame and timer 0);
    // the named animation's non-zero values override the sheet and size.
    void ChangeTexture(std::string_view name);
    // UVs and size from the sprite (a frame cell for animated objects other
    // than waypoints), angle 0; nothing without a sprite.
    void FitToSprite();

    // Inside the box's ellipse; the radii grow by 16 in mini-game levels.
    bool HitTest(Vec2 point, bool miniGame) const;
    // False when the rotated box lies wholly outside the rectangle (x1 left,
    // y1 top, x2 right, y2 bottom).
    bool IsVisibleIn(const Rect& view) const;
    // Where the objective sign hangs: (0, -offs) of the description for
    // resources and buildings, else of the back-pointer object's when that
    // is a resource; (0, 0) otherwise.
    Vec2 GetAnchorOffset() const;
    // The respawn maximum is set and the object does not sway.
    bool CanRespawn() const { return respawn[1] != 0 && !Has(kFlagSway); }

    // Attaches the named effect at the box centre and sets flag v; without
    // such an effect flag v is cleared. Returns the item it replaces, for the
    // caller to let play out.
    [[nodiscard]] std::unique_ptr<LevelEffectItem> AttachEffect(std::string_view name);
    // Effect spots: subclass = id and the effect of that particle entry.
    void SetParticleInfo(int id);
    // Workers: the picture, sheet and size of worker animation record
    // [subclass][number]; nothing outside the table. Without a size in the
    // record or a sprite the box keeps its size.
    void SetWorkerAnim(int number);

    bool Has(uint32_t flag) const { return (flags & flag) != 0; }
    bool IsHidden() const { return Has(kFlagHidden); }
    bool Is(ObjectClass kind) const { return objectClass == kind; }

    std::string textureName;
    uint32_t flags = 0;
    uint16_t id = 0;
    ObjectClass objectClass = ObjectClass::Plain;
    uint16_t subclass = 0;
    OrientedBox box;
    Vec2 texSpeed;
    Vec2 scrollOffset;                   // each within -1..1
    std::array<int, 2> respawn{};        // seconds (min, max); (1, 1) instant, no fading
    std::array<int, 3> animTime{};       // idle pause min, max (10 ms), countdown (ms)
    std::array<int, kLinks> links{};     // waypoints: ids of linked waypoints
    std::array<int, kLinks> backLinks{}; // waypoints: ids linking here
    int objLink = 0;                     // id of the linked object, 0 none

    std::unique_ptr<ObjectAnimation> animation;
    std::unique_ptr<LevelEffectItem> attachedEffect;
    std::optional<MessageRecord> message;
    std::unique_ptr<LevelEffectItem> particleEffect;

    // References into the tables and the level, valid while it is loaded.
    const ObjectDesc* description = nullptr;
    LevelObject* linkedObject = nullptr;
    LevelObject* backPointer = nullptr; // the last object linking here

    // Class data, each of its own type.
    std::unique_ptr<WorkerJob> job;         // workers
    PathNode* pathNode = nullptr;           // waypoints; owned by the level
    const SelectorInfo* selector = nullptr; // targets: selector placement

    int fadeDirection = 0;  // 0 none, 1 in, -1 out, 2 and -2 twice as fast
    float fadeValue = 0.0f; // 0..kFullFade
    int respTime = 0;       // game time (ms) of the next respawn; -1 none
    int startTime = 0;      // game time (ms) the respawn wait began
    int soundId = 0;        // SoundDesc id of a frame-triggered work sound
    SoundHandle loopingSound = 0;
    int fadeTime = kFullFade; // ms of a full fade
};
