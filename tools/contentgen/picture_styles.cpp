/*
 * Connects the style names used in manifests to the functions that draw them, and gives the styles
 * a shared way to write their label. A name is looked up in the table here first, then among the
 * worker styles, then among the characters, so an earlier place hides the same name in a later
 * one.
 */
#include "tools/contentgen/picture_styles.h"

#include <algorithm>
#include <utility>

#include "tools/contentgen/character_styles.h"
#include "tools/contentgen/house_style.h"
#include "tools/contentgen/worker_sheets.h"

StyleFunction FindStyle(std::string_view name)
{
    // Built on the first call and kept for the program's life; the names are views of string
    // literals, so they stay valid. A new style of this table needs a row here besides its
    // declaration, or FindStyle will not reach it. Similar names lead to different pictures: "log"
    // is the resource icon, "logs" and "fallen_log" are level props.
    static const std::pair<std::string_view, StyleFunction> kStyles[] = {
        {"backdrop", DrawBackdrop},
        {"meadow", DrawMeadow},
        {"tile", DrawTile},
        {"glow", DrawGlow},
        {"frame", DrawFrame},
        {"solid", DrawSolid},
        {"panel", DrawPanel},
        {"button", DrawButton},
        {"bands", DrawBands},
        {"check", DrawCheck},
        {"bar", DrawBar},
        {"icon", DrawIcon},
        {"berries", DrawBerriesIcon},
        {"log", DrawLogIcon},
        {"nugget", DrawGoldIcon},
        {"cursor", DrawCursor},
        {"spinner", DrawSpinner},
        {"loading", DrawLoading},
        {"home", DrawHome},
        {"home_empty", DrawHomeEmpty},
        {"bush", DrawBush},
        {"bush_empty", DrawBushEmpty},
        {"pine", DrawPine},
        {"stump", DrawStump},
        {"logs", DrawLogs},
        {"gold_vein", DrawGoldVein},
        {"gold_vein_empty", DrawGoldVeinEmpty},
        {"boulder", DrawBoulder},
        {"fallen_log", DrawFallenLog},
        {"wall", DrawWall},
        {"tree_fg", DrawForegroundTree},
        {"pond", DrawPond},
        {"lot", DrawLot},
        {"site", DrawSite},
        {"tent", DrawTent},
        {"cottage", DrawCottage},
        {"granary", DrawGranary},
        {"sawmill", DrawSawmill},
        {"mint", DrawMint},
        {"lodge", DrawLodge},
        {"lodge_empty", DrawLodgeEmpty},
        {"selector", DrawSelector},
        {"selector_building", DrawSelectorBuilding},
        {"selector_marked", DrawSelectorMarked},
        {"queue_badge", DrawQueueBadge},
        {"respawn_clock", DrawRespawnClock},
        {"objective_ornament", DrawObjectiveOrnament},
        {"fog_patch", DrawFogPatch},
        {"bird", DrawBird},
        {"valley_meadow", DrawValleyMeadow},
        {"valley_forest", DrawValleyForest},
        {"valley_river", DrawValleyRiver},
        {"valley_hills", DrawValleyHills},
        {"valley_autumn", DrawValleyAutumn},
        {"valley_quarry", DrawValleyQuarry},
        {"valley_lake", DrawValleyLake},
        {"valley_orchard", DrawValleyOrchard},
        {"valley_evening", DrawValleyEvening},
        {"valley_highland", DrawValleyHighland},
        {"episode_map", DrawEpisodeMap},
        {"wonder_tower", DrawWonderTower},
    };
    // Rows are tried from the top with an exact, case-sensitive comparison, so if two rows shared
    // a name the upper one would win.
    for (const auto& [styleName, function] : kStyles)
        if (styleName == name)
            return function;
    // The character lookup runs only when no worker style fits. Its result is returned as it is,
    // so a null from there reaches the caller, and MakePicture reports it as an unknown style.
    const StyleFunction worker = FindWorkerStyle(name);
    return worker ? worker : FindCharacterStyle(name);
}

void DrawLabel(RgbaImage& image, const StyleInput& input, float cx, float cy, float size,
               Colour colour)
{
    // Styles can call this without checking first; the test also keeps the null font from being
    // used below.
    if (input.font == nullptr || input.label.empty())
        return;
    // The shadow sits lower by a 24th of the text size, but at least one pixel so that it still
    // shows on small text: size 48 gives 2, size 12 gives 1 instead of 0.5.
    const float drop = std::max(1.0f, size / 24);
    // The shadow goes first so that the coloured text lies over it.
    input.font->DrawCentred(image, input.label, cx, cy + drop, size, HouseStyle::kShadow);
    input.font->DrawCentred(image, input.label, cx, cy, size, colour);
}
