#pragma once

#include <string>
#include <string_view>

#include "engine/render/rect.h"

class GUIControl;
class XmlDocument;

// True when the letter occurs anywhere in a layout letter attribute.
bool HasLetter(std::string_view letters, char letter);

// The placement attributes every control class reads from its layout
// element: "bind", "maxy", "x", "y", "w" and "h". Note that "t" in "bind"
// means top, while "t" in "flags" means never create.
struct LayoutPlacement
{
    std::string bind;
    // The anchor point.
    float x = 0.0f;
    float y = 0.0f;
    // The size as given; the classes fill in their defaults for 0.
    float w = 0.0f;
    float h = 0.0f;
};

// Reads the placement of the document's current element. Without a parent
// the anchor is measured from the screen's centre, or with l, r, t, b from
// its left, right, top ("maxy" above the centre) or bottom edge; with a
// parent from the parent rect's centre or edges. l wins over r, t over b.
LayoutPlacement ReadLayoutPlacement(const XmlDocument& doc, const GUIControl* parent);

// "inv": h negates the width and moves x by the negated width; v negates
// the height and moves y back by it. A horizontal mirror without "r" in
// "bind" therefore lands one width further left.
void ApplyLayoutMirror(LayoutPlacement& placement, std::string_view inv);

// "r" in "bind" subtracts the width from x, and the class's far vertical
// letter (b or t) the height from y, so that those edges lie at the given
// distance.
void ApplyLayoutFarEdge(LayoutPlacement& placement, char farVertical);

// (x, y, x + w, y + h).
Rect LayoutRect(const LayoutPlacement& placement);
