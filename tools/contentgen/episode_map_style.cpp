// The first episode's map: a valley from the first clearing by the village
// to the gate in the east wall, the road joining the level pins in order
// and each level's landmark beside its pin. The stops of the road come from
// the manifest: the road's start, the pins of levels 1 to 10, the first pin
// of the next episode and the road's end; landmarks stand by their stop.
#include <algorithm>
#include <cmath>

#include "tools/contentgen/house_style.h"
#include "tools/contentgen/map_landmarks.h"
#include "tools/contentgen/map_route.h"
#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/valley_scenery.h"

namespace {
// A share of the area's height: on an area 1000 high the ground starts 170 below the top.
constexpr float kHorizon = 0.17f;
// Stop 0 is the road's start, so the pin of level n is stop n, and kFirstPin + 4 means level 5.
constexpr size_t kFirstPin = 1;
// The pin of level 10; the stop after it is the next episode's first pin, beyond the wall.
constexpr size_t kGatePin = 10;

// The road and the river, which trees and flowers keep clear of.
struct Ways
{
    std::vector<Point> road;
    std::vector<Point> river;

    // Measures to the sample points and not to the lines between them, so the samples must lie
    // closer together than the distances asked for. Empty curves are near nothing.
    bool Near(Point p, float distance) const
    {
        for (const std::vector<Point>* curve : {&road, &river})
            for (const Point& q : *curve)
                if (std::hypot(q.x - p.x, q.y - p.y) < distance)
                    return true;
        return false;
    }
};

// The curve's height where it crosses x (the nearest sample).
float HeightAt(const std::vector<Point>& curve, float x)
{
    // There is no interpolation: with samples at x 100 and 110, asking for 104 gives the height of
    // the first. Of equally near samples the earlier wins, and an empty curve gives 0.
    float best = 1e9f;
    float y = 0;
    for (const Point& q : curve)
        if (std::fabs(q.x - x) < best) {
            best = std::fabs(q.x - x);
            y = q.y;
        }
    return y;
}

// Trees at random spots of an ellipse, far ones first, none over a way.
void DrawGrove(RgbaImage& image, Point centre, float rx, float ry, int count, float size,
               const std::vector<Colour>& crowns, const Ways& ways, Scatter& scatter)
{
    std::vector<Point> spots;
    for (int i = 0; i < count; ++i) {
        // An angle from the full turn and the root of a random number spread the spots evenly over
        // the ellipse. Without the root they would crowd round the centre; a draw of 0.25 lands at
        // half the radius.
        const float a = scatter.Range(0, 6.2832f);
        const float r = std::sqrt(scatter.Next());
        const Point spot{centre.x + std::cos(a) * rx * r, centre.y + std::sin(a) * ry * r};
        // Both the foot and the middle of the crown must be clear. At size 50 the foot keeps 22.5
        // from a way, and the crown, 27.5 higher, keeps 25. A refused spot is not tried again, so
        // count is an upper limit.
        const Point crown{spot.x, spot.y - size * 0.55f};
        if (!ways.Near(spot, size * 0.45f) && !ways.Near(crown, size * 0.5f))
            spots.push_back(spot);
    }
    // Later trees paint over earlier ones, so the lower, nearer ones must come last.
    std::sort(spots.begin(), spots.end(), [](Point a, Point b) { return a.y < b.y; });
    // Colours are dealt in turn after sorting, and crowns must not be empty because its size is
    // the divisor. Only kept trees draw a random size, so moving a way also changes the numbers
    // that later steps receive.
    for (size_t i = 0; i < spots.size(); ++i) {
        const Colour crown = crowns[i % crowns.size()];
        DrawTree(image, spots[i].x, spots[i].y, size * scatter.Range(0.8f, 1.15f), i % 3 == 0,
                 crown, std::max(1.5f, size * 0.04f));
    }
}

// The offset leads from the pin to the box's top left corner. Offsets and sizes are in pixels and
// do not grow with the picture.
Box Around(Point at, float dx, float dy, float w, float h)
{
    return {at.x + dx, at.y + dy, w, h};
}

// Painted from far to near: sky, clouds, peaks, hills, then the ground from the horizon down. Each
// layer may cover the foot of the one before, so the order matters.
void DrawSkyline(RgbaImage& image, const Box& area, Scatter& scatter)
{
    DrawValleySky(image, area, HouseStyle::kSky, HouseStyle::kHaze, kHorizon + 0.03f);
    DrawClouds(image, area, 0.1f, 9, scatter);
    DrawPeaks(image, area, kHorizon - 0.02f, 0.1f, 14, {150, 152, 170, 255}, HouseStyle::kBloom,
              scatter);
    DrawHillBand(image, area, kHorizon - 0.03f, 0.015f, 5.0f, 1.2f, Shade(HouseStyle::kLeaf, 0.3f),
                 Shade(HouseStyle::kLeaf, 0.15f));
    DrawGround(image, area, kHorizon, Shade(HouseStyle::kGrass, 0.12f), HouseStyle::kGrassDeep,
               scatter);
}

// Beyond the gate the next episode's valley is already turning to autumn.
void DrawEastValley(RgbaImage& image, const Box& area, float wallX)
{
    // The tint is translucent, alpha 150 to 170 of 255, so the ground has to be there already to
    // show through.
    const float top = area.y + area.h * kHorizon;
    FillRoundedBox(image, {wallX, top, area.x + area.w - wallX, area.y + area.h - top}, 0,
                   WithAlpha(Shade(HouseStyle::kOchre, 0.1f), 150),
                   WithAlpha(Mix(HouseStyle::kOchre, HouseStyle::kGrassDeep, 0.3f), 170));
}

std::vector<Point> RiverThrough(const Box& area, Point ford)
{
    // The first two points are fixed to the area and the others hang on the ford, so moving that
    // pin bends the river with it. The last point lies 20 below the picture, which keeps the
    // river's end out of sight.
    return SmoothRoute({{area.x + 800, area.y + area.h * kHorizon},
                        {area.x + 770, area.y + 250},
                        {ford.x + 40, ford.y - 90},
                        ford,
                        {ford.x - 50, ford.y + 110},
                        {ford.x - 10, ford.y + 220},
                        {ford.x - 70, area.y + area.h + 20}},
                       24);
}

void DrawRiver(RgbaImage& image, const std::vector<Point>& river)
{
    // The narrow lighter band runs along the middle of the wide one and must follow it, or it
    // would be covered.
    DrawBandAlong(image, river, 58, HouseStyle::kSand, HouseStyle::kWater);
    DrawBandAlong(image, river, 22, HouseStyle::kWater, Shade(HouseStyle::kWater, 0.18f));
}

// Flowers of one spot of the map, scattered round it clear of the ways.
void DrawFlowerPatch(RgbaImage& image, Point centre, float rx, float ry, int count,
                     const std::vector<Colour>& colours, const Ways& ways, Scatter& scatter)
{
    // The colour goes by the try's number, so a refused spot uses up its colour too, and fewer
    // than count flowers may appear.
    for (int i = 0; i < count; ++i) {
        const float a = scatter.Range(0, 6.2832f);
        const float r = std::sqrt(scatter.Next());
        const Point spot{centre.x + std::cos(a) * rx * r, centre.y + std::sin(a) * ry * r};
        if (!ways.Near(spot, 20))
            DrawFlower(image, spot.x, spot.y, scatter.Range(3.0f, 5.0f),
                       colours[static_cast<size_t>(i) % colours.size()]);
    }
}

void DrawVillage(RgbaImage& image, Point start)
{
    // The landmarks share the signature of the picture styles, so they need an input even when
    // there is nothing to tell them.
    const StyleInput plain;
    // The fields go first so that the granary and houses, which reach into the same ground, stand
    // in front.
    DrawField(image, Around(start, 150, -190, 130, 60), {214, 190, 96, 255});
    DrawField(image, Around(start, 20, -260, 110, 50), {160, 196, 104, 255});
    DrawGranary(image, Around(start, 10, -190, 70, 80), plain);
    DrawHome(image, Around(start, 40, -120, 90, 80), plain);
    DrawCottage(image, Around(start, -20, -60, 80, 70), plain);
    DrawCottage(image, Around(start, -10, 50, 80, 70), plain);
}

void DrawClearing(RgbaImage& image, Point pin)
{
    const StyleInput plain;
    DrawStump(image, Around(pin, -80, 20, 40, 36), plain);
    DrawStump(image, Around(pin, 50, 40, 34, 30), plain);
    DrawLogs(image, Around(pin, 40, -70, 60, 36), plain);
}

// A grassy ridge lit from the upper left, its shade falling downhill.
void DrawRidge(RgbaImage& image, Point pin, const Ways& ways, Scatter& scatter)
{
    // Three layers make the ridge: a shade moved 10 right and 12 down, the body over it, and a
    // paler patch up to the left.
    FillEllipse(image, pin.x + 10, pin.y + 12, 200, 50,
                WithAlpha(Shade(HouseStyle::kGrassDeep, -0.3f), 90));
    FillEllipse(image, pin.x, pin.y, 200, 48, Shade(HouseStyle::kGrass, 0.06f));
    FillEllipse(image, pin.x - 50, pin.y - 16, 120, 22,
                WithAlpha(Shade(HouseStyle::kGrass, 0.3f), 150));
    DrawGrove(image, {pin.x + 130, pin.y - 10}, 50, 22, 6, 44, {HouseStyle::kPine}, ways, scatter);
}

void DrawForest(RgbaImage& image, Point pin, const Ways& ways, Scatter& scatter)
{
    // The tries are many for so small an ellipse, so the crowns overlap into a closed wood, broken
    // only where a way passes.
    DrawGrove(image, {pin.x - 20, pin.y - 80}, 130, 60, 46, 50,
              {HouseStyle::kLeaf, HouseStyle::kGrassDeep, HouseStyle::kPine}, ways, scatter);
    DrawGrove(image, {pin.x + 90, pin.y + 60}, 70, 40, 14, 50,
              {HouseStyle::kGrassDeep, HouseStyle::kLeaf}, ways, scatter);
    // Comes after both groves so that no tree hides the oak.
    DrawHollowOak(image, Around(pin, 40, -20, 110, 120));
}

void DrawFoxHill(RgbaImage& image, Point pin)
{
    FillEllipse(image, pin.x + 20, pin.y - 5, 140, 48, Shade(HouseStyle::kGrass, 0.05f));
    FillEllipse(image, pin.x - 10, pin.y - 22, 90, 22,
                WithAlpha(Shade(HouseStyle::kGrass, 0.3f), 140));
    // A dark ellipse in the left flank makes the den's mouth; it has to follow the hill and its
    // light patch.
    FillEllipse(image, pin.x - 75, pin.y - 12, 16, 9, HouseStyle::kDarkDoor);
    DrawFox(image, Around(pin, 45, -62, 70, 50));
}

void DrawQuarry(RgbaImage& image, Point pin, Scatter& scatter)
{
    const StyleInput plain;
    // The pit and the loose stones share one box, so moving it moves both.
    const Box pit = Around(pin, -170, 30, 160, 100);
    DrawQuarryPit(image, pit);
    ScatterStones(image, pit, 0.2f, 14, Shade(HouseStyle::kStone, 0.15f), scatter);
    DrawBoulder(image, Around(pin, 40, -90, 64, 52), plain);
    DrawGoldVein(image, Around(pin, -110, -80, 56, 44), plain);
    DrawBoulder(image, Around(pin, 80, -40, 44, 36), plain);
}

// Closes the valley with a wall from the horizon to the bottom edge, open where the road passes at
// gapY. The towers come after the wall runs to hide their ends. With gapY 400 the upper run stops
// at 340 under a tower from 282 to 368, and the lower run starts at 470 under one from 428 to 514,
// leaving 60 free for the road.
void DrawGate(RgbaImage& image, const Box& area, float wallX, float gapY)
{
    const float top = area.y + area.h * kHorizon;
    const float half = 17;
    DrawWallRun(image, {wallX - half, top, half * 2, gapY - 60 - top});
    DrawWallRun(image, {wallX - half, gapY + 70, half * 2, area.y + area.h - gapY - 70});
    DrawGateTower(image, {wallX - 32, gapY - 118, 64, 86});
    DrawGateTower(image, {wallX - 32, gapY + 28, 64, 86});
}
} // namespace

// Works out the ways first, since the groves, the flower patch and the gate depend on them, then
// paints from the sky down to the landmarks. Anything painted later covers what is there.
void DrawEpisodeMap(RgbaImage& image, const Box& area, const StyleInput& input)
{
    // One sequence of random numbers serves every step in turn, so adding, removing or reordering
    // a step that draws from it changes the look of all the later ones.
    Scatter scatter(21);
    const std::vector<Point>& stops = input.stops;
    // A missing stop falls back to the middle of the area, so a short list never leads to a read
    // past its end. The road itself is made from the given stops alone.
    const auto stop = [&](size_t i) {
        return i < stops.size() ? stops[i] : Point{area.x + area.w / 2, area.y + area.h / 2};
    };
    // The river crosses the road at the pin of level 4.
    const Point ford = stop(kFirstPin + 3);
    const Ways ways{SmoothRoute(stops, 24), RiverThrough(area, ford)};
    const std::vector<Point>& road = ways.road;
    // Halfway between the two pins: with 900 and 1000 the wall stands at 950.
    const float wallX = (stop(kGatePin).x + stop(kGatePin + 1).x) / 2;

    DrawSkyline(image, area, scatter);
    DrawEastValley(image, area, wallX);
    // Tufts and these flowers are scattered without regard to the ways; the river and road painted
    // later cover those that fall in their course.
    ScatterTufts(image, area, kHorizon + 0.03f, 700, Shade(HouseStyle::kGrass, -0.3f), scatter);
    ScatterFlowers(
        image, area, kHorizon + 0.05f, 260,
        {HouseStyle::kBloom, HouseStyle::kCoral, HouseStyle::kViolet, HouseStyle::kAmber}, scatter);
    // The long meadow of level 9 is in flower.
    DrawFlowerPatch(
        image, stop(kFirstPin + 8), 190, 90, 160,
        {HouseStyle::kBloom, HouseStyle::kCoral, HouseStyle::kViolet, HouseStyle::kAmber}, ways,
        scatter);
    DrawTreeLine(image, area, kHorizon + 0.03f, 0.07f, 40, true,
                 {HouseStyle::kPine, Shade(HouseStyle::kPine, -0.15f)}, scatter);

    // The river comes before the road so that the road crosses over it, and the ford's stones lie
    // on top of both.
    DrawRiver(image, ways.river);
    DrawBandAlong(image, road, 30, Shade(HouseStyle::kPath, -0.18f), HouseStyle::kPath);
    for (const Point& stone : {Point{-36, -10}, Point{34, 8}, Point{-30, 22}, Point{40, -20}})
        FillEllipse(image, ford.x + stone.x, ford.y + stone.y, 9, 6, HouseStyle::kStone);

    // Landmarks, the farther ones first.
    DrawRidge(image, stop(kFirstPin + 5), ways, scatter);
    // The order follows distance and not level numbers: levels 6, 5 and 7, the village, then
    // levels 2, 1, 3 and 8.
    DrawForest(image, stop(kFirstPin + 4), ways, scatter);
    DrawFoxHill(image, stop(kFirstPin + 6));
    DrawVillage(image, stop(0));
    DrawWindmill(image, Around(stop(kFirstPin + 1), 40, -150, 96, 128));
    DrawClearing(image, stop(kFirstPin));
    for (const Point& reed : {Point{50, -40}, Point{70, 40}, Point{30, 100}})
        DrawReeds(image, Around(stop(kFirstPin + 2), reed.x, reed.y, 40, 50));
    DrawQuarry(image, stop(kFirstPin + 7), scatter);
    // The gap follows the road's own height at the wall, so the gate stays on the road when the
    // stops move.
    DrawGate(image, area, wallX, HeightAt(road, wallX));
    // The two autumn groves are placed from the area's right edge, not from a stop, and belong to
    // the valley beyond the wall.
    DrawGrove(image, {area.x + area.w - 90, area.y + 230}, 80, 50, 9, 50,
              {HouseStyle::kRust, HouseStyle::kAmber, HouseStyle::kCoral}, ways, scatter);
    DrawGrove(image, {area.x + area.w - 170, area.y + area.h - 90}, 90, 50, 8, 50,
              {HouseStyle::kRust, HouseStyle::kAmber}, ways, scatter);
}
