#pragma once

#include <string>

#include "tools/artgen/label_font.h"
#include "tools/contentgen/manifest.h"

// Draws the picture a manifest describes: "size" (WxH), "style" (or
// "sheet" with an atlas and "cell" lines), "label", "colour" (#rrggbb,
// the accent), "stop" lines (<x>,<y>, a map road's points in order) and
// "progress" (0-1, how far a growing picture has grown; 1 without it). Labels need the font; the
// atlas path comes from the caller. False with a message.
bool MakePicture(const Manifest& manifest, const LabelFont* font, const std::string& atlasPath,
                 RgbaImage& image, std::string& error);
