#pragma once

#include <string>
#include <string_view>

#include "engine/render/rect.h"

class GUIControl;
class XmlDocument;

// The letters of a layout element's "flags". The factory reads the first
// four; the others mean what the class that reads them makes of them.
enum LayoutFlag : char
{
    kLayoutNever = 't',
    kLayoutNeverEither = 'z',
    kLayoutWideOnly = 'w',
    kLayoutNarrowOnly = 'n',
    kLayoutPassThrough = 's',      // button, check box
    kLayoutFlicker = 'c',          // picture: the alpha flickers
    kLayoutWander = 'c',           // button: it wanders and its overlay pulses
    kLayoutFrameBands = 'o',       // button: one band per frame
    kLayoutFireOnPress = 'h',      // button
    kLayoutReleaseOnDragOff = 'l', // button
    kLayoutVertical = 'v',         // slider, progress bar
    kLayoutVersionText = 'v',      // text: the text and the program's version
    kLayoutUserName = 'u',         // text: the user's name
    kLayoutValueText = 'l',        // text: the value-table entry named by "text"
};

// The letters of "bind": the edges an anchor is measured from.
enum LayoutBind : char
{
    kBindLeft = 'l',
    kBindRight = 'r',
    kBindTop = 't',
    kBindBottom = 'b',
};

// The letters of "inv": the mirrored axes.
enum LayoutMirror : char
{
    kMirrorHorizontal = 'h',
    kMirrorVertical = 'v',
};

// True when the letter occurs anywhere in a layout letter attribute.
bool HasLetter(std::string_view letters, char letter);

// The placement attributes every control class reads from its layout
// element: "bind", "maxy", "x", "y", "w" and "h".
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
void ApplyLayoutFarEdge(LayoutPlacement& placement, LayoutBind farVertical);

// (x, y, x + w, y + h).
Rect LayoutRect(const LayoutPlacement& placement);
