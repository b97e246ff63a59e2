/*
 * Turns layout attributes into sprites and shaders from the global registries and into colours,
 * and fills in missing sizes from a sprite.
 */
#include "engine/gui/gui_layout_values.h"

#include <string>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_layout.h"
#include "engine/render/shader_registry.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"

Sprite* ReadLayoutSprite(const XmlDocument& doc, const char* attribute)
{
    const std::string name = doc.GetString(attribute);
    return !name.empty() && g_spriteRegistry ? g_spriteRegistry->Get(name) : nullptr;
}

Shader* ReadLayoutShader(const XmlDocument& doc)
{
    return g_shaderRegistry ? g_shaderRegistry->Get(doc.GetString("shader")) : nullptr;
}

uint32_t ReadLayoutColour(const XmlDocument& doc, const char* attribute, uint32_t fallback)
{
    // The casts keep all 32 bits, so a fallback of 0xFFFFFFFF passes through int as -1.
    return static_cast<uint32_t>(doc.GetHex(attribute, static_cast<int>(fallback)));
}

void TakeSizeFromSprite(LayoutPlacement& placement, const Sprite* sprite, float widthShare,
                        float heightShare)
{
    if (!sprite || !sprite->m_texture)
        return;
    // Width and height are tested separately, so an element can give one and take the other. A
    // sprite 90 wide with a share of 0.5 gives 45.
    if (placement.w == 0.0f)
        placement.w = sprite->m_width * widthShare;
    if (placement.h == 0.0f)
        placement.h = sprite->m_height * heightShare;
}
