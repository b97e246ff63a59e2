#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/vectors.h"
#include "world/objects/message_record.h"

// Where an object hint points: a level point and the four corner offsets
// of the object's outline (top left, top right, bottom right, bottom left).
struct ObjectHintBox
{
    Vec2 centre;
    std::array<Vec2, 4> corners{};
};

class LevelObject;

// What the level tells the level screen and reads back from it. The level
// screen implements it; the base is the screen that shows nothing and
// holds no state, used until one is set and in tests.
class LevelScreen
{
public:
    virtual ~LevelScreen() = default;

    // Messages and objectives.
    virtual void ShowMessage(const MessageRecord&) {}
    // The message record showing now; text 0 when none.
    virtual MessageRecord GetCurrentMessage() const { return {}; }
    virtual void RefreshObjectives() {}
    virtual void RebuildObjectives(const std::vector<int>& /*objectIds*/) {}
    virtual void QueueTrophy(int /*id*/) {}

    // Mini-game phases: lowers the current phase's count; the hero was
    // struck and loses a life.
    virtual void DecrementPhaseCounter() {}
    virtual void OnHeroHit() {}
    // The mini-game hint: shows the picture of the target to fetch; goes.
    virtual void ShowMiniGameHint(const std::string& /*picture*/) {}
    virtual void HideMiniGameHint() {}

    // Obstacle bars: the remaining ms of the object's bar (0 without one),
    // and fading it out.
    virtual int GetObstacleProgress(int /*objectId*/) const { return 0; }
    virtual void FadeObstacleBar(int /*objectId*/) {}
    // The income of a resource (0 food, 1 wood, 2 gold) changed to that value.
    virtual void ShowIncome(int /*resource*/, int /*income*/) {}

    // The values of the level-time, period and bonus-time bars (ms).
    virtual int GetLevelTime() const { return 0; }
    virtual int GetPeriodTime() const { return 0; }
    virtual int GetBonusTime() const { return 0; }
    // Appends the screen's sections of a saved level: obstacle and bonus
    // bars, queued trophies, objectives.
    virtual void WriteLevelState(std::string& /*out*/) const {}

    // What holds the world still.
    virtual bool IsDimmerVisible() const { return false; }
    virtual bool IsPausedByMenu() const { return false; }
    virtual bool IsStartTextVisible() const { return false; }
    // The layout for wide screens, which has room above the map.
    virtual bool IsWideScreen() const { return false; }

    // Resources (0 food, 1 wood, 2 gold): the HUD counters of the stock and
    // of what was lost at the storage limit; a counter flashing as a
    // spending or a gain.
    virtual void ShowResource(int /*resource*/, int /*amount*/) {}
    virtual void ShowResourceLost(int /*resource*/, int /*lost*/) {}
    virtual void FlashResourceCounter(int /*resource*/, bool /*spent*/) {}
    // Rising labels at a level point: a ready text, a building's yield with
    // the resource's icon, the points of a cleared obstacle.
    virtual void AddFloatingLabel(const std::u16string& /*text*/, Vec2 /*point*/) {}
    virtual void ShowResourceGain(int /*amount*/, int /*resource*/, Vec2 /*point*/) {}
    virtual void ShowGainLabel(int /*amount*/, Vec2 /*point*/) {}
    // An obstacle bar of the object running that many seconds at a point.
    virtual void AddObstacleBar(int /*objectId*/, float /*seconds*/, Vec2 /*point*/) {}
    // The timer bar of bonus 0-5 is running.
    virtual bool IsBonusRunning(int /*bonus*/) const { return false; }
    // The pointer arrow of the message shown now goes.
    virtual void HideMessageArrow() {}
    // Workers: the faces of the idle ones around house 0's point; a
    // resource's counter flashes as missing for a refused job.
    virtual void SetFacesAnchor(Vec2 /*point*/) {}
    virtual void LayoutWorkerFaces(int /*idle*/) {}
    virtual void FlashMissingResource(int /*resource*/) {}

    // The object hint with the text beside the box; with either null the
    // hint fades out.
    virtual void ShowObjectHint(const std::u16string* /*text*/, const ObjectHintBox* /*box*/) {}
    // Every message control hidden, the current message record cleared.
    virtual void HideMessage() {}
    // Level start: the objectives are collected, the briefing gets the
    // level's name as its title and opens (or the level message shows).
    virtual void CollectObjectives() {}
    virtual void SetBriefingTitle(const std::u16string& /*title*/) {}
    virtual void OpenBriefing() {}
    // The start prompt pulses until the first click.
    virtual void ShowStartPrompt() {}

    // A level's start: the start overlay, the HUD's lists and clocks
    // emptied, the level clock of that many seconds and the bonus meter
    // filled in that many; the level number and the score.
    virtual void ShowStartOverlay() {}
    virtual void ResetHud() {}
    virtual void StartLevelTimer(int /*seconds*/) {}
    virtual void StartBonusTimer(int /*seconds*/) {}
    virtual void ShowLevelNumber(int /*episode*/, int /*level*/) {}
    virtual void SetScore(int /*score*/) {}
    // The level's unload: its HUD and dialogs are hidden.
    virtual void ResetLevelHud() {}

    // A click's answer: its confirmation at a level point (id: the target's)
    // and the pointer arrow over an object (none lets it go).
    virtual void ShowCommandResult(bool /*accepted*/, Vec2 /*point*/, int /*id*/) {}
    virtual void ShowObjectMarker(const LevelObject* /*object*/) {}
    // The screen's controls placed in the level (faces, pointer, labels,
    // bars, confirmations), drawn in the level's view.
    virtual void DrawWorldControls() {}

    static LevelScreen& None();
};
