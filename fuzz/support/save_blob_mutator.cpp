/*
 * Mutates a packed save either as raw bytes or by unpacking, changing and repacking it, chosen by
 * the seed's parity. The second way falls back to the first when unpacking, packing or the size
 * limit fails.
 */
#include "fuzz/support/save_blob_mutator.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/files/save_blob.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Unpacked records larger than this are only mutated as packed bytes.
static constexpr size_t kMaxUnpackedMutation = 256 * 1024;

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed)
{
    if (seed % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    auto unpacked = UnpackBlob({data, size}, kMaxUnpackedMutation);
    if (!unpacked || unpacked->empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    const size_t used = unpacked->size();
    // Room to grow, allocated before the mutator writes: 10 bytes get 64, 100 get 200.
    const size_t room = std::min(kMaxUnpackedMutation, std::max<size_t>(2 * used, 64));
    unpacked->resize(room);
    unpacked->resize(LLVMFuzzerMutate(unpacked->data(), used, room));
    const auto packed = PackBlob(*unpacked);
    if (!packed || packed->size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    // `data` is untouched until here, so each fallback starts from the original input.
    std::memcpy(data, packed->data(), packed->size());
    return packed->size();
}
