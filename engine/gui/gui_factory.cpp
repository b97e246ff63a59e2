/*
 * Turns the current element of a layout document into a control. CreateControlFromXml first checks
 * the element's flags against the aspect mode, then looks its name up in a fixed table and calls
 * the matching maker, which hands the document and parent to the class's constructor. An element
 * that fails either step gives null, which callers must expect.
 */
#include "engine/gui/gui_factory.h"

#include <memory>
#include <string>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_ani_pic.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_check_box.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_input_line.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_list_box.h"
#include "engine/gui/gui_particles.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_rotator.h"
#include "engine/gui/gui_round_progress.h"
#include "engine/gui/gui_scissor.h"
#include "engine/gui/gui_slider.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_tile_pic.h"
#include "engine/gui/gui_tile_x_pic.h"
#include "engine/render/renderer.h"

namespace {

using ControlMaker = std::unique_ptr<GUIControl> (*)(const XmlDocument&, const GUIControl*);

// Gives the constructors one common signature, so that the table can hold them as plain function
// pointers. A class listed there needs a constructor taking the document and the parent.
template <class Control>
std::unique_ptr<GUIControl> Make(const XmlDocument& doc, const GUIControl* parent)
{
    return std::make_unique<Control>(doc, parent);
}

struct FactoryEntry
{
    const char* element;
    ControlMaker make;
};

constexpr FactoryEntry kFactory[] = {
    {"button", &Make<GUIButton>},       {"pic", &Make<GUIPic>},
    {"text", &Make<GUIText>},           {"progress", &Make<GUIProgressBar>},
    {"round", &Make<GUIRoundProgress>}, {"tilepic", &Make<GUITilePic>},
    {"tilexpic", &Make<GUITileXPic>},   {"slider", &Make<GUISlider>},
    {"checkbox", &Make<GUICheckBox>},   {"hint", &Make<GUIHint>},
    {"particles", &Make<GUIParticles>}, {"listbox", &Make<GUIListbox>},
    {"input", &Make<GUIInputLine>},     {"scissor", &Make<GUIScissor>},
    {"rotator", &Make<GUIRotator>},     {"anipic", &Make<GUIAniPic>},
};

} // namespace

bool LayoutFlagsAllow(std::string_view flags, AspectMode aspectMode)
{
    if (HasLetter(flags, kLayoutNever) || HasLetter(flags, kLayoutNeverEither))
        return false;
    // An element with both the wide-only and the narrow-only letter is refused on every aspect
    // mode.
    if (aspectMode == kAspect4x3)
        return !HasLetter(flags, kLayoutWideOnly);
    return !HasLetter(flags, kLayoutNarrowOnly);
}

std::unique_ptr<GUIControl> CreateControlFromXml(const XmlDocument& doc, const GUIControl* parent)
{
    // Without a renderer, elements are filtered as for the 4 x 3 screen.
    const AspectMode aspectMode = g_renderer ? g_renderer->GetAspectMode() : kAspect4x3;
    if (!LayoutFlagsAllow(doc.GetString("flags"), aspectMode))
        return nullptr;
    // The name is compared by content with each row in turn. An unknown name ends in null, so a
    // new control class needs a row in the table before layouts can use it.
    const std::string name = doc.GetNodeName();
    for (const FactoryEntry& entry : kFactory)
        if (name == entry.element)
            return entry.make(doc, parent);
    return nullptr;
}
