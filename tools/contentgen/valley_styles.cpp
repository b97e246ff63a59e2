// The level backgrounds: ten valleys, each a composition of the scenery
// pieces with its own seed, so they differ in layout as well as colour.
#include "tools/contentgen/house_style.h"
#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/valley_scenery.h"

namespace {

// Composes ten valley backgrounds by painting from far to near: sky, hills or peaks, ground, then
// what stands or lies on it, so later calls cover part of what earlier ones drew. Every valley
// makes its own Scatter with a different seed and passes it by reference, so its random draws form
// one sequence. Adding, removing or reordering a call that uses it changes the random layout of
// what follows in that valley. The StyleInput is ignored, so a picture depends on the area and the
// constants here.
const std::vector<Colour> kSpring{HouseStyle::kBloom, HouseStyle::kCoral, HouseStyle::kViolet,
                                  HouseStyle::kAmber};

// The clouds take their draws first, then each hill band takes one draw between 0 and 6 as its
// phase, so a change in how many draws the clouds use also moves the hills. The bands go far to
// near, based at 0.16 and 0.21, both above the ground edge that Grassland paints afterwards.
void SkyAndHills(RgbaImage& image, const Box& area, Scatter& scatter, Colour sky, Colour haze,
                 Colour hill)
{
    // The sky is given 0.3 as its horizon while the ground starts at 0.24, so the two overlap by
    // 0.06 of the height and leave no bare strip.
    DrawValleySky(image, area, sky, haze, 0.3f);
    DrawClouds(image, area, 0.16f, 4, scatter);
    DrawHillBand(image, area, 0.16f, 0.03f, 1.4f, scatter.Range(0, 6), Shade(hill, 0.35f),
                 Shade(hill, 0.2f));
    DrawHillBand(image, area, 0.21f, 0.02f, 2.1f, scatter.Range(0, 6), Shade(hill, 0.15f), hill);
}

// Keeps the ground edge at 0.24 for all ten valleys. The heights given for hills, trees, tufts and
// water sit relative to this number, so moving it means checking them too.
void Grassland(RgbaImage& image, const Box& area, Scatter& scatter, Colour far, Colour near)
{
    DrawGround(image, area, 0.24f, far, near, scatter);
}

void Details(RgbaImage& image, const Box& area, Scatter& scatter, Colour grass, int flowers,
             const std::vector<Colour>& colours)
{
    ScatterTufts(image, area, 0.27f, 260, Shade(grass, -0.3f), scatter);
    ScatterFlowers(image, area, 0.3f, flowers, colours, scatter);
}
} // namespace

void DrawValleyMeadow(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(1);
    SkyAndHills(image, area, scatter, HouseStyle::kSky, HouseStyle::kHaze, HouseStyle::kLeaf);
    Grassland(image, area, scatter, Shade(HouseStyle::kGrass, 0.1f), HouseStyle::kGrassDeep);
    // The six heights sit at 0, 20, 40, 60, 80 and 100 percent of the width. On a 500 by 400 area
    // the second, 0.7, puts the middle of the path 100 pixels across and 280 down.
    DrawWindingBand(image, area, {0.62f, 0.7f, 0.58f, 0.66f, 0.8f, 0.74f}, 0.06f,
                    Shade(HouseStyle::kPath, -0.12f), HouseStyle::kPath);
    Details(image, area, scatter, HouseStyle::kGrass, 120, kSpring);
}

void DrawValleyForest(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(2);
    SkyAndHills(image, area, scatter, HouseStyle::kSky, HouseStyle::kHaze, HouseStyle::kGrassDeep);
    Grassland(image, area, scatter, Shade(HouseStyle::kGrassDeep, 0.05f),
              Shade(HouseStyle::kGrassDeep, -0.15f));
    DrawTreeLine(image, area, 0.27f, 0.16f, 22, true,
                 {HouseStyle::kPine, Shade(HouseStyle::kPine, -0.15f)}, scatter);
    DrawTreeLine(image, area, 0.33f, 0.12f, 9, false, {HouseStyle::kLeaf, HouseStyle::kGrassDeep},
                 scatter);
    DrawWindingBand(image, area, {0.9f, 0.75f, 0.7f, 0.78f, 0.68f, 0.6f}, 0.05f,
                    Shade(HouseStyle::kPath, -0.2f), Shade(HouseStyle::kPath, -0.08f));
    Details(image, area, scatter, HouseStyle::kGrassDeep, 50,
            {HouseStyle::kBloom, HouseStyle::kViolet});
}

void DrawValleyRiver(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(3);
    SkyAndHills(image, area, scatter, HouseStyle::kSky, HouseStyle::kHaze, HouseStyle::kLeaf);
    Grassland(image, area, scatter, Shade(HouseStyle::kGrass, 0.05f), HouseStyle::kGrassDeep);
    DrawWindingBand(image, area, {0.3f, 0.42f, 0.55f, 0.5f, 0.62f, 0.9f}, 0.1f, HouseStyle::kSand,
                    HouseStyle::kWater);
    // A second, narrower band along the same heights lays a differently shaded strip down the
    // middle of the water. Its list must match the one above number for number, or the strip
    // drifts out of the river.
    DrawWindingBand(image, area, {0.3f, 0.42f, 0.55f, 0.5f, 0.62f, 0.9f}, 0.04f, HouseStyle::kWater,
                    Shade(HouseStyle::kWater, 0.2f));
    Details(image, area, scatter, HouseStyle::kGrass, 80, {HouseStyle::kBloom, HouseStyle::kAmber});
}

void DrawValleyHills(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(4);
    SkyAndHills(image, area, scatter, HouseStyle::kSky, HouseStyle::kHaze, HouseStyle::kLeaf);
    Grassland(image, area, scatter, Shade(HouseStyle::kGrass, 0.15f), HouseStyle::kGrass);
    // Low grassy knolls across the ground, lit from the upper left.
    for (int i = 0; i < 7; ++i) {
        const float cx = area.x + area.w * scatter.Next();
        const float cy = area.y + area.h * scatter.Range(0.4f, 0.95f);
        const float rx = area.w * scatter.Range(0.08f, 0.15f);
        // All sizes come from rx, so a knoll keeps its shape whatever the area's proportions. With
        // rx 100 the dark ellipse sits 10 right and 8 down, and the body painted over it hides all
        // but a rim on the right and below. The highlight sits 25 left and 8 up at half the width,
        // inside the body.
        FillEllipse(image, cx + rx * 0.1f, cy + rx * 0.08f, rx, rx * 0.3f,
                    WithAlpha(Shade(HouseStyle::kGrassDeep, -0.3f), 90));
        FillEllipse(image, cx, cy, rx, rx * 0.28f, Shade(HouseStyle::kGrass, 0.05f));
        FillEllipse(image, cx - rx * 0.25f, cy - rx * 0.08f, rx * 0.5f, rx * 0.12f,
                    WithAlpha(Shade(HouseStyle::kGrass, 0.3f), 140));
    }
    Details(image, area, scatter, HouseStyle::kGrass, 70, kSpring);
}

void DrawValleyAutumn(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(5);
    const Colour ochre = HouseStyle::kOchre;
    const Colour rust = HouseStyle::kRust;
    SkyAndHills(image, area, scatter, Shade(HouseStyle::kSky, 0.15f), HouseStyle::kHaze,
                Shade(ochre, -0.1f));
    Grassland(image, area, scatter, Shade(ochre, 0.1f), Mix(ochre, HouseStyle::kGrassDeep, 0.4f));
    DrawTreeLine(image, area, 0.3f, 0.13f, 14, false,
                 {rust, HouseStyle::kAmber, HouseStyle::kCoral}, scatter);
    DrawWindingBand(image, area, {0.58f, 0.52f, 0.66f, 0.72f, 0.6f, 0.55f}, 0.055f,
                    Shade(HouseStyle::kPath, -0.18f), Shade(HouseStyle::kPath, -0.05f));
    ScatterTufts(image, area, 0.3f, 200, Shade(ochre, -0.35f), scatter);
    ScatterFlowers(image, area, 0.35f, 90, {rust, HouseStyle::kAmber, HouseStyle::kCoral}, scatter);
}

void DrawValleyQuarry(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(6);
    const Colour dust{206, 190, 160, 255};
    const Colour cliff{160, 146, 132, 255};
    DrawValleySky(image, area, HouseStyle::kSky, HouseStyle::kHaze, 0.3f);
    DrawClouds(image, area, 0.14f, 3, scatter);
    // Zero alpha for the snow leaves the peaks uncapped. The ground must follow, because it covers
    // the rock that reaches below 0.24.
    DrawPeaks(image, area, 0.3f, 0.2f, 7, cliff, {0, 0, 0, 0}, scatter);
    Grassland(image, area, scatter, Mix(dust, HouseStyle::kGrass, 0.3f), Shade(dust, -0.08f));
    for (int i = 0; i < 5; ++i)
        FillEllipse(image, area.x + area.w * scatter.Next(),
                    area.y + area.h * scatter.Range(0.45f, 0.95f),
                    area.w * scatter.Range(0.06f, 0.12f), area.h * scatter.Range(0.03f, 0.06f),
                    WithAlpha(Shade(dust, -0.15f), 150));
    ScatterStones(image, area, 0.32f, 90, Shade(cliff, 0.15f), scatter);
    ScatterTufts(image, area, 0.3f, 90, Shade(HouseStyle::kGrassDeep, -0.1f), scatter);
}

void DrawValleyLake(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(7);
    SkyAndHills(image, area, scatter, HouseStyle::kSky, HouseStyle::kHaze, HouseStyle::kLeaf);
    Grassland(image, area, scatter, Shade(HouseStyle::kGrass, 0.1f), HouseStyle::kGrassDeep);
    // DrawWater takes pixels, not fractions, hence the scaling by the area. This ellipse spans
    // 0.63 to 0.97 of the width and 0.32 to 0.52 of the height, so it stays below the ground edge
    // and inside the picture.
    DrawWater(image, area.x + area.w * 0.8f, area.y + area.h * 0.42f, area.w * 0.17f, area.h * 0.1f,
              HouseStyle::kWater);
    DrawWater(image, area.x + area.w * 0.12f, area.y + area.h * 0.86f, area.w * 0.1f,
              area.h * 0.07f, HouseStyle::kWater);
    DrawTreeLine(image, area, 0.29f, 0.11f, 8, false, {HouseStyle::kLeaf, HouseStyle::kGrassDeep},
                 scatter);
    Details(image, area, scatter, HouseStyle::kGrass, 90,
            {HouseStyle::kBloom, HouseStyle::kViolet, HouseStyle::kAmber});
}

void DrawValleyOrchard(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(8);
    SkyAndHills(image, area, scatter, HouseStyle::kSky, HouseStyle::kHaze, HouseStyle::kLeaf);
    Grassland(image, area, scatter, Shade(HouseStyle::kGrass, 0.2f),
              Shade(HouseStyle::kGrass, 0.02f));
    DrawTreeLine(image, area, 0.28f, 0.1f, 16, false, {HouseStyle::kLeaf}, scatter);
    DrawTreeLine(image, area, 0.33f, 0.11f, 14, false, {Shade(HouseStyle::kLeaf, -0.1f)}, scatter);
    // Blossom on the crowns.
    ScatterFlowers(image, area, 0.18f, 60, {HouseStyle::kBloom, Shade(HouseStyle::kCoral, 0.4f)},
                   scatter);
    DrawWindingBand(image, area, {0.7f, 0.68f, 0.7f, 0.66f, 0.68f, 0.7f}, 0.05f,
                    Shade(HouseStyle::kPath, -0.12f), HouseStyle::kPath);
    Details(image, area, scatter, HouseStyle::kGrass, 60, {HouseStyle::kBloom, HouseStyle::kAmber});
}

void DrawValleyEvening(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(9);
    const Colour dusk{244, 170, 120, 255};
    const Colour plum{120, 110, 150, 255};
    DrawValleySky(image, area, Mix(plum, HouseStyle::kSky, 0.3f), dusk, 0.3f);
    // The disc spans 0.11 to 0.23 of the height. The hill bands painted next, around 0.17 and
    // 0.22, cover its lower part, so it seems to sink behind them; drawn later it would hang in
    // front.
    FillCircle(image, area.x + area.w * 0.7f, area.y + area.h * 0.17f, area.h * 0.06f,
               Shade(HouseStyle::kAmber, 0.2f));
    DrawHillBand(image, area, 0.17f, 0.03f, 1.3f, 1.0f, Mix(plum, HouseStyle::kGrassDeep, 0.4f),
                 Mix(plum, HouseStyle::kGrassDeep, 0.5f));
    DrawHillBand(image, area, 0.22f, 0.02f, 2.4f, 2.5f, Mix(plum, HouseStyle::kGrassDeep, 0.6f),
                 Mix(plum, HouseStyle::kGrassDeep, 0.7f));
    Grassland(image, area, scatter, Mix(dusk, HouseStyle::kGrass, 0.6f),
              Mix(plum, HouseStyle::kGrassDeep, 0.6f));
    DrawWindingBand(image, area, {0.8f, 0.62f, 0.56f, 0.6f, 0.5f, 0.46f}, 0.05f,
                    Mix(HouseStyle::kPath, plum, 0.3f), Mix(HouseStyle::kPath, dusk, 0.3f));
    Details(image, area, scatter, Mix(plum, HouseStyle::kGrassDeep, 0.6f), 50,
            {dusk, HouseStyle::kViolet});
}

void DrawValleyHighland(RgbaImage& image, const Box& area, const StyleInput&)
{
    Scatter scatter(10);
    const Colour slate{132, 140, 160, 255};
    DrawValleySky(image, area, Shade(HouseStyle::kSky, -0.05f), HouseStyle::kBloom, 0.3f);
    DrawPeaks(image, area, 0.26f, 0.22f, 6, slate, HouseStyle::kBloom, scatter);
    // This band's base equals the ground edge, so its rolling crest breaks what would be a
    // straight line. It also covers the feet of the peaks, which are based at 0.26.
    DrawHillBand(image, area, 0.24f, 0.015f, 2.0f, 0.5f, Shade(HouseStyle::kGrass, 0.25f),
                 Shade(HouseStyle::kGrass, 0.15f));
    Grassland(image, area, scatter, Shade(HouseStyle::kGrass, 0.25f),
              Mix(HouseStyle::kGrassDeep, slate, 0.2f));
    DrawTreeLine(image, area, 0.31f, 0.1f, 10, true, {HouseStyle::kPine}, scatter);
    ScatterStones(image, area, 0.35f, 30, Shade(slate, 0.3f), scatter);
    Details(image, area, scatter, HouseStyle::kGrass, 40,
            {HouseStyle::kBloom, HouseStyle::kViolet});
}
