/*
 * Turns picture names into sprites that are ready to draw. LoadAtlases stores entries with texel
 * rectangles and no texture; the first Get or GetListed sends such an entry through Ready to
 * Resolve, which loads the page and rewrites the rectangle as UVs. Other names become
 * whole-texture sprites through AddWholeTexture. Call LoadAtlases before the look-ups, since a
 * sprite already stored under a name is not replaced.
 */
#include "engine/render/sprite_registry.h"

#include "engine/files/file_system.h"
#include "engine/render/atlas_file.h"
#include "engine/render/texture_manager.h"

SpriteRegistry* g_spriteRegistry = nullptr;

void CreateSpriteRegistry()
{
    if (!g_spriteRegistry)
        new SpriteRegistry();
}

SpriteRegistry::SpriteRegistry()
{
    g_spriteRegistry = this;
}

SpriteRegistry::~SpriteRegistry()
{
    m_sprites.clear();
    if (g_spriteRegistry == this)
        g_spriteRegistry = nullptr;
}

void SpriteRegistry::LoadAtlases()
{
    if (!g_fileSystem)
        return;
    for (const ListedFile& file : g_fileSystem->ListFiles("atlases/", ".xml"))
        for (Sprite& sprite : ReadAtlasFile(file.baseName))
            m_sprites.try_emplace(sprite.m_name, std::move(sprite));
}

Sprite* SpriteRegistry::Get(std::string_view name)
{
    if (name.empty() || !g_textureManager)
        return nullptr;
    const auto found = m_sprites.find(name);
    if (found == m_sprites.end())
        return AddWholeTexture(name);
    return Ready(found->second);
}

Sprite* SpriteRegistry::GetListed(std::string_view name)
{
    const auto found = m_sprites.find(name);
    // Sprites from AddWholeTexture have their own name as texture name, so this test leaves them
    // out.
    if (found == m_sprites.end() || found->second.m_textureName == name || !g_textureManager)
        return nullptr;
    return Ready(found->second);
}

Sprite* SpriteRegistry::Ready(Sprite& sprite)
{
    if (!sprite.m_texture)
        return Resolve(sprite) ? &sprite : nullptr;
    if (sprite.m_texture->m_flags & kTextureReleased)
        g_textureManager->Reload(sprite.m_texture);
    return &sprite;
}

bool SpriteRegistry::Resolve(Sprite& sprite)
{
    Texture* texture = g_textureManager->Load(sprite.m_textureName, false);
    if (!texture || texture->m_textureWidth <= 0 || texture->m_textureHeight <= 0)
        return false;
    const float width = static_cast<float>(texture->m_textureWidth);
    const float height = static_cast<float>(texture->m_textureHeight);
    const float x = sprite.m_u1;
    const float y = sprite.m_v1;
    sprite.m_u1 = x / width;
    sprite.m_v1 = y / height;
    sprite.m_u2 = (x + sprite.m_u2) / width;
    sprite.m_v2 = (y + sprite.m_v2) / height;
    // The manager has halved the texture size, so the UVs come out doubled: x 512 on a 2048 page
    // gives 512 / 1024 = 0.5, halved to 0.25. A display width of 100 becomes 50.
    if (g_textureManager->GetResolutionMode() == kResolutionDoubleSize) {
        for (float* value : {&sprite.m_u1, &sprite.m_v1, &sprite.m_u2, &sprite.m_v2,
                             &sprite.m_width, &sprite.m_height})
            *value /= 2.0f;
    }
    // Set last: a non-null texture marks the UVs as converted, and a second conversion would
    // divide them again. A failed load above leaves the texels intact for a later try.
    sprite.m_texture = texture;
    return true;
}

Sprite* SpriteRegistry::AddWholeTexture(std::string_view name)
{
    std::string key(name);
    Texture* texture = g_textureManager->Load(key, false);
    if (!texture || texture->m_textureWidth <= 0 || texture->m_textureHeight <= 0)
        return nullptr;
    Sprite sprite;
    sprite.m_name = key;
    sprite.m_textureName = key;
    sprite.m_texture = texture;
    // The UVs stop at the image and leave out the padding: 100 texels in a 128 texture give
    // 0.78125.
    sprite.m_u2 = static_cast<float>(texture->m_imageWidth) / texture->m_textureWidth;
    sprite.m_v2 = static_cast<float>(texture->m_imageHeight) / texture->m_textureHeight;
    sprite.m_width = static_cast<float>(texture->m_imageWidth);
    sprite.m_height = static_cast<float>(texture->m_imageHeight);
    return &m_sprites.emplace(std::move(key), std::move(sprite)).first->second;
}
