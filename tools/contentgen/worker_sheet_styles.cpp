// Worker animation sheets: walking, carrying, cheering and the work
// motions, in every heading.
#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/worker_figure.h"
#include "tools/contentgen/worker_sheets.h"

namespace {
// Draws whole animation sheets from small pose functions, one for each motion, that describe the
// figure at a moment t. DrawSheet is instantiated once per pose function; it steps through
// headings and frames, adds the heading and smock colour that the pose functions leave alone, and
// blends each finished cell into the sheet. WorkerSheetFrames and WorkerSheetCell fix the grid it
// follows, and FindWorkerStyle picks the instantiation by name.
constexpr float kPi = 3.14159265f;

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// t runs from 0 to 1 over the frames of one heading.
using PoseFunction = WorkerPose (*)(float t);

// At t 0 the legs are together and the body is at its highest, 0.02. At t 0.25 the near leg is
// fully forward, the lift is 0 and the near arm is back, since each arm swings against its own
// leg.
WorkerPose Walk(float t)
{
    WorkerPose pose;
    pose.stride = std::sin(2 * kPi * t);
    pose.lift = 0.02f * std::fabs(std::cos(2 * kPi * t));
    pose.nearForward = -0.08f * pose.stride;
    pose.farForward = 0.08f * pose.stride;
    pose.tool = WorkerTool::Shovel;
    return pose;
}

WorkerPose Carry(float t)
{
    // Keeps the stride of Walk; the arms and tool must be set after this call, because Walk sets
    // them too.
    WorkerPose pose = Walk(t);
    pose.lift *= 0.5f;
    pose.nearForward = pose.farForward = 0.1f;
    pose.nearDown = pose.farDown = 0.12f;
    pose.tool = WorkerTool::Sack;
    return pose;
}

WorkerPose Cheer(float t)
{
    WorkerPose pose;
    // Goes from 0 to 1 at the middle of the cycle and back. At the top the negative down values
    // put both hands above the shoulders.
    const float hop = std::sin(kPi * t);
    pose.lift = 0.06f * hop;
    pose.stride = 0.3f * hop;
    pose.nearForward = pose.farForward = 0.03f;
    pose.nearDown = Lerp(0.15f, -0.2f, hop);
    pose.farDown = Lerp(0.15f, -0.16f, hop);
    return pose;
}

// Standing at ease, breathing.
WorkerPose Stand(float t)
{
    WorkerPose pose;
    pose.lift = 0.008f * std::sin(2 * kPi * t);
    pose.nearDown = pose.farDown = 0.17f + 0.01f * std::sin(2 * kPi * t);
    pose.nearForward = pose.farForward = 0.02f;
    return pose;
}

WorkerPose Pick(float t)
{
    WorkerPose pose;
    const float wave = std::sin(2 * kPi * t);
    pose.bend = 0.6f + 0.15f * wave;
    pose.nearForward = 0.16f + 0.04f * wave;
    pose.nearDown = 0.16f;
    pose.farForward = 0.16f - 0.04f * wave;
    pose.farDown = 0.14f;
    pose.tool = WorkerTool::Basket;
    return pose;
}

// A two-handed swing: raised over the first 60 %, struck down after.
WorkerPose Swing(float t, WorkerTool tool, float raised, float struck)
{
    WorkerPose pose;
    // For Chop, with raised -35 and struck 100, the angle is 100 at t 0, 32.5 at 0.3, -35 at 0.6
    // and 32.5 again at 0.8. Beginning and ending at struck lets the cycle repeat without a jump.
    const float angle =
        t < 0.6f ? Lerp(struck, raised, t / 0.6f) : Lerp(raised, struck, (t - 0.6f) / 0.4f);
    const float a = angle * kPi / 180;
    pose.tool = tool;
    pose.toolAngle = angle;
    // Each hand moves on a circle of radius 0.14 around a point 0.03 below its shoulder, at the
    // handle's own angle, so arm and tool turn together.
    pose.nearForward = pose.farForward = 0.14f * std::sin(a);
    pose.nearDown = pose.farDown = -0.14f * std::cos(a) + 0.03f;
    pose.bend = 0.1f + 0.3f * std::max(0.0f, std::sin(a));
    pose.stride = 0.25f;
    return pose;
}

WorkerPose Chop(float t)
{
    return Swing(t, WorkerTool::Axe, -35, 100);
}

WorkerPose Dig(float t)
{
    return Swing(t, WorkerTool::Pick, -20, 125);
}

// Two quick strokes of the hammer a cycle; the other hand holds the work.
WorkerPose Build(float t)
{
    // The remainder restarts the swing at t 0.5. The far arm and the bend are then overwritten,
    // leaving only the near hand to follow the hammer.
    WorkerPose pose = Swing(std::fmod(t * 2, 1.0f), WorkerTool::Hammer, 10, 105);
    pose.farForward = 0.16f;
    pose.farDown = 0.12f;
    pose.bend = 0.35f;
    return pose;
}

// Each frame is drawn into a cell of its own, so a swung tool cannot reach
// into the next frame.
template <PoseFunction Poses>
void DrawSheet(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const int frames = WorkerSheetFrames(area);
    const Box first = WorkerSheetCell(area, 0, 0);
    const int size = static_cast<int>(first.w);
    RgbaImage cell(size, size);
    for (int heading = 0; heading < kWorkerHeadings; ++heading)
        for (int frame = 0; frame < frames; ++frame) {
            // t stays below 1: four frames get 0, 0.25, 0.5 and 0.75, so the loop does not show
            // its first pose twice.
            WorkerPose pose = Poses(static_cast<float>(frame) / static_cast<float>(frames));
            pose.direction = heading;
            pose.smock = input.accent;
            // The one buffer serves all frames, so it is wiped to transparent first; otherwise
            // earlier poses would be blended in again.
            std::fill(cell.pixels.begin(), cell.pixels.end(), uint8_t{0});
            DrawWorker(cell, {0, 0, first.w, first.w}, pose);
            const Box place = WorkerSheetCell(area, heading, frame);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const uint8_t* p = cell.At(x, y);
                    BlendPixel(image, static_cast<int>(place.x) + x, static_cast<int>(place.y) + y,
                               {p[0], p[1], p[2], p[3]}, 1.0f);
                }
        }
}
} // namespace

int WorkerSheetFrames(const Box& area)
{
    const float cell = area.w / kWorkerHeadings;
    // A sheet of 512 by 256 has cells of 64 and so 4 frames; other heights round to the nearest
    // count. The result is at least 1, even for an empty area, so DrawSheet can divide by it.
    return cell > 0 ? std::max(1, static_cast<int>(std::lround(area.h / cell))) : 1;
}

Box WorkerSheetCell(const Box& area, int heading, int frame)
{
    const float cell = area.w / kWorkerHeadings;
    return {area.x + cell * static_cast<float>(heading), area.y + cell * static_cast<float>(frame),
            cell, cell};
}

StyleFunction FindWorkerStyle(std::string_view name)
{
    static const std::pair<std::string_view, StyleFunction> kStyles[] = {
        {"worker_walk", DrawSheet<Walk>},   {"worker_carry", DrawSheet<Carry>},
        {"worker_cheer", DrawSheet<Cheer>}, {"worker_stand", DrawSheet<Stand>},
        {"worker_pick", DrawSheet<Pick>},   {"worker_chop", DrawSheet<Chop>},
        {"worker_dig", DrawSheet<Dig>},     {"worker_build", DrawSheet<Build>},
    };
    // The name must match exactly, including case; a caller has to test for null before calling
    // the result.
    for (const auto& [styleName, function] : kStyles)
        if (styleName == name)
            return function;
    return nullptr;
}
