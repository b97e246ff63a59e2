#pragma once

// Numbers in data files, always in the "C" convention whatever the locale:
// leading blanks are skipped, an optional sign is taken, and reading stops
// at the first character that does not fit ("12.5px" is 12.5, "0x10" is 0).
// Text without a number reads as 0.

float ParseFloatC(const char* text);
// Values beyond the int range are clamped to it.
int ParseIntC(const char* text);
// Hexadecimal digits without prefix or sign; more than 8 digits keep the
// low 32 bits ("FF00FF00" is 0xFF00FF00, "#ff" is 0).
int ParseHex(const char* text);
