#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

// Every picture by name: the entries of the atlas files, and a
// whole-texture sprite made on demand for any other texture name. Sprite
// pointers stay valid until the registry is destroyed. Main thread only.
class SpriteRegistry
{
public:
    SpriteRegistry();
    ~SpriteRegistry();
    SpriteRegistry(const SpriteRegistry&) = delete;
    SpriteRegistry& operator=(const SpriteRegistry&) = delete;

    // Reads every file under a folder named "atlases/" whose path holds
    // ".xml", in path order; the first entry of a name stays.
    void LoadAtlases();
    // The sprite of that name with its texture loaded (or reloaded when
    // released); null for an empty name or when no texture can be loaded.
    Sprite* Get(std::string_view name);
    // As Get, but only for a name that an atlas file lists on another
    // texture (a picture packed onto a page).
    Sprite* GetListed(std::string_view name);

private:
    // The sprite with its texture loaded or reloaded; null when it cannot be.
    static Sprite* Ready(Sprite& sprite);
    // Loads the texture of an atlas entry and turns its rectangle into UVs.
    static bool Resolve(Sprite& sprite);
    Sprite* AddWholeTexture(std::string_view name);

    std::map<std::string, Sprite, std::less<>> m_sprites;
};

extern SpriteRegistry* g_spriteRegistry;

// Creates the sprite registry when g_spriteRegistry is null.
void CreateSpriteRegistry();
