#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/label_font.h"
#include "tools/artgen/polygon.h"
#include "tools/artgen/shapes.h"

// What a style draws with: the label (drawn in the font when there is one),
// the accent colour, the stops of a map's road (pixels, in order), how far
// a growing thing has grown (0-1) and the picture's own size.
struct StyleInput
{
    std::u16string label;
    Colour accent;
    const LabelFont* font = nullptr;
    std::vector<Point> stops;
    float progress = 1.0f;
};

// Draws one picture into the area of the image (a whole texture or one
// cell of an atlas sheet).
using StyleFunction = void (*)(RgbaImage& image, const Box& area, const StyleInput& input);

// The style of that name, or null. Styles: backdrop, meadow, tile, glow,
// frame, solid (whole pictures); panel, button, bands, check, bar, icon,
// cursor, spinner, loading, berries, log, nugget (also atlas cells); the
// level props and backgrounds below; the worker sheets of worker_sheets.h
// and the characters of character_styles.h.
StyleFunction FindStyle(std::string_view name);

// The label centred on (cx, cy), size pixels high, over a soft shadow;
// nothing without a label or a font.
void DrawLabel(RgbaImage& image, const StyleInput& input, float cx, float cy, float size,
               Colour colour);

void DrawBackdrop(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawMeadow(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawTile(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawGlow(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawFrame(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawSolid(RgbaImage& image, const Box& area, const StyleInput& input);

void DrawPanel(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawButton(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawBands(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawCheck(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawBar(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawIcon(RgbaImage& image, const Box& area, const StyleInput& input);

// Level props, each drawn to fill its area.
void DrawHome(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawHomeEmpty(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawBush(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawBushEmpty(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawPine(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawStump(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawLogs(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawGoldVein(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawGoldVeinEmpty(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawBoulder(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawFallenLog(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawWall(RgbaImage& image, const Box& area, const StyleInput& input);

void DrawForegroundTree(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawPond(RgbaImage& image, const Box& area, const StyleInput& input); // 2 x 2 frames
void DrawLot(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawSite(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawTent(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawCottage(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawGranary(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawSawmill(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawMint(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawLodge(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawLodgeEmpty(RgbaImage& image, const Box& area, const StyleInput& input);

// Signs over the level's objects, fog and birds. Sheets: the queue badge
// 3 x 3 frames, the respawn clock and the bird 4 x 2 frames.
void DrawSelector(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawSelectorBuilding(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawSelectorMarked(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawQueueBadge(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawRespawnClock(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawObjectiveOrnament(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawFogPatch(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawBird(RgbaImage& image, const Box& area, const StyleInput& input);

// Level backgrounds (valley_scenery.h).
void DrawValleyMeadow(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawValleyForest(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawValleyRiver(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawValleyHills(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawValleyAutumn(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawValleyQuarry(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawValleyLake(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawValleyOrchard(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawValleyEvening(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawValleyHighland(RgbaImage& image, const Box& area, const StyleInput& input);

// The episode map (episode_map_style.cpp) and its wonder (wonder_style.cpp).
void DrawEpisodeMap(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawWonderTower(RgbaImage& image, const Box& area, const StyleInput& input);

// The resources' icons (food, wood, gold).
void DrawBerriesIcon(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawLogIcon(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawGoldIcon(RgbaImage& image, const Box& area, const StyleInput& input);

void DrawCursor(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawSpinner(RgbaImage& image, const Box& area, const StyleInput& input);
void DrawLoading(RgbaImage& image, const Box& area, const StyleInput& input);
