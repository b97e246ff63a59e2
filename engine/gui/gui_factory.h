#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/virtual_screen_size.h"

class GUIControl;
class XmlDocument;

// Whether the letters of a layout element's "flags" let it be created on
// the given aspect mode: t or z never; w only on the wide screens (mode
// not 0); n only on the 1024 x 768 screen (mode 0). Other letters belong to
// the control classes.
bool LayoutFlagsAllow(std::string_view flags, AspectMode aspectMode);

// The control that the document's current element describes, placed
// inside parent when one is given; null when its flags filter it out or
// its name (case-sensitive) is not a control class.
std::unique_ptr<GUIControl> CreateControlFromXml(const XmlDocument& doc, const GUIControl* parent);
