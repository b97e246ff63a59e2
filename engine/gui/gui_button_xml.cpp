/*
 * Builds a button from a layout element in one pass: caption and sprites first, then size and
 * position, then colours, and last the optional changers and click flags. The order matters,
 * because the size depends on the sprite and the frame count read before it.
 */
#include <memory>
#include <string>

#include "engine/data/string_table.h"
#include "engine/data/xml_document.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/gui/gui_random_changers.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_wave_changers.h"
#include "engine/render/sprite.h"

GUIButton::GUIButton(const XmlDocument& doc, const GUIControl* parent)
    : GUIButton(doc.GetInt("id", 0), 0.0f, 0.0f, 0.0f, 0.0f, nullptr)
{
    m_tag = doc.GetInt("tag", 0);
    const std::string text = doc.GetString("text");
    // Without a text or a string table the caption stays empty, and Draw then turns to the
    // overlay.
    if (!text.empty() && g_stringTable)
        m_caption = g_stringTable->GetByAsciiKey(text);
    m_font = doc.GetInt("font", 0);
    m_fontSize = ReadFontSize(doc);
    SetSprite(ReadLayoutSprite(doc, "spr"));
    m_shader = ReadLayoutShader(doc);
    SetOverlaySprite(ReadLayoutSprite(doc, "ovr"));
    // SetOverlaySprite has just stored the sprite's size, which serves as the default when these
    // values are absent.
    m_overlayWidth = doc.GetFloat("ovw", m_overlayWidth);
    m_overlayHeight = doc.GetFloat("ovh", m_overlayHeight);
    SetFrames(doc.GetInt("frames", 4));
    SetOverlayFrames(doc.GetInt("ovf", 0));

    const std::string inv = doc.GetString("inv");
    LayoutPlacement placement = ReadLayoutPlacement(doc, parent);
    // Noted before TakeSizeFromSprite fills in missing sizes, because only a size taken from the
    // sprite spans several frames and has to be cut down.
    const bool givenH = placement.h != 0.0f;
    const bool textured = m_sprite && m_sprite->m_texture;
    const bool takenW = textured && placement.w == 0.0f;
    const bool takenH = textured && !givenH;
    TakeSizeFromSprite(placement, m_sprite, 1.0f, 1.0f);
    const std::string flags = doc.GetString("flags");
    if (!HasLetter(flags, kLayoutFrameBands)) {
        // Two columns by two rows: 128 by 128 taken from the sprite becomes 64 by 64, while a size
        // given in the layout is kept.
        if (m_frames == 4) {
            if (takenW)
                placement.w /= 2.0f;
            if (takenH)
                placement.h /= 2.0f;
            m_frameLayout = kFramesGrid;
        }
    } else if (m_sprite && !givenH) {
        // Bands are stacked, so only the height shrinks: 256 with 4 frames gives 64. SetFrames
        // keeps the count at 1 or more.
        placement.h /= static_cast<float>(m_frames);
    }
    m_passThrough = HasLetter(flags, kLayoutPassThrough);
    ApplyLayoutMirror(placement, inv);
    ApplyLayoutFarEdge(placement, kBindTop);
    m_rect = LayoutRect(placement);

    m_colour = ReadLayoutColour(doc, "color", 0xFFFFFFFFu);
    m_hoverCaptionColour = ReadLayoutColour(doc, "fca", 0xFF5F5F5Fu);
    m_captionColour = ReadLayoutColour(doc, "fci", 0xFF282828u);
    m_overlayColour = ReadLayoutColour(doc, "ovc", 0xFFFFFFFFu);
    m_overlayBlendMode = doc.GetInt("ovb", kBlendAlpha);
    m_offset = {doc.GetFloat("ofx", 0.0f), doc.GetFloat("ofy", 0.0f)};

    if (HasLetter(flags, kLayoutWander)) {
        const float radius = doc.GetFloat("dlt", 8.0f);
        AddChanger(
            std::make_unique<PosInfChanger2>(Vec2{radius, radius}, doc.GetFloat("tim", 2.0f)));
        AddChanger(std::make_unique<OverlayAlphaInfChanger>(doc.GetFloat("ova", 0.3f), 0.0f,
                                                            doc.GetFloat("ovt", 1.5f)));
    }
    m_fireOnPress = HasLetter(flags, kLayoutFireOnPress);
    m_releaseOnDragOff = HasLetter(flags, kLayoutReleaseOnDragOff);
}
