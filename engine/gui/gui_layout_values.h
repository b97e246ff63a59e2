#pragma once

#include <cstdint>

class XmlDocument;
struct LayoutPlacement;
struct Shader;
struct Sprite;

// Typed attribute values of the control layouts.

// The sprite that the named attribute names; null for an empty name or
// without a sprite registry.
Sprite* ReadLayoutSprite(const XmlDocument& doc, const char* attribute);
// The shader of "shader"; null without a shader registry.
Shader* ReadLayoutShader(const XmlDocument& doc);
// A hexadecimal ARGB colour.
uint32_t ReadLayoutColour(const XmlDocument& doc, const char* attribute, uint32_t fallback);
// With a textured sprite, a "w" of 0 takes widthShare of the sprite's
// width and an "h" of 0 heightShare of its height.
void TakeSizeFromSprite(LayoutPlacement& placement, const Sprite* sprite, float widthShare,
                        float heightShare);
