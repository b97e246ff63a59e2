// The worker: a small figure in a teal smock and a straw hat, drawn in eight
// headings. The view looks down at a slant, so a step towards the viewer
// also moves down the picture.
#include "tools/contentgen/worker_figure.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/ink_drawing.h"
#include "tools/contentgen/house_style.h"

namespace {
// Draws one pose of the figure into one cell of an image, with joints and limbs measured as
// fractions of the cell's width. DrawWorker turns the pose into a Frame of joints and facing, then
// the Add helpers read that Frame and put shapes into three ink drawings: behind the body, the
// body itself, and in front of it. A drawing reaches the image only when its Draw is called, so
// the order of those calls decides what covers what. The shadow, eyes and cheeks bypass the ink
// drawings and go straight onto the image.
constexpr float kPi = 3.14159265f;
constexpr float kDepth = 0.35f; // screen drop of one unit towards the viewer

constexpr Colour kSkin{242, 195, 155, 255};
constexpr Colour kTrousers{91, 70, 54, 255};
constexpr Colour kBoots{61, 43, 31, 255};
constexpr Colour kMetal{184, 192, 200, 255};

// Joints are in image pixels and already include lift and lean. MakeFrame fills the whole struct
// once; the drawing helpers only read it.
struct Frame
{
    float s;      // cell size
    float fx, fz; // facing: right and towards the viewer
    // Set when that arm has to be drawn before the body, so that the body can cover it.
    bool nearBehind, farBehind;
    Point shoulderNear, shoulderFar, hipNear, hipFar, head;
};

Point Add(Point p, float dx, float dy)
{
    return {p.x + dx, p.y + dy};
}

// The screen offset of a move `forward` along the facing and `down`.
Point Offset(const Frame& f, float forward, float down)
{
    // Facing the viewer, a forward move of 0.1 gives no sideways shift and a drop of 0.035 cells;
    // facing right it gives 0.1 sideways and no drop.
    return {f.fx * forward * f.s, (f.fz * forward * kDepth + down) * f.s};
}

Point Hand(const Frame& f, Point shoulder, float forward, float down)
{
    const Point o = Offset(f, forward, down);
    return Add(shoulder, o.x, o.y);
}

Frame MakeFrame(const Box& cell, const WorkerPose& pose)
{
    Frame f{};
    f.s = cell.w;
    // Headings are eighths of a turn: 0 gives fx 0 and fz 1, 2 gives fx 1, 4 gives fz -1. The
    // remainder wraps large values; a negative one keeps its sign but still works, as -2 faces the
    // same way as 6.
    const float angle = static_cast<float>(pose.direction % 8) * kPi / 4;
    f.fx = std::sin(angle);
    f.fz = std::cos(angle);
    // Only heading 0 keeps the far arm in front; the near arm goes behind for 3, 4 and 5, where
    // the back shows. The sine and cosine are not exactly 0 where they should be, so a margin of
    // 0.3 is used; the diagonals, at 0.71, are well clear of it.
    f.farBehind = std::fabs(f.fx) > 0.3f || f.fz < -0.3f;
    f.nearBehind = f.fz < -0.3f;
    const float s = f.s;
    const float cx = cell.x + s / 2;
    // Lift raises every joint from here, while the shadow in DrawWorker leaves it out and stays on
    // the ground.
    const float ground = cell.y + s * 0.93f - pose.lift * s;
    // The near side is the one the figure turns to; facing the viewer it is
    // the right of the picture.
    const float sideSign = f.fx < -0.01f ? -1.0f : 1.0f;
    // 1 from the front or back and 0 in profile. It moves the shoulders from 0.13 cells off the
    // centre to 0.05.
    const float width = std::fabs(f.fz);
    // Only the shoulders and head take the lean; the hips stay planted. A bend of 1 facing right
    // moves the shoulders 0.1 cells forward and 0.05 down.
    const Point lean = Offset(f, pose.bend * 0.1f, pose.bend * 0.05f);
    const float hipY = ground - s * 0.26f;
    const float shoulderY = ground - s * 0.47f;
    // The floor of 0.25 keeps the hips about 0.03 cells apart in profile, so one leg does not hide
    // the other completely.
    f.hipNear = {cx + sideSign * s * 0.055f * std::max(width, 0.25f), hipY};
    f.hipFar = {cx - sideSign * s * 0.055f * std::max(width, 0.25f), hipY};
    const float shoulderSide = s * (0.05f + 0.08f * width);
    f.shoulderNear = {cx + sideSign * shoulderSide + lean.x, shoulderY + lean.y};
    f.shoulderFar = {cx - sideSign * shoulderSide + lean.x, shoulderY + lean.y};
    f.head = {cx + lean.x * 1.3f, shoulderY - s * 0.15f + lean.y};
    return f;
}

void AddLeg(InkDrawing& drawing, const Frame& f, Point hip, float swing)
{
    const Point step = Offset(f, swing * 0.11f, 0);
    // Only a leg swinging forward is raised, and hardly at all in profile. Facing the viewer at
    // swing 1, the step lowers the foot by 0.0385 cells and the raise takes back 0.03.
    const float raise = std::max(0.0f, swing) * 0.03f * f.s * std::fabs(f.fz);
    const Point foot{hip.x + step.x, hip.y + f.s * 0.24f + step.y - raise};
    drawing.Capsule(hip, foot, f.s * 0.045f, kTrousers);
    const Point toe = Offset(f, 0.035f, 0);
    drawing.Ellipse(foot.x + toe.x, foot.y + toe.y, f.s * 0.05f, f.s * 0.03f, kBoots);
}

void AddArm(InkDrawing& drawing, const Frame& f, Point shoulder, Point hand, Colour smock)
{
    drawing.Capsule(shoulder, hand, f.s * 0.036f, smock);
    drawing.Circle(hand.x, hand.y, f.s * 0.035f, kSkin);
}

// The handle's far end from the hand, and the unit perpendicular to it.
void HandleEnd(const Frame& f, Point hand, float angleDegrees, float length, Point& start,
               Point& end, Point& across)
{
    const float a = angleDegrees * kPi / 180;
    // Uses the same slant as Offset: 0 degrees points up the picture, and 90 facing right gives
    // (1, 0).
    Point dir{f.fx * std::sin(a), -std::cos(a) + f.fz * kDepth * std::sin(a)};
    const float n = std::hypot(dir.x, dir.y);
    // Normalising keeps the handle at full length in every heading. Facing the viewer at about 71
    // degrees the two vertical terms cancel, leaving no usable direction; pointing down then
    // stands in and avoids dividing by almost zero.
    dir = n > 0.05f ? Point{dir.x / n, dir.y / n} : Point{0, 1};
    start = {hand.x - dir.x * f.s * 0.05f, hand.y - dir.y * f.s * 0.05f};
    end = {hand.x + dir.x * length * f.s, hand.y + dir.y * length * f.s};
    // A quarter turn of dir: for a handle pointing up, this points to the right of the picture.
    across = {-dir.y, dir.x};
}

void AddHeldTool(InkDrawing& drawing, const Frame& f, Point hand, WorkerTool tool, float angle)
{
    const float length = tool == WorkerTool::Hammer ? 0.17f : 0.25f;
    Point start, end, across;
    HandleEnd(f, hand, angle, length, start, end, across);
    drawing.Capsule(start, end, f.s * 0.02f, HouseStyle::kBark);
    const float s = f.s;
    if (tool == WorkerTool::Axe) {
        // A wedge on one side of the handle's end.
        const Point back{end.x - (end.x - start.x) * 0.25f, end.y - (end.y - start.y) * 0.25f};
        // The wedge's inner edge runs a quarter of the way back along the handle, which is 0.075
        // cells for the axe's 0.05 behind the hand plus 0.25 beyond it.
        drawing.Polygon({end,
                         {end.x + across.x * s * 0.11f, end.y + across.y * s * 0.11f},
                         {back.x + across.x * s * 0.12f, back.y + across.y * s * 0.12f},
                         back},
                        kMetal);
    } else if (tool == WorkerTool::Pick) {
        drawing.Capsule({end.x - across.x * s * 0.12f, end.y - across.y * s * 0.12f},
                        {end.x + across.x * s * 0.12f, end.y + across.y * s * 0.12f}, s * 0.025f,
                        kMetal);
    } else if (tool == WorkerTool::Hammer) {
        drawing.Capsule({end.x - across.x * s * 0.06f, end.y - across.y * s * 0.06f},
                        {end.x + across.x * s * 0.06f, end.y + across.y * s * 0.06f}, s * 0.04f,
                        HouseStyle::kGrey);
    }
}

// The shaft rises 0.42 cells from behind the near hip, twice the upright height from hip to
// shoulder, so the blade shows above the shoulder. Its slant ignores the facing and goes right in
// every heading.
void AddShovelOnBack(InkDrawing& drawing, const Frame& f)
{
    const float s = f.s;
    const Point back = Offset(f, -0.07f, 0);
    const Point base{f.hipNear.x + back.x, f.hipNear.y + back.y};
    const Point top{base.x + s * 0.1f, base.y - s * 0.42f};
    drawing.Capsule(base, top, s * 0.018f, HouseStyle::kBark);
    drawing.RoundedBox({top.x - s * 0.045f, top.y - s * 0.1f, s * 0.09f, s * 0.11f}, s * 0.03f,
                       Shade(kMetal, 0.3f), kMetal);
}

// Centred between the two hands, so it follows the arm pose, and the order of a and b does not
// matter.
void AddSack(InkDrawing& drawing, const Frame& f, Point a, Point b)
{
    const float s = f.s;
    const float cx = (a.x + b.x) / 2;
    const float cy = (a.y + b.y) / 2 - s * 0.02f;
    drawing.Ellipse(cx, cy, s * 0.11f, s * 0.09f, HouseStyle::kSand);
    drawing.Capsule({cx - s * 0.05f, cy - s * 0.07f}, {cx + s * 0.05f, cy - s * 0.07f}, s * 0.02f,
                    HouseStyle::kBark);
    drawing.Circle(cx - s * 0.03f, cy - s * 0.02f, s * 0.03f, Shade(HouseStyle::kSand, 0.4f),
                   false);
}

void AddBasket(InkDrawing& drawing, const Frame& f)
{
    const float s = f.s;
    // Facing the viewer, 0.2 ahead puts the basket 0.07 cells lower in the picture; facing away,
    // 0.07 higher.
    const Point ahead = Offset(f, 0.2f, 0);
    const float cx = (f.hipNear.x + f.hipFar.x) / 2 + ahead.x;
    const float bottom = f.hipNear.y + s * 0.25f + ahead.y;
    drawing.Polygon({{cx - s * 0.1f, bottom - s * 0.1f},
                     {cx + s * 0.1f, bottom - s * 0.1f},
                     {cx + s * 0.07f, bottom},
                     {cx - s * 0.07f, bottom}},
                    HouseStyle::kBark);
    for (int i = 0; i < 3; ++i)
        drawing.Circle(cx + (i - 1) * s * 0.05f, bottom - s * 0.11f, s * 0.03f, HouseStyle::kCoral);
}

void AddHead(InkDrawing& drawing, const Frame& f, const WorkerPose& pose)
{
    const float s = f.s;
    const Point h = f.head;
    drawing.Circle(h.x, h.y, s * 0.11f, kSkin);
    // Hair over the back of the head, for headings 3, 4 and 5. DrawFace stops at the same -0.35;
    // keep the two limits equal, or eyes could land on the hair.
    if (f.fz < -0.35f)
        drawing.Ellipse(h.x - f.fx * s * 0.02f, h.y + s * 0.02f, s * 0.09f, s * 0.07f, pose.hair,
                        false);
    if (pose.beard && f.fz > -0.35f)
        drawing.Ellipse(h.x + f.fx * s * 0.05f, h.y + s * 0.07f, s * (0.05f + 0.04f * f.fz),
                        s * 0.06f, pose.hair);
    // A fully transparent hat means bare-headed: hair takes its place and the hat's parts are
    // skipped.
    if (pose.hat.a == 0) {
        drawing.Ellipse(h.x - f.fx * s * 0.02f, h.y - s * 0.06f, s * 0.1f, s * 0.06f, pose.hair);
        return;
    }
    // A brimmed hat: brim, crown and a coral band.
    drawing.Ellipse(h.x, h.y - s * 0.06f, s * 0.16f, s * 0.045f, pose.hat);
    drawing.Ellipse(h.x, h.y - s * 0.1f, s * 0.085f, s * 0.065f, Shade(pose.hat, 0.15f));
    drawing.Ellipse(h.x, h.y - s * 0.065f, s * 0.085f, s * 0.018f, HouseStyle::kCoral, false);
}

void DrawFace(RgbaImage& image, const Frame& f)
{
    if (f.fz < -0.35f)
        return;
    const float s = f.s;
    // Close to 0 in profile, where the test below leaves out the second eye instead of drawing it
    // on top of the first.
    const float spread = s * 0.04f * std::fabs(f.fz);
    const float x = f.head.x + f.fx * s * 0.06f;
    const float y = f.head.y + s * 0.01f;
    FillCircle(image, x - spread, y, s * 0.017f, HouseStyle::kInk);
    if (spread > s * 0.01f)
        FillCircle(image, x + spread, y, s * 0.017f, HouseStyle::kInk);
    const Colour blush = WithAlpha(HouseStyle::kCoral, 150);
    FillCircle(image, x - spread - s * 0.02f, y + s * 0.035f, s * 0.018f, blush);
    FillCircle(image, x + spread + s * 0.02f, y + s * 0.035f, s * 0.018f, blush);
}
} // namespace

void DrawWorker(RgbaImage& image, const Box& cell, const WorkerPose& pose)
{
    const Frame f = MakeFrame(cell, pose);
    const float s = f.s;
    // Grows with the cell, but more slowly above 100 pixels, and is at least 1: a cell of 64 gives
    // 1.92, one of 200 gives 4.
    const float outline = std::max(1.0f, std::min(s * 0.03f, 2 + s * 0.01f));
    FillEllipse(image, cell.x + s / 2, cell.y + s * 0.93f, s * 0.2f, s * 0.055f,
                HouseStyle::kShadow);

    const Point nearHand = Hand(f, f.shoulderNear, pose.nearForward, pose.nearDown);
    const Point farHand = Hand(f, f.shoulderFar, pose.farForward, pose.farDown);
    const bool heldTool = pose.tool == WorkerTool::Axe || pose.tool == WorkerTool::Pick ||
                          pose.tool == WorkerTool::Hammer;

    InkDrawing behind(outline, HouseStyle::kInk);
    // The shovel goes the opposite way to the arms: behind the body unless the back is turned to
    // the viewer.
    if (pose.tool == WorkerTool::Shovel && f.fz >= -0.3f)
        AddShovelOnBack(behind, f);
    if (pose.tool == WorkerTool::Basket && f.fz < 0)
        AddBasket(behind, f);
    if (f.farBehind)
        AddArm(behind, f, f.shoulderFar, farHand, pose.smock);
    if (f.nearBehind) {
        if (heldTool)
            AddHeldTool(behind, f, nearHand, pose.tool, pose.toolAngle);
        AddArm(behind, f, f.shoulderNear, nearHand, pose.smock);
    }
    behind.Draw(image);

    InkDrawing body(outline, HouseStyle::kInk);
    // The legs get opposite strides, so one steps forward while the other trails.
    AddLeg(body, f, f.hipFar, -pose.stride);
    AddLeg(body, f, f.hipNear, pose.stride);
    const float bodyWidth = s * (0.17f + 0.1f * std::fabs(f.fz));
    const float top = std::min(f.shoulderNear.y, f.shoulderFar.y) - s * 0.03f;
    const float lean = (f.shoulderNear.x + f.shoulderFar.x) / 2 - (f.hipNear.x + f.hipFar.x) / 2;
    // The torso is an upright box and cannot tilt, so it moves by half the lean to bridge the
    // fixed hips and the shifted shoulders.
    const float centre = (f.hipNear.x + f.hipFar.x) / 2 + lean / 2;
    body.RoundedBox({centre - bodyWidth / 2, top, bodyWidth, f.hipNear.y + s * 0.04f - top},
                    s * 0.07f, Shade(pose.smock, 0.3f), pose.smock);
    body.RoundedBox({centre - bodyWidth / 2, f.hipNear.y - s * 0.02f, bodyWidth, s * 0.035f}, 0,
                    HouseStyle::kBark, HouseStyle::kBark, false);
    AddHead(body, f, pose);
    body.Draw(image);
    // Has to follow body.Draw, or the head would cover the face, and precede front.Draw, so that a
    // raised arm or tool can pass over it.
    DrawFace(image, f);

    InkDrawing front(outline, HouseStyle::kInk);
    if (pose.tool == WorkerTool::Shovel && f.fz < -0.3f)
        AddShovelOnBack(front, f);
    if (pose.tool == WorkerTool::Basket && f.fz >= 0)
        AddBasket(front, f);
    if (pose.tool == WorkerTool::Sack)
        AddSack(front, f, nearHand, farHand);
    if (!f.farBehind)
        AddArm(front, f, f.shoulderFar, farHand, pose.smock);
    if (!f.nearBehind) {
        AddArm(front, f, f.shoulderNear, nearHand, pose.smock);
        if (heldTool)
            AddHeldTool(front, f, nearHand, pose.tool, pose.toolAngle);
    }
    front.Draw(image);
}
