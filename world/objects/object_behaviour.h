#pragma once

class LevelObject;

// What an object does from frame to frame and how it is drawn: the level
// calls these for each of its objects in its own order and layers. The
// base does nothing; the object animation code overrides it.
class ObjectBehaviour
{
public:
    virtual ~ObjectBehaviour() = default;

    // Set-up once the level is read.
    virtual void Prepare(LevelObject&) {}
    // Per-frame update (animation, jobs, respawn).
    virtual void Update(LevelObject&, float /*frameTime*/) {}
    // Per-frame motion step.
    virtual void Move(LevelObject&, float /*frameTime*/) {}
    // Draws the object, its animation advancing by the frame time; with
    // ghost only a hidden follow-up is drawn.
    virtual void Draw(LevelObject&, bool /*ghost*/, float /*frameTime*/) {}
    // Shows the object's message when its trigger is of that kind; the
    // message is then used up.
    virtual void TriggerDialog(LevelObject&, int /*kind*/) {}

    // The behaviour that does nothing.
    static ObjectBehaviour& None();
};
