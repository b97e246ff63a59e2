#pragma once

#include <string>

// Removes blanks, tabs, line feeds and carriage returns from both ends in
// place; a text of only these becomes empty.
void TrimWhitespace(std::u16string& text);
