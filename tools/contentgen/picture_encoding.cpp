/*
 * Turns an image into the bytes of a format chosen by name. An empty byte vector is the one sign
 * of failure inside: Encode returns it for a name it does not know, and EncodePicture turns it
 * into the message for the caller.
 */
#include "tools/contentgen/picture_encoding.h"

#include "tools/imagelib/composite_writer.h"
#include "tools/imagelib/jpeg_writer.h"
#include "tools/imagelib/png_writer.h"
#include "tools/imagelib/tga_writer.h"
#include "tools/imagelib/zif_writer.h"

namespace {
constexpr int kJpegQuality = 92;

// Leaves `code` alone and returns false for a name outside the zif family, which lets Encode go on
// to the other formats.
bool ZifCode(const std::string& format, int& code)
{
    if (format == "zif")
        code = kZifBgra;
    else if (format == "zif4444")
        code = kZifArgb4444;
    else if (format == "zif1555")
        code = kZifArgb1555;
    else if (format == "zif565")
        code = kZifRgb565;
    else
        return false;
    return true;
}

std::vector<uint8_t> Encode(const RgbaImage& image, const std::string& format, bool composite)
{
    // Only the zif branch passes `composite` on; in the other formats a composite picture differs
    // just by its arranged pixels.
    if (int code = 0; ZifCode(format, code))
        return EncodeZif(image, {code, 0, 0, composite});
    if (format == "png")
        return EncodePng(image, PngLayout::Rgba);
    if (format == "png-rgb")
        return EncodePng(image, PngLayout::Rgb);
    if (format == "png-palette")
        return EncodePng(image, PngLayout::Palette);
    if (format == "jpg")
        return EncodeJpeg(image, kJpegQuality);
    if (format == "jpa")
        return EncodeJpa(image, kJpegQuality);
    if (format == "tga32")
        return EncodeTga(image, 32);
    if (format == "tga24")
        return EncodeTga(image, 24);
    if (format == "tga8")
        return EncodeTga(image, 8);
    // An unknown name ends here, looking the same to the caller as an encoder that gave no bytes,
    // which is why the message names both causes.
    return {};
}
} // namespace

bool EncodePicture(const RgbaImage& image, const std::string& format, bool composite,
                   std::vector<uint8_t>& bytes, std::string& error)
{
    RgbaImage arranged;
    if (composite) {
        // Empty pixels mean the size was refused. This return comes before `bytes` is assigned, so
        // the caller's old bytes remain, whereas a failed encoding leaves them empty.
        arranged = ArrangeCompositeSource(image);
        if (arranged.pixels.empty()) {
            error = "a composite picture must be 1280x768 or 2560x1536";
            return false;
        }
    }
    bytes = Encode(composite ? arranged : image, format, composite);
    if (bytes.empty())
        error = "cannot encode as \"" + format +
                "\" (unknown format, or too many colours for a palette)";
    return !bytes.empty();
}
