/*
 * Works on rects stored as two opposite corners: sizes are read as absolute differences, while a
 * rect built from a centre gets its corner order from the signs of width and height.
 */
#include "engine/gui/gui_rect.h"

#include <cmath>

Rect RectFromCentre(Vec2 centre, float width, float height)
{
    return {centre.x - width / 2.0f, centre.y + height / 2.0f, centre.x + width / 2.0f,
            centre.y - height / 2.0f};
}

Vec2 RectCentre(const Rect& rect)
{
    return {(rect.x1 + rect.x2) / 2.0f, (rect.y1 + rect.y2) / 2.0f};
}

Rect RectSetCentre(const Rect& rect, Vec2 centre)
{
    return RectFromCentre(centre, std::fabs(rect.x1 - rect.x2), std::fabs(rect.y1 - rect.y2));
}

Rect LerpRect(const Rect& a, const Rect& b, float t)
{
    // t isn't clamped, so 1.5 goes past b by half the distance.
    return {a.x1 + (b.x1 - a.x1) * t, a.y1 + (b.y1 - a.y1) * t, a.x2 + (b.x2 - a.x2) * t,
            a.y2 + (b.y2 - a.y2) * t};
}

bool HitTestRect(const Rect& rect, Vec2 point)
{
    const Vec2 centre = RectCentre(rect);
    return std::fabs(point.x - centre.x) <= std::fabs(rect.x1 - rect.x2) / 2.0f &&
           std::fabs(point.y - centre.y) <= std::fabs(rect.y1 - rect.y2) / 2.0f;
}
