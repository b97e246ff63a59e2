/*
 * Draws the story characters by handing a worker pose to the shared worker drawing. Pose holds all
 * that sets one character apart, and both picture kinds take it from there: the whole figure is
 * drawn straight into the picture, while the head is drawn on a larger scratch image and cut out.
 * FindCharacterStyle maps a name to one of these functions, each already tied to its character, so
 * a new character needs an enumerator, a case and two table rows.
 */
#include "tools/contentgen/character_styles.h"

#include <algorithm>
#include <utility>

#include "tools/contentgen/worker_figure.h"

namespace {
constexpr Colour kWhiteHair{236, 232, 226, 255};
constexpr Colour kBrownHair{92, 60, 40, 255};

enum class Who
{
    Hero,
    Elder,
    Trader,
};

WorkerPose Pose(Who who)
{
    // Fields that a case leaves alone keep the WorkerPose defaults, so the hero changes only the
    // smock.
    WorkerPose pose;
    pose.direction = 1;
    pose.nearForward = pose.farForward = 0.02f;
    switch (who) {
    case Who::Hero: pose.smock = HouseStyle::kCoral; break;
    case Who::Elder:
        pose.smock = Colour{126, 112, 160, 255};
        pose.hat = {0, 0, 0, 0};
        pose.hair = kWhiteHair;
        pose.beard = true;
        break;
    case Who::Trader:
        pose.smock = HouseStyle::kAmber;
        pose.hat = Shade(HouseStyle::kCoral, -0.2f);
        pose.hair = kBrownHair;
        pose.tool = WorkerTool::Sack;
        pose.nearForward = pose.farForward = 0.1f;
        pose.nearDown = pose.farDown = 0.12f;
        break;
    }
    return pose;
}

// The figure is drawn in a square cell as high as the picture, centred.
template <Who W>
void DrawFigure(RgbaImage& image, const Box& area, const StyleInput&)
{
    const float size = area.h;
    DrawWorker(image, {area.x + (area.w - size) / 2, area.y, size, size}, Pose(W));
}

// A figure drawn large off the picture and cropped to a square round its
// head (the head lies at 0.31 of a cell, hat and beard 0.16 around it).
template <Who W>
void DrawHead(RgbaImage& image, const Box& area, const StyleInput&)
{
    constexpr float kCrop = 0.42f;
    // With a square area of 84 the cell is 200, and the crop begins about 58 across and 14 down.
    const float cell = std::min(area.w, area.h) / kCrop;
    RgbaImage figure(static_cast<int>(cell), static_cast<int>(cell));
    DrawWorker(figure, {0, 0, cell, cell}, Pose(W));
    const int left = static_cast<int>(cell * (0.5f - kCrop / 2));
    const int top = static_cast<int>(cell * 0.07f);
    for (int y = 0; y < static_cast<int>(area.h); ++y)
        for (int x = 0; x < static_cast<int>(area.w); ++x) {
            const int fx = left + x;
            const int fy = top + y;
            // An area wider than the crop can run past the scratch image: at 200 by 84 the last
            // column would be about 257 of 200, so such pixels are left as they were.
            if (fx >= figure.width || fy >= figure.height)
                continue;
            const uint8_t* p = figure.At(fx, fy);
            BlendPixel(image, static_cast<int>(area.x) + x, static_cast<int>(area.y) + y,
                       {p[0], p[1], p[2], p[3]}, 1.0f);
        }
}
} // namespace

StyleFunction FindCharacterStyle(std::string_view name)
{
    // The character is a template argument, so that each row is a function with the common style
    // signature.
    static const std::pair<std::string_view, StyleFunction> kStyles[] = {
        {"head_hero", DrawHead<Who::Hero>},     {"figure_hero", DrawFigure<Who::Hero>},
        {"head_elder", DrawHead<Who::Elder>},   {"figure_elder", DrawFigure<Who::Elder>},
        {"head_trader", DrawHead<Who::Trader>}, {"figure_trader", DrawFigure<Who::Trader>},
    };
    for (const auto& [styleName, function] : kStyles)
        if (styleName == name)
            return function;
    return nullptr;
}
