#pragma once

#include "world/objects/object_animation.h"

class LevelObject;

// What the worker jobs and the mini-game objects do each frame, and the
// frames their animations reach. The base is a level without jobs: workers
// and mini-game objects stand still and frames are reported to no one.
class JobHooks : public AnimFrameListener
{
public:
    // A worker's update in a normal level: walking, working, turning.
    virtual void UpdateWorker(LevelObject&, float /*frameTime*/) {}
    // Any object's update in a mini-game level.
    virtual void UpdateMiniGame(LevelObject&, float /*frameTime*/) {}
    // The walk of a mini-game's hero ended at a special node.
    virtual void OnHeroArrived(LevelObject&) {}
    void OnAnimFrame(LevelObject&, int /*frame*/, int /*count*/) override {}

    static JobHooks& None();
};
