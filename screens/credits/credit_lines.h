#pragma once

#include <string>
#include <vector>

// One line of the credits: its text, its place along the scroll (growing
// downwards) and its font size.
struct CreditLine
{
    std::u16string text;
    float y = 0.0f;
    float fontSize = 12.0f;
};

// The "Line" elements of the file "credits" in order. Each lies twice its
// font size plus its "offset" below the one before; the first below
// startY. No file gives no lines.
std::vector<CreditLine> ReadCreditLines(float startY);
