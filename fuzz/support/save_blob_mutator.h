#pragma once

#include <cstddef>
#include <cstdint>

// libFuzzer's mutator for the targets of packed save files (their build
// adds this unit to them): every other mutation changes the unpacked bytes
// and packs them again, so the fuzzer reaches the record's fields through
// the zlib stream; the rest change the file as it stands (stream and count).
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed);
