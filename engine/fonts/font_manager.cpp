/*
 * Owns the loaded fonts and collects the glyphs and icons of one text bracket in a shared batch.
 * BeginText opens it by giving the batch its vertex array and capacity, the draw calls let the
 * selected font write into it, and EndText hands the glyphs to the renderer and then draws the
 * icons. The font has to be selected before BeginText, which binds that font's page.
 */
#include "engine/fonts/font_manager.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/text/format.h"

FontManager* g_fontManager = nullptr;

void CreateFontManager()
{
    // The constructor stores the new object in g_fontManager, so the result of new needs no
    // assignment.
    if (!g_fontManager)
        new FontManager();
}

void ReplaceFontIconMacros(std::u16string& text)
{
    if (g_fontManager)
        g_fontManager->ReplaceIconMacros(text);
}

FontManager::FontManager() : m_vertices(kBatchVertices)
{
    g_fontManager = this;
    m_batch.colors = &m_colors;
}

FontManager::~FontManager()
{
    m_fonts.clear();
    if (g_fontManager == this)
        g_fontManager = nullptr;
}

bool FontManager::Load()
{
    m_colors.Load("font_colors");
    std::string name;
    // A font that fails leaves no gap: if only "font2" is missing, number 1 selects "font3".
    for (int i = 1; i <= 9; ++i)
        LoadFont(FormatString(name, "font%d", i));
    return true;
}

bool FontManager::LoadFont(const std::string& name)
{
    auto font = std::make_unique<Font>(name);
    if (!font->Load())
        return false;
    m_fonts.push_back(std::move(font));
    return true;
}

void FontManager::SelectFont(int number)
{
    if (m_fonts.empty())
        return;
    if (number < 0 || number >= GetFontCount())
        number = 0;
    // Points at the Font itself, not at the vector slot, so loading more fonts does not invalidate
    // it.
    m_current = m_fonts[static_cast<size_t>(number)].get();
}

void FontManager::BeginText()
{
    // Capacity stays 0 when there is no font or renderer, which marks the batch as having no room.
    m_batch.vertexCount = 0;
    m_batch.capacity = 0;
    m_batch.icons.clear();
    if (!m_current || !g_renderer)
        return;
    g_renderer->BindTexture(m_current->GetPage(), 0);
    m_batch.vertices = m_vertices.data();
    m_batch.capacity = kBatchVertices;
}

void FontManager::DrawText(float x, float y, float size, const char16_t* text, uint32_t colour)
{
    if (m_current && text)
        m_current->DrawText(m_batch, x, y, size, text, colour);
}

void FontManager::DrawString(float x, float y, float size, const std::u16string& text,
                             uint32_t colour)
{
    DrawText(x, y, size, text.c_str(), colour);
}

void FontManager::EndText()
{
    if (m_current && g_renderer) {
        // Glyphs go first, while the font's page is still the bound texture; each icon then binds
        // its own.
        g_renderer->QueueVertices(m_vertices.data(), m_batch.vertexCount);
        for (const FontQueuedIcon& icon : m_batch.icons) {
            const Sprite* sprite = m_icons.GetSprite(icon.code);
            if (!sprite || !sprite->m_texture)
                continue;
            g_renderer->BindTexture(sprite->m_texture, 0);
            g_renderer->DrawQuad({icon.x, icon.y, icon.x + icon.size, icon.y - icon.size},
                                 {sprite->m_u1, sprite->m_v1, sprite->m_u2, sprite->m_v2},
                                 icon.colour);
        }
    }
    m_batch.vertexCount = 0;
    m_batch.capacity = 0;
    m_batch.icons.clear();
}

float FontManager::MeasureWidth(const char16_t* text, float size, bool multiline) const
{
    return m_current && text ? m_current->MeasureWidth(text, size, multiline) : 0.0f;
}

float FontManager::MeasureStringWidth(const std::u16string& text, float size, bool multiline) const
{
    return MeasureWidth(text.c_str(), size, multiline);
}

float FontManager::MeasureHeight(const char16_t* text, float size) const
{
    return m_current && text ? m_current->MeasureHeight(text, size) : 0.0f;
}
