#pragma once

// A rectangle by two corners; the corner order is not normalised.
struct Rect
{
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
};
