#pragma once

#include <cstdint>

// Little-endian fields of the save records, independent of the host's byte
// order. The caller guarantees the bytes are there.

uint16_t ReadLe16(const uint8_t* bytes);
uint32_t ReadLe32(const uint8_t* bytes);
void WriteLe16(uint8_t* bytes, uint16_t value);
void WriteLe32(uint8_t* bytes, uint32_t value);
