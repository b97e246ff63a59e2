#pragma once

// The highest inline-icon code; codes from 32 on are ordinary characters.
constexpr int kMaxSymbols = 31;

// Reads "symbols" (optional): the Symbol elements are icon codes 1, 2, 3...
// in file order, each registered with the font manager under its "name"
// (sprite "icon_<name>", macro "%<NAME>%"). Symbols after the 31st are
// ignored, as is a symbol without a name (its code stays unused). Only
// string tables loaded afterwards carry the icon codes: texts already in
// the table keep their macros as text.
void LoadSymbols();
