/*
 * Turns the placement attributes of a layout element into a rect, with y growing upwards.
 * ReadLayoutPlacement resolves the anchor against the screen or the parent; the mirror and far
 * edge steps then adjust the placement in place, and LayoutRect makes the rect. Their order
 * matters: after a mirror the size is negative, so a far edge step adds to the anchor instead of
 * subtracting.
 */
#include "engine/gui/gui_layout.h"

#include "engine/data/xml_document.h"
#include "engine/gui/gui_control.h"
#include "engine/platform/virtual_screen_size.h"
#include "engine/render/renderer.h"

namespace {

// The base screen's halves when there is no renderer.
float HalfWidth()
{
    return g_renderer ? g_renderer->GetHalfWidth() : kBaseHalfWidth;
}

float HalfUsableHeight()
{
    return g_renderer ? g_renderer->GetHalfHeight(false) : kBaseHalfHeight;
}

// The anchor on the screen, origin at its centre.
void AnchorOnScreen(LayoutPlacement& p, float maxY)
{
    const float halfWidth = HalfWidth();
    // With a half width of 512, an x of 10 becomes -502 for l and 502 for r; without either it
    // stays an offset from the centre.
    if (HasLetter(p.bind, kBindLeft))
        p.x -= halfWidth;
    else if (HasLetter(p.bind, kBindRight))
        p.x = halfWidth - p.x;
    if (HasLetter(p.bind, kBindTop))
        p.y = maxY - p.y;
    else if (HasLetter(p.bind, kBindBottom))
        p.y -= maxY;
}

void AnchorInParent(LayoutPlacement& p, const Rect& parent)
{
    // In a parent from 100 to 300, an x of 10 becomes 110 for l, 290 for r and 210 without a
    // letter.
    if (HasLetter(p.bind, kBindLeft))
        p.x += parent.x1;
    else if (HasLetter(p.bind, kBindRight))
        p.x = parent.x2 - p.x;
    else
        p.x += (parent.x1 + parent.x2) / 2.0f;
    if (HasLetter(p.bind, kBindTop))
        p.y = parent.y2 - p.y;
    else if (HasLetter(p.bind, kBindBottom))
        p.y += parent.y1;
    else
        p.y += (parent.y1 + parent.y2) / 2.0f;
}

} // namespace

bool HasLetter(std::string_view letters, char letter)
{
    return letters.find(letter) != std::string_view::npos;
}

LayoutPlacement ReadLayoutPlacement(const XmlDocument& doc, const GUIControl* parent)
{
    LayoutPlacement p;
    p.bind = doc.GetString("bind");
    // Replaces the half height for the top and the bottom edge alike; it has no effect inside a
    // parent.
    const float maxY = doc.GetFloat("maxy", HalfUsableHeight());
    p.x = doc.GetFloat("x", 0.0f);
    p.y = doc.GetFloat("y", 0.0f);
    p.w = doc.GetFloat("w", 0.0f);
    p.h = doc.GetFloat("h", 0.0f);
    if (parent)
        AnchorInParent(p, parent->GetRect());
    else
        AnchorOnScreen(p, maxY);
    return p;
}

void ApplyLayoutMirror(LayoutPlacement& p, std::string_view inv)
{
    // An x of 100 and w of 50 become 50 and -50, so the rect runs from 50 to 0 with x1 above x2.
    if (HasLetter(inv, kMirrorHorizontal)) {
        p.w = -p.w;
        p.x += p.w;
    }
    // A y of 100 and h of 50 become 150 and -50: the same band with its edges swapped.
    if (HasLetter(inv, kMirrorVertical)) {
        p.h = -p.h;
        p.y -= p.h;
    }
}

void ApplyLayoutFarEdge(LayoutPlacement& p, LayoutBind farVertical)
{
    if (HasLetter(p.bind, kBindRight))
        p.x -= p.w;
    if (HasLetter(p.bind, farVertical))
        p.y -= p.h;
}

Rect LayoutRect(const LayoutPlacement& p)
{
    return {p.x, p.y, p.x + p.w, p.y + p.h};
}
