// Effect files, and the frame pictures of the ones that read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/effects/pyro_file_io.h"
#include "engine/effects/pyro_frame_decode.h"
#include "engine/effects/pyro_reader.h"
#include "engine/render/decoded_image.h"
#include "fuzz/support/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader works on the bytes in memory, so this target needs no scratch file.
    PyroByteIO input(data, size);
    PyroFileData effect;
    std::string error;
    if (!ReadPyroFile(input, effect, error)) {
        FuzzAssert(!error.empty(), "a rejected file has a message");
        return 0;
    }
    for (const PyroShape& shape : effect.shapes) {
        for (const PyroFrame& frame : shape.frames) {
            DecodedImage image;
            // A picture that does not decode is passed over, since an effect file can read well
            // and still hold a damaged frame.
            if (DecodeFramePicture(frame.picture, image)) {
                FuzzAssert(image.imageWidth <= kMaxFrameSide && image.imageHeight <= kMaxFrameSide,
                           "frame within the largest side");
                // The cast makes the product a size_t before it can overflow a narrower type. At
                // four bytes a pixel, a 3 by 2 picture needs at least 24 bytes; more is accepted.
                FuzzAssert(image.pixels.size() >=
                               static_cast<size_t>(image.imageWidth) * image.imageHeight * 4,
                           "frame pixels cover the picture");
            }
        }
    }
    return 0;
}
