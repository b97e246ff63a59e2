#pragma once

#include "tools/artgen/shapes.h"

// The episode map's landmarks, each drawn to fill its area like a level
// prop: the place a level is named for, seen from the map's height.
void DrawWindmill(RgbaImage& image, const Box& area);
void DrawHollowOak(RgbaImage& image, const Box& area);
void DrawReeds(RgbaImage& image, const Box& area);
void DrawFox(RgbaImage& image, const Box& area);
// A watch tower of the gate, its crenellated top at the area's top.
void DrawGateTower(RgbaImage& image, const Box& area);
// A run of stone wall seen from above the slope: rows of blocks.
void DrawWallRun(RgbaImage& image, const Box& area);
// A field of crop rows.
void DrawField(RgbaImage& image, const Box& area, Colour crop);
// A quarry pit: stepped grey terraces cut into the ground.
void DrawQuarryPit(RgbaImage& image, const Box& area);
