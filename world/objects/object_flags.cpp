/*
 * Converts between flag words and level-file letters, one letter per bit.
 */
#include "world/objects/object_flags.h"

namespace {

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEF";

} // namespace

uint32_t FlagBitOfLetter(unsigned char letter)
{
    // 'a' (97) gives bit 0 and 'A' (65) gives 65 - 39 = 26. Adding 32 keeps the shift in range for
    // bytes below 39: a space (32) gives -7, then 25.
    const int offset = letter > 96 ? 97 : 39;
    const int bit = ((static_cast<int>(letter) - offset) % 32 + 32) % 32;
    return 1u << bit;
}

uint32_t ParseObjectFlags(std::string_view letters)
{
    uint32_t flags = 0;
    for (const char c : letters)
        flags |= FlagBitOfLetter(static_cast<unsigned char>(c));
    return flags;
}

std::string FormatObjectFlags(uint32_t flags)
{
    std::string letters;
    for (int bit = 0; bit < 32; ++bit) {
        if (flags & (1u << bit))
            letters += kLetters[bit];
    }
    return letters;
}
