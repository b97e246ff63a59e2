/*
 * Loads the phases of one mini-game level from an XML table. A linear search picks the first entry
 * whose episode and level match, then its children are copied in document order while their
 * lengths are summed. Attribute reads go through the document's current element, so SetCurrent has
 * to precede each group of them.
 */
#include "world/level/mini_game_phase.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/data/xml_document.h"

MiniGameTable ReadMiniGameTable(int episode, int level)
{
    MiniGameTable table;
    XmlDocument doc;
    if (!doc.Load("mini_games"))
        return table;
    const XmlElement* root = doc.FirstChild(nullptr, "MiniGames");
    XmlElement* game = root ? doc.FirstChild(root, "MiniGame") : nullptr;
    for (; game; game = XmlDocument::NextSibling(game, "MiniGame")) {
        doc.SetCurrent(game);
        if (doc.GetInt("episode", 0) == episode && doc.GetInt("level", 0) == level)
            break;
    }
    if (!game)
        return table;
    doc.SetCurrent(game);
    // A found entry without this attribute gives 10, unlike the 0 left when no entry matches.
    table.health = doc.GetInt("health", 10);
    for (XmlElement* e = doc.FirstChild(game, "Phase"); e;
         e = XmlDocument::NextSibling(e, "Phase")) {
        doc.SetCurrent(e);
        MiniGamePhase& phase = table.phases.emplace_back();
        phase.type = doc.GetInt("type", 0);
        phase.count = phase.startCount = doc.GetInt("length", 0);
        phase.speed = doc.GetInt("speed", 0);
        phase.angle = doc.GetInt("angle", 4);
        phase.message = doc.GetString("message");
        phase.sound = doc.GetString("sound");
        phase.sound2 = doc.GetString("sound2");
        phase.effect = doc.GetString("effect");
        phase.effect2 = doc.GetString("effect2");
        // Added in 64 bits and clamped after each phase, so large lengths stop at INT_MAX instead
        // of overflowing.
        table.phaseTotal = static_cast<int>(
            std::clamp<int64_t>(int64_t{table.phaseTotal} + phase.count, INT_MIN, INT_MAX));
    }
    return table;
}
