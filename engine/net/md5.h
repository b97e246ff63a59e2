#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The MD5 message digest of RFC 1321.
struct Md5Context
{
    uint32_t count[2];  // message length in bits, low word first
    uint32_t state[4];  // A, B, C, D
    uint8_t buffer[64]; // the block being filled
};

void Md5Init(Md5Context& context);
// Adds `length` bytes; a length of 0 or less adds nothing.
void Md5Update(Md5Context& context, const void* bytes, std::ptrdiff_t length);
// Pads the message, writes the 16-byte digest and wipes the context.
void Md5Final(Md5Context& context, uint8_t digest[16]);
// The compression function on one 64-byte block.
void Md5Transform(Md5Context& context, const uint8_t block[64]);

// The digest of `text` as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view text);
