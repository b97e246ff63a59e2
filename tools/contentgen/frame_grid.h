#pragma once

#include "tools/artgen/shapes.h"

// An animation grid of columns x rows equal cells whose frames run down each
// column: frame f lies in column f / rows and row f % rows.
struct FrameGrid
{
    int columns;
    int rows;

    int Frames() const { return columns * rows; }
    Box Cell(const Box& area, int frame) const;
};
