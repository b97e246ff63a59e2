// One picture decoder, chosen at build time by FUZZ_IMAGE_FORMAT (a
// TextureFileFormat), with and without power-of-two padding.
#include <cstddef>
#include <cstdint>

#include "engine/render/decoded_image.h"
#include "engine/render/image_decode.h"
#include "engine/render/texture_manager.h"
#include "fuzz/support/fuzz_checks.h"

static void Decode(const uint8_t* data, size_t size, bool powerOfTwo)
{
    DecodedImage image;
    if (DecodeImageFormat(data, size, FUZZ_IMAGE_FORMAT, powerOfTwo, image))
        CheckDecodedImage(image);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Decode(data, size, false);
    // zif and tga keep their stored sizes.
    if (FUZZ_IMAGE_FORMAT != kTextureFileZif && FUZZ_IMAGE_FORMAT != kTextureFileTga)
        Decode(data, size, true);
    return 0;
}
