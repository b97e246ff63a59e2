#pragma once

#include "tools/artgen/shapes.h"
#include "tools/contentgen/house_style.h"

// What a worker holds.
enum class WorkerTool
{
    Shovel, // slung on the back while walking
    Sack,   // carried home in both arms
    Basket, // on the ground, filled while picking
    Axe,
    Pick,
    Hammer,
    None,
};

// One frame of a worker. Hands are placed relative to their shoulder in
// cell-size units: `forward` along the facing direction, `down` towards the
// feet. The tool handle's angle is measured from straight up towards the
// facing direction, in degrees (90 points forward, 180 down).
struct WorkerPose
{
    int direction = 0; // 0 down (towards the viewer), 2 right, 4 up, 6 left
    float stride = 0;  // leg swing, -1 to 1
    float lift = 0;    // whole body raised, cell-size units
    float bend = 0;    // forward lean, 0 to 1
    float nearForward = 0, nearDown = 0.17f;
    float farForward = 0, farDown = 0.17f;
    WorkerTool tool = WorkerTool::None;
    float toolAngle = 0;
    Colour smock = HouseStyle::kTeal;
    Colour hat = HouseStyle::kAmber; // alpha 0: bare-headed
    Colour hair{107, 74, 46, 255};
    bool beard = false;
};

// Draws the worker standing on the bottom of the square cell.
void DrawWorker(RgbaImage& image, const Box& cell, const WorkerPose& pose);
