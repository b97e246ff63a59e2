// Decoding with the composite rearrangement of wide backgrounds. The first
// byte picks the format (TextureFileFormat; bit 7 asks for power-of-two
// padding), the rest is the file.
#include <cstddef>
#include <cstdint>

#include "engine/render/decoded_image.h"
#include "engine/render/image_decode.h"
#include "fuzz/support/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    DecodedImage image;
    if (DecodeImage(data + 1, size - 1, data[0] & 0x7f, (data[0] & 0x80) != 0, image))
        CheckDecodedImage(image);
    return 0;
}
