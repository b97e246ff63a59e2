#pragma once

#include <string>

#include "world/controller/level_controller.h"

class Level;
class LevelObject;

// The level screen's answer to a click the controller took on a waypoint:
// the confirmation of a sent or refused command, the pointer arrow at what
// is missing, and the hint text near the target. The quest-objects refusal
// shows only the arrow and its text.
void ShowClickFeedback(Level& level, const LevelObject& waypoint,
                       const LevelController::ClickResult& result, bool questObjectsLeft);

// The hint of a refusal: the string-table text of its key (the worker type
// filled into "no_free_worker_%02d"); "insuf_res" goes on, after a line
// break, with each missing amount and its resource's icon. Empty without a
// key.
std::u16string ClickHintText(const LevelController::ClickResult& result);
