/*
 * Breaks a text into lines in one forward pass, remembering the last place where a cut is allowed
 * and going back to it when the line grows too wide. Text is measured from a position to the end
 * of the string, and the width of a stretch is the difference of two such measures, which avoids
 * copying substrings. The caller selects the font beforehand.
 */
#include <cstddef>

#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_text.h"

namespace {

constexpr char16_t kLineBreak = u'\\';
constexpr char16_t kFirstEastAsian = 0x3000;

// Width of the text from position p to its end.
float WidthFrom(const std::u16string& text, size_t p, float fontSize)
{
    // With p at the text's length this points at the terminator and measures an empty string.
    return g_fontManager ? g_fontManager->MeasureWidth(text.c_str() + p, fontSize, false) : 0.0f;
}

// Pushes at least one line, and a text that ends in a break gets an empty last line.
void SplitAtBreaks(const std::u16string& text, std::vector<std::u16string>& lines)
{
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(kLineBreak, start);
        if (end == std::u16string::npos) {
            lines.push_back(text.substr(start));
            return;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

void GUIText::WrapText(const std::u16string& text, std::vector<std::u16string>& lines,
                       float fontSize, float width, bool wrap)
{
    lines.clear();
    if (!wrap) {
        SplitAtBreaks(text, lines);
        return;
    }
    const size_t length = text.size();
    size_t start = 0;
    size_t candidate = 0;
    float startWidth = WidthFrom(text, 0, fontSize);
    bool eastAsian = false;
    size_t p = 0;
    // Runs one step past the last character, so that the end of the text acts as a cut and the
    // remaining words are pushed.
    while (p <= length) {
        const bool atEnd = p == length;
        const char16_t c = atEnd ? u'\0' : text[p];
        if (c >= kFirstEastAsian)
            eastAsian = true;
        // The flag stays set once raised, so from then on each position is a possible cut, even
        // inside later Latin words.
        if (!(atEnd || c == u' ' || c == kLineBreak || eastAsian)) {
            ++p;
            continue;
        }
        const float segment = startWidth - WidthFrom(text, p, fontSize);
        if (segment > width || c == kLineBreak || atEnd) {
            // Cuts here if the line fits or if it has no earlier candidate, which lets a single
            // long word overflow; otherwise goes back to the candidate. With 10 units per
            // character and a width of 75, "aaa bbb ccc" has candidates at 3 and 7, measures 110
            // at the end, and is cut at 7 into "aaa bbb" and "ccc".
            const size_t end = (segment <= width || candidate <= start) ? p : candidate;
            lines.push_back(text.substr(start, end - start));
            if (end == length)
                return;
            // A space or "\" at the cut is dropped. In East Asian mode the character there belongs
            // to the next line, so only a "\" is skipped.
            start = (eastAsian && text[end] != kLineBreak) ? end : end + 1;
            // A separator at the very end adds no empty line here, unlike in SplitAtBreaks.
            if (start >= length)
                return;
            startWidth = WidthFrom(text, start, fontSize);
            // A line that ended at an earlier candidate leaves p to be
            // examined again as the first candidate of the new line.
            if (end != p)
                continue;
        } else {
            candidate = p;
        }
        ++p;
    }
}
