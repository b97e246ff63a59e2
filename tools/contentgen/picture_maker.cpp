/*
 * Reads a manifest's values into a StyleInput, checking each in turn, then draws either an atlas
 * sheet or a single style over the whole picture. The first bad value ends the work with a
 * message. The caller's image is replaced only once size, colour, stops and progress have passed,
 * but a missing atlas or unknown style is found later, when the image is already new.
 */
#include "tools/contentgen/picture_maker.h"

#include "engine/text/utf.h"
#include "tools/contentgen/atlas_sheet.h"
#include "tools/contentgen/house_style.h"
#include "tools/contentgen/map_route.h"
#include "tools/contentgen/picture_styles.h"

bool MakePicture(const Manifest& manifest, const LabelFont* font, const std::string& atlasPath,
                 RgbaImage& image, std::string& error)
{
    int width = 0, height = 0;
    if (!manifest.GetSize("size", width, height)) {
        error = "\"size\" must be <width>x<height>";
        return false;
    }
    StyleInput input;
    input.font = font;
    input.label = Utf8ToWide(manifest.Get("label"));
    input.accent = HouseStyle::kTeal;
    const std::string colour = manifest.Get("colour");
    // The colour is parsed only when given; without one the accent stays teal.
    if (!colour.empty() && !ParseColour(colour, input.accent)) {
        error = "\"colour\" must be #rrggbb or #rrggbbaa";
        return false;
    }
    for (const std::string& text : manifest.GetAll("stop")) {
        Point stop;
        if (!ParsePoint(text, stop)) {
            error = "\"stop\" must be <x>,<y>";
            return false;
        }
        input.stops.push_back(stop);
    }
    const bool grows = !manifest.Get("progress").empty();
    // Without a progress line the value is 1, a fully grown picture. With one the fallback is -1,
    // which the range check below rejects, so a text that yields no number is an error and not a
    // full picture.
    input.progress = static_cast<float>(manifest.GetNumber("progress", grows ? -1.0 : 1.0));
    if (input.progress < 0 || input.progress > 1) {
        error = "\"progress\" must be from 0 to 1";
        return false;
    }
    image = RgbaImage(width, height);
    const std::string style = manifest.Get("style");
    // Sheets are handled before the style lookup because they need the atlas path and the cell
    // lines, which a StyleFunction has no parameters for.
    if (style == "sheet") {
        if (atlasPath.empty()) {
            error = "a sheet needs its atlas (--atlas)";
            return false;
        }
        return DrawAtlasSheet(image, atlasPath, manifest.GetAll("cell"), input, error);
    }
    const StyleFunction draw = FindStyle(style);
    if (draw == nullptr) {
        error = "unknown style \"" + style + "\"";
        return false;
    }
    // The area starts at 0,0 and spans the full size, so a style written for one atlas cell fills
    // a whole texture here.
    draw(image, {0, 0, static_cast<float>(width), static_cast<float>(height)}, input);
    return true;
}
