/*
 * Turns the result of a click in a level into what the player sees. ShowClickFeedback chooses by
 * outcome: a dispatched command is confirmed and ends there, while a queued or refused one goes on
 * to the pointer marker and the hint. ClickHintText builds the hint from the string table and
 * gives an empty text when there is nothing to say.
 */
#include "game/click_feedback.h"

#include <cstring>

#include "engine/data/string_table.h"
#include "engine/text/format.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/game_tables.h"

namespace {

using Outcome = LevelController::ClickOutcome;

constexpr const char* kMissingResources = "insuf_res";

std::u16string Text(const char* key)
{
    return g_stringTable ? g_stringTable->GetByAsciiKey(key) : std::u16string();
}

} // namespace

std::u16string ClickHintText(const LevelController::ClickResult& result)
{
    if (!result.messageKey)
        return {};
    std::string key;
    // The message key is itself a format that receives the worker type, so the string table can
    // hold a separate text for each type.
    std::u16string text = Text(FormatString(key, result.messageKey, result.workerType).c_str());
    if (std::strcmp(result.messageKey, kMissingResources) != 0)
        return text;
    text += u'\\';
    std::u16string amount;
    // Only resources that are short are listed: missing amounts of 2, 0 and 5 add "2" with the
    // icon of resource 0, then "5" with the icon of resource 2.
    for (int r = 0; r < 3; ++r)
        if (result.missing[r] > 0)
            text += FormatWideString(amount, u"%d%c", result.missing[r], GetResourceIconCode(r));
    return text;
}

void ShowClickFeedback(Level& level, const LevelObject& waypoint,
                       const LevelController::ClickResult& result, bool questObjectsLeft)
{
    const LevelObject* target = waypoint.linkedObject;
    if (!target)
        return;
    LevelScreen& screen = level.Screen();
    switch (result.outcome) {
    case Outcome::Dispatched:
        screen.ShowObjectMarker(nullptr);
        screen.ShowCommandResult(true, waypoint.box.centre, target->id);
        return;
    // Clears the old marker first; the code after the switch may then set a new one.
    case Outcome::Queued: screen.ShowObjectMarker(nullptr); break;
    case Outcome::Refused:
        // While quest objects are left, the refusal sign is held back, but the pointer and the
        // hint still appear.
        if (!questObjectsLeft)
            screen.ShowCommandResult(false, waypoint.box.centre, target->id);
        break;
    default: return;
    }
    if (result.pointer)
        screen.ShowObjectMarker(result.pointer);
    const std::u16string text = ClickHintText(result);
    if (!text.empty()) {
        // The hint is placed by the target's box, whereas the command result appears at the
        // waypoint's centre.
        const ObjectHintBox box{target->box.centre, target->box.corners};
        screen.ShowObjectHint(&text, &box);
    }
}
