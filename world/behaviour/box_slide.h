#pragma once

struct OrientedBox;

// Slides the picture along the box's own x axis by distance map units
// (positive: right) and out of the box: the trailing edge follows the
// picture and the leading edge stays, so box and UVs narrow together.
// True once the picture has left the box (the box is then empty).
bool SlideBox(OrientedBox& box, float distance);
