/*
 * Chooses a decoder by file format and, in DecodeImage, passes its result on to the composite
 * rearrangement. A failure in either step fails the whole call.
 */
#include "engine/render/image_decode.h"

#include "engine/render/composite_layout.h"
#include "engine/render/decoded_image.h"
#include "engine/render/image_jpeg.h"
#include "engine/render/image_png.h"
#include "engine/render/image_tga.h"
#include "engine/render/image_zif.h"
#include "engine/render/texture_manager.h"

bool DecodeImageFormat(const uint8_t* bytes, size_t size, int format, bool powerOfTwo,
                       DecodedImage& image)
{
    switch (format) {
    // Zif and tga decoding takes no powerOfTwo, so the flag has no effect on them.
    case kTextureFileZif: return DecodeZif(bytes, size, image);
    case kTextureFileJpa: return DecodeJpa(bytes, size, powerOfTwo, image);
    case kTextureFileJpg: return DecodeJpg(bytes, size, powerOfTwo, image);
    case kTextureFilePng: return DecodePng(bytes, size, powerOfTwo, image);
    case kTextureFileTga: return DecodeTga(bytes, size, image);
    default: return false;
    }
}

bool DecodeImage(const uint8_t* bytes, size_t size, int format, bool powerOfTwo,
                 DecodedImage& image)
{
    // The rearrangement reads the decoded sizes and pixels, so it runs only after a successful
    // decode.
    return DecodeImageFormat(bytes, size, format, powerOfTwo, image) &&
           ArrangeCompositeImage(image);
}
