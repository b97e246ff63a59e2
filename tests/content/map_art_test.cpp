// The episode map's art: the road's curve and band, the agreement between
// the map picture's road and the level pins of the map level, and the
// wonder that grows by stages.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/xml_document.h"
#include "tests/support/scratch_folder.h"
#include "tools/contentgen/manifest.h"
#include "tools/contentgen/map_route.h"
#include "tools/contentgen/picture_maker.h"
#include "tools/contentgen/picture_styles.h"

namespace {
// Tests the geometry and drawing code behind the episode map and then the map's own data. The
// route tests go from parsing a point through smoothing a route to drawing a band along it. The
// map test brings the picture's stops and the level's pins into one pixel space and matches them
// in play order. The wonder tests draw the tower at rising progress and try progress values
// through a manifest file.
TEST(MapRoute, ReadsPointsAndRejectsOthers)
{
    Point point;
    ASSERT_TRUE(ParsePoint("12,-3.5", point));
    EXPECT_FLOAT_EQ(point.x, 12);
    EXPECT_FLOAT_EQ(point.y, -3.5f);
    // A wrong separator, a missing or extra number and trailing text are all refused, not read in
    // part.
    for (const char* bad : {"", "12", "12;4", "a,4", "1,2,3", "1,2x"})
        EXPECT_FALSE(ParsePoint(bad, point)) << bad;
}

TEST(MapRoute, CurvePassesThroughEveryStopInOrder)
{
    const std::vector<Point> stops{{0, 0}, {100, 50}, {150, -40}, {300, 10}};
    constexpr int kSteps = 8;
    const std::vector<Point> curve = SmoothRoute(stops, kSteps);
    // Each span adds kSteps points and the last stop adds one: 3 spans of 8 give 25, with the
    // stops at indices 0, 8, 16 and 24.
    ASSERT_EQ(curve.size(), (stops.size() - 1) * kSteps + 1);
    for (size_t i = 0; i < stops.size(); ++i) {
        EXPECT_NEAR(curve[i * kSteps].x, stops[i].x, 1e-3) << i;
        EXPECT_NEAR(curve[i * kSteps].y, stops[i].y, 1e-3) << i;
    }
    // Between two stops the curve stays near the line joining them.
    for (int s = 1; s < kSteps; ++s)
        EXPECT_GT(curve[static_cast<size_t>(s)].x, 0.0f);
    EXPECT_EQ(SmoothRoute({{5, 5}}, kSteps).size(), 1u);
    // No stops is a case of its own: the size formula above would wrap around in size_t.
    EXPECT_TRUE(SmoothRoute({}, kSteps).empty());
}

TEST(MapRoute, BandColoursAlongTheCurveOnly)
{
    RgbaImage image(64, 32);
    // The two colours share no channel, so red marks the edge and blue the middle.
    const Colour edge{200, 0, 0, 255};
    const Colour middle{0, 0, 200, 255};
    DrawBandAlong(image, SmoothRoute({{4, 16}, {32, 10}, {60, 16}}, 8), 10, edge, middle);
    EXPECT_EQ(image.At(4, 16)[2], 200);  // the middle at a stop
    EXPECT_EQ(image.At(32, 10)[2], 200); // and at the bend
    EXPECT_EQ(image.At(32, 5)[0], 200);  // the edge beside it
    EXPECT_EQ(image.At(32, 5)[2], 0);
    // 18 rows below the bend, where the alpha is still that of the blank image.
    EXPECT_EQ(image.At(32, 28)[3], 0); // nothing far off
}

// MapPins first stores the level position in pixel and later overwrites it with the picture
// position.
struct Pin
{
    int episode, level;
    Point pixel;
};

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The level pins of the map level, in play order, at their pixel in the
// map picture that the level's backdrop object shows.
std::vector<Pin> MapPins(int pictureWidth, int pictureHeight)
{
    const std::string text = ReadText(KALVERIN_CONTENT_SOURCE "/levels/level_00_00.xml");
    XmlDocument doc;
    EXPECT_TRUE(doc.Parse(text.data(), text.size()));
    XmlElement* level = doc.FirstChild(nullptr, "level");
    float left = 0, top = 0, scaleX = 1, scaleY = 1;
    std::vector<Pin> pins;
    for (XmlElement* e = doc.FirstChild(level, "object"); e;
         e = XmlDocument::NextSibling(e, "object")) {
        doc.SetCurrent(e);
        float pos[2] = {}, size[2] = {};
        doc.GetFloatPair("pos", pos);
        doc.GetFloatPair("size", size);
        // The backdrop's size is a half extent, and y grows upwards in the level. At pos 0,0 with
        // size 512,384 its left is -512 and its top 384, and a picture 2048 wide gives a scaleX of
        // 2048 / 1024 = 2.
        if (doc.GetString("tex") == "episode_map_00") {
            left = pos[0] - size[0];
            top = pos[1] + size[1];
            scaleX = static_cast<float>(pictureWidth) / (2 * size[0]);
            scaleY = static_cast<float>(pictureHeight) / (2 * size[1]);
        } else if (doc.GetInt("class", -1) == 1 && doc.GetInt("subclass", -1) == 0) {
            int links[2] = {};
            doc.GetIntList("links", links, 2);
            pins.push_back({links[0], links[1], {pos[0], pos[1]}});
        }
    }
    // Converted after the loop because the backdrop may come later in the file than some pins.
    // With that backdrop and a scale of 1, a pin at -412,284 lands on pixel 100,100.
    for (Pin& pin : pins)
        pin.pixel = {(pin.pixel.x - left) * scaleX, (top - pin.pixel.y) * scaleY};
    std::sort(pins.begin(), pins.end(), [](const Pin& a, const Pin& b) {
        return a.episode != b.episode ? a.episode < b.episode : a.level < b.level;
    });
    return pins;
}

TEST(EpisodeMapArt, TheRoadRunsThroughTheLevelPinsInOrder)
{
    Manifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.Load(KALVERIN_CONTENT_SOURCE "/pictures/map/episode_map_00.pic", error))
        << error;
    int width = 0, height = 0;
    ASSERT_TRUE(manifest.GetSize("size", width, height));
    std::vector<Point> stops;
    for (const std::string& text : manifest.GetAll("stop")) {
        Point stop;
        ASSERT_TRUE(ParsePoint(text, stop)) << text;
        stops.push_back(stop);
    }
    const std::vector<Pin> pins = MapPins(width, height);
    ASSERT_GE(pins.size(), 10u);
    // Each pin is a stop of the road, later along it than the pin before.
    auto next = stops.begin();
    for (const Pin& pin : pins) {
        // The search starts where the last one ended, so a pin whose stop lies earlier on the road
        // is not found. Stops without a pin are skipped, and a match may be just under 2 pixels
        // off.
        next = std::find_if(next, stops.end(), [&](Point stop) {
            return std::hypot(stop.x - pin.pixel.x, stop.y - pin.pixel.y) < 2.0f;
        });
        ASSERT_NE(next, stops.end()) << "level " << pin.episode << "-" << pin.level << " at "
                                     << pin.pixel.x << "," << pin.pixel.y << " is off the road";
        // Stepping past the match keeps two pins from sharing one stop.
        ++next;
    }
}

// The highest row with anything drawn in the picture's middle column.
int TopRow(const RgbaImage& image)
{
    for (int y = 0; y < image.height; ++y)
        if (image.At(image.width / 2, y)[3] != 0)
            return y;
    // An empty column counts as the lowest possible top, so a stage that draws nothing there
    // cannot pass as taller.
    return image.height;
}

TEST(WonderArt, EachStageStandsTallerThanTheOneBefore)
{
    const StyleFunction draw = FindStyle("wonder_tower");
    ASSERT_NE(draw, nullptr);
    // Starts at the image height, so even stage 0 has to draw something in the middle column.
    int previous = 128;
    for (int stage = 0; stage <= 10; ++stage) {
        RgbaImage image(128, 128);
        StyleInput input;
        input.progress = static_cast<float>(stage) / 10;
        draw(image, {0, 0, 128, 128}, input);
        const int top = TopRow(image);
        EXPECT_LT(top, previous) << "stage " << stage;
        EXPECT_GT(top, 0) << "stage " << stage << " runs off the picture";
        previous = top;
    }
}

TEST(WonderArt, ProgressOutsideZeroToOneIsRefused)
{
    const ScratchFolder folder("wonder");
    struct
    {
        const char* progress;
        bool made;
    } const cases[] = {{"", true},     {"0", true},     {"0.5", true},  {"1", true},
                       {"1.5", false}, {"-0.1", false}, {"half", false}};
    for (const auto& c : cases) {
        const std::string path = (folder.Path() / "w.pic").string();
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before Load reads it. An empty progress leaves the line out and so tests the default.
        std::ofstream(path) << "size = 16x16\nstyle = wonder_tower\n"
                            << (*c.progress ? std::string("progress = ") + c.progress + "\n" : "");
        Manifest manifest;
        std::string error;
        // The manifest itself loads in every case, even with half; it is MakePicture that refuses
        // the value.
        ASSERT_TRUE(manifest.Load(path, error)) << error;
        RgbaImage image;
        EXPECT_EQ(MakePicture(manifest, nullptr, "", image, error), c.made) << c.progress;
    }
}
} // namespace
