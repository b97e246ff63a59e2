// Control styles: panels, buttons with their state frames, check boxes,
// bars and icons.
#include <algorithm>
#include <cmath>

#include "tools/artgen/polygon.h"
#include "tools/contentgen/house_style.h"
#include "tools/contentgen/picture_styles.h"

namespace {
// Draws interface controls, each painted back to front, from shadow or body up to outline and
// label or mark. Buttons come in two layouts, a two by two grid and four stacked bands, which
// share one face routine and one frame order; check boxes and bars hold two frames each. Most
// sizes are derived from the area, with small pixel minimums for lines and margins.
enum class ButtonState
{
    Normal,
    Hover,
    Pressed,
    Disabled,
};

// Six percent of the shorter side, but at least 2 pixels: 200 by 50 gives 3, while 20 by 20 would
// give 1.2 and is raised to 2.
float Margin(const Box& area)
{
    return std::max(2.0f, std::min(area.w, area.h) * 0.06f);
}

// Nothing is clamped, so the amount must stay under half of each side or the size turns negative.
Box Inset(const Box& box, float by)
{
    return {box.x + by, box.y + by, box.w - 2 * by, box.h - 2 * by};
}

Box Moved(const Box& box, float dx, float dy)
{
    return {box.x + dx, box.y + dy, box.w, box.h};
}

void DrawButtonFace(RgbaImage& image, const Box& frame, ButtonState state, const StyleInput& input)
{
    const float margin = Margin(frame);
    const float radius = std::min(frame.w, frame.h) * 0.28f;
    // Unpressed faces sit 0.3 of a margin above centre; a pressed one gets that back and sits
    // centred, so it looks pushed in. With margin 10 the unpressed body ends 13 above the frame's
    // bottom and its shadow 7 above, so the shadow stays in its own frame.
    const float lift = state == ButtonState::Pressed ? margin * 0.3f : 0.0f;
    Box body = Moved(Inset(frame, margin), 0, lift - margin * 0.3f);
    Colour top = Shade(input.accent, 0.25f);
    Colour bottom = input.accent;
    if (state == ButtonState::Hover) {
        top = Shade(top, 0.2f);
        bottom = Shade(bottom, 0.2f);
    } else if (state == ButtonState::Pressed)
        std::swap(top, bottom);
    else if (state == ButtonState::Disabled) {
        top = Shade(HouseStyle::kGrey, 0.3f);
        bottom = HouseStyle::kGrey;
    }
    const Colour edge = Shade(bottom, -0.35f);
    if (state != ButtonState::Pressed)
        FillRoundedBox(image, Moved(body, 0, margin * 0.6f), radius, HouseStyle::kShadow,
                       HouseStyle::kShadow);
    FillRoundedBox(image, body, radius, top, bottom);
    StrokeRoundedBox(image, body, radius, std::max(1.5f, margin * 0.5f), edge);
    StrokeRoundedBox(image, Inset(body, margin * 0.5f), radius * 0.8f, 1.0f,
                     WithAlpha(HouseStyle::kCream, 90));
    const Colour text =
        state == ButtonState::Disabled ? Shade(HouseStyle::kGrey, 0.6f) : HouseStyle::kCream;
    DrawLabel(image, input, body.x + body.w / 2, body.y + body.h / 2, body.h * 0.55f, text);
}

// The position in this list is the frame's place in both button layouts, so a reorder moves frames
// in both.
constexpr ButtonState kFrameOrder[4] = {ButtonState::Normal, ButtonState::Hover,
                                        ButtonState::Pressed, ButtonState::Disabled};
} // namespace

void DrawPanel(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const float margin = Margin(area);
    const float radius = std::min(area.w, area.h) * 0.12f;
    // The height loses 2.5 margins, one above and 1.5 below, which leaves room for the shadow
    // moved down by half a margin.
    const Box body{area.x + margin, area.y + margin, area.w - 2 * margin, area.h - 2.5f * margin};
    FillRoundedBox(image, Moved(body, 0, margin * 0.5f), radius, HouseStyle::kShadow,
                   HouseStyle::kShadow);
    FillRoundedBox(image, body, radius, HouseStyle::kCream, HouseStyle::kSand);
    StrokeRoundedBox(image, body, radius, std::max(2.0f, margin * 0.5f), input.accent);
    // A body taller than half its width gets its label near the top, others in the middle. At 200
    // by 150 the label sits 24 pixels down at size 21; at 200 by 60 it sits 30 down at size 30.
    const bool tall = body.h > body.w / 2;
    const float labelY = tall ? body.y + body.h * 0.16f : body.y + body.h / 2;
    const float labelSize = tall ? body.h * 0.14f : body.h * 0.5f;
    DrawLabel(image, input, body.x + body.w / 2, labelY, labelSize, HouseStyle::kInk);
}

void DrawButton(RgbaImage& image, const Box& area, const StyleInput& input)
{
    // Two columns, two rows: normal, hover / pressed, disabled.
    const float w = area.w / 2;
    const float h = area.h / 2;
    for (int i = 0; i < 4; ++i)
        DrawButtonFace(image, {area.x + (i % 2) * w, area.y + (i / 2) * h, w, h}, kFrameOrder[i],
                       input);
}

void DrawBands(RgbaImage& image, const Box& area, const StyleInput& input)
{
    // Four bands from the top, in the same order.
    const float h = area.h / 4;
    for (int i = 0; i < 4; ++i)
        DrawButtonFace(image, {area.x, area.y + i * h, area.w, h}, kFrameOrder[i], input);
}

void DrawCheck(RgbaImage& image, const Box& area, const StyleInput& input)
{
    // Unchecked on the left, checked on the right.
    const float w = area.w / 2;
    for (int i = 0; i < 2; ++i) {
        const Box box = Inset({area.x + i * w, area.y, w, area.h}, Margin(area) * 1.5f);
        const float radius = box.w * 0.2f;
        FillRoundedBox(image, box, radius, HouseStyle::kCream, HouseStyle::kSand);
        StrokeRoundedBox(image, box, radius, std::max(2.0f, box.w / 14), HouseStyle::kBark);
        if (i == 0)
            continue;
        // Maps fractions of the box to pixels. The six points go round the tick's outline in
        // order, which must be kept or its edges would cross.
        const auto at = [&](float u, float v) {
            return Point{box.x + u * box.w, box.y + v * box.h};
        };
        FillPolygon(image,
                    {at(0.16f, 0.52f), at(0.3f, 0.38f), at(0.44f, 0.54f), at(0.76f, 0.18f),
                     at(0.9f, 0.32f), at(0.44f, 0.82f)},
                    input.accent);
    }
}

void DrawBar(RgbaImage& image, const Box& area, const StyleInput& input)
{
    // The empty bar on top, the full bar below.
    const float h = area.h / 2;
    for (int i = 0; i < 2; ++i) {
        const Box track = Inset({area.x, area.y + i * h, area.w, h}, Margin({0, 0, area.w, h}));
        const float radius = track.h / 2;
        FillRoundedBox(image, track, radius, Shade(HouseStyle::kInk, 0.1f),
                       Shade(HouseStyle::kInk, 0.3f));
        // The fill lies 2 pixels inside the track with a radius 2 smaller, which keeps its round
        // ends parallel to the track's. The outline comes afterwards so that it stays on top.
        if (i == 1)
            FillRoundedBox(image, Inset(track, 2), radius - 2, Shade(input.accent, 0.3f),
                           input.accent);
        StrokeRoundedBox(image, track, radius, 2, HouseStyle::kBark);
    }
}

void DrawIcon(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const float cx = area.x + area.w / 2;
    const float cy = area.y + area.h / 2;
    // Taking off the margin leaves room for the shadow, which sits 0.08 of the radius lower: at 64
    // by 64 the radius is 28.16 and the shadow reaches 2.25 into a margin of 3.84.
    const float radius = std::min(area.w, area.h) / 2 - Margin(area);
    FillCircle(image, cx, cy + radius * 0.08f, radius, HouseStyle::kShadow);
    FillCircle(image, cx, cy, radius, Shade(input.accent, -0.3f));
    FillCircle(image, cx, cy, radius * 0.84f, input.accent);
    FillCircle(image, cx - radius * 0.25f, cy - radius * 0.3f, radius * 0.25f,
               WithAlpha(HouseStyle::kCream, 80));
    DrawLabel(image, input, cx, cy, radius * 1.3f, HouseStyle::kCream);
}
