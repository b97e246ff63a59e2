#pragma once

#include <string>

struct Texture;

// A named picture: a texture and the UV rectangle and display size of one
// image inside it. Until an atlas entry is first looked up, its texture is
// null and the UV slots hold the atlas rectangle x, y, width, height in
// texels.
struct Sprite
{
    std::string m_name;
    std::string m_textureName;
    Texture* m_texture = nullptr;
    float m_u1 = 0.0f;
    float m_v1 = 0.0f;
    float m_u2 = 0.0f;
    float m_v2 = 0.0f;
    // Display size in virtual units.
    float m_width = 0.0f;
    float m_height = 0.0f;
};
