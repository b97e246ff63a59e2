/*
 * Checks how an animation turns elapsed milliseconds into frames, and a frame into a part of its
 * sheet. Time gathers in a timer, each frame passed takes one frame time from it and is reported
 * to the listener, and the remainder waits for the next call. The listener here only records what
 * it is told, so the tests can compare the whole sequence of reports.
 */
#include "world/objects/object_animation.h"

#include <vector>

#include <gtest/gtest.h>

#include "world/objects/level_object.h"

namespace {

struct Reported
{
    int frame;
    int count;
    bool operator==(const Reported&) const = default;
};

class FrameLog : public AnimFrameListener
{
public:
    void OnAnimFrame(LevelObject&, int frame, int count) override
    {
        frames.push_back({frame, count});
    }
    std::vector<Reported> frames;
};

// The start frame is set to the first frame, so a fresh animation begins where it wraps to. An end
// of 0 stands for all cells of the sheet.
ObjectAnimation Sheet(int columns, int rows, int frameTime, int first = 0, int end = 0)
{
    return ObjectAnimation::FromSheet({columns, rows, frameTime, first, end, first});
}

TEST(ObjectAnimationTest, AdvancesOneFramePerFullFrameTimeGathered)
{
    struct Case
    {
        float elapsed;
        int frames; // frame times of `elapsed` ms
        int expectedFrame;
        float expectedTimer;
    };
    // Frames of 50 ms: a frame is reached only once more than 50 ms gathered.
    const Case cases[] = {
        {20.0f, 2, 0, 40.0f}, {20.0f, 3, 1, 10.0f},  {50.0f, 1, 0, 50.0f},
        {50.0f, 2, 1, 50.0f}, {100.0f, 1, 1, 50.0f}, {100.0f, 3, 5, 50.0f},
    };
    // For 100 ms three times, the first call passes one frame and keeps 50, since exactly 50 is
    // not yet enough. Each later call has 150 to spend, passes two frames and again keeps 50,
    // which gives frame 1 + 2 + 2 = 5.
    for (const Case& c : cases) {
        ObjectAnimation animation = Sheet(4, 8, 50);
        for (int i = 0; i < c.frames; ++i)
            animation.Advance(c.elapsed);
        EXPECT_EQ(animation.currentFrame, c.expectedFrame) << c.elapsed << " x " << c.frames;
        EXPECT_FLOAT_EQ(animation.timer, c.expectedTimer) << c.elapsed << " x " << c.frames;
    }
}

TEST(ObjectAnimationTest, WrapsToTheFirstFrameAndReportsFramesFromIt)
{
    ObjectAnimation animation = Sheet(2, 2, 10, 1, 3); // frames 1 and 2
    LevelObject object;
    FrameLog log;
    animation.Advance(35.0f, &object, &log); // three frames: 2, wraps to 1, 2
    EXPECT_EQ(animation.currentFrame, 2);
    // Reports count from the first frame of the range, not from the start of the sheet: sheet
    // frame 2 is reported as 1 of 2, and sheet frame 1 as 0 of 2.
    EXPECT_EQ(log.frames, (std::vector<Reported>{{1, 2}, {0, 2}, {1, 2}}));

    ObjectAnimation open = Sheet(2, 3, 10); // end frame 0: all six cells
    // Starts on the last of the six cells, so a single frame must wrap to 0.
    open.currentFrame = 5;
    open.Advance(11.0f);
    EXPECT_EQ(open.endFrame, 6);
    EXPECT_EQ(open.currentFrame, 0);
}

TEST(ObjectAnimationTest, PausedAnimationGathersNoTimeToCatchUpOn)
{
    ObjectAnimation animation = Sheet(4, 8, 50);
    animation.step = 0;
    for (int i = 0; i < 100; ++i)
        animation.Advance(100.0f);
    EXPECT_EQ(animation.timer, 0.0f);
    animation.step = 1;
    LevelObject object;
    FrameLog log;
    animation.Advance(60.0f, &object, &log);
    EXPECT_EQ(log.frames.size(), 1u); // one frame, not a burst of two hundred

    // A frame time of 0 means a still picture. Taking 0 from the timer would never use it up, so
    // such a sheet must not gather time at all.
    ObjectAnimation still = Sheet(4, 8, 0);
    still.Advance(1000.0f);
    EXPECT_EQ(still.currentFrame, 0);
    EXPECT_EQ(still.timer, 0.0f);
}

TEST(ObjectAnimationTest, FrameCellsRunDownEachColumn)
{
    // With two rows, frame 3 lies in column 3 / 2 = 1 and row 3 % 2 = 1. A cell is 0.5 / 4 = 0.125
    // wide and 0.5 / 2 = 0.25 high, so its left edge is 0.5 + 0.125 = 0.625 and its top 0.25.
    ObjectAnimation animation = Sheet(4, 2, 50);
    const Rect sprite{0.5f, 0.0f, 1.0f, 0.5f}; // the sheet's place in an atlas
    animation.currentFrame = 3;                // column 1, row 1
    Rect uv = animation.GetFrameUv(sprite);
    EXPECT_FLOAT_EQ(uv.x1, 0.625f);
    EXPECT_FLOAT_EQ(uv.y1, 0.25f);
    EXPECT_FLOAT_EQ(uv.x2, 0.75f);
    EXPECT_FLOAT_EQ(uv.y2, 0.5f);

    // Mirroring swaps the left and right edges of the same cell and leaves the vertical ones
    // alone.
    animation.mirror = 1;
    uv = animation.GetFrameUv(sprite);
    EXPECT_FLOAT_EQ(uv.x1, 0.75f);
    EXPECT_FLOAT_EQ(uv.x2, 0.625f);
    EXPECT_FLOAT_EQ(uv.y1, 0.25f);
}

} // namespace
