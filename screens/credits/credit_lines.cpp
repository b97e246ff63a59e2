/*
 * Places the credit lines one below the other while reading them, so each line's y builds on the
 * lines before it.
 */
#include "screens/credits/credit_lines.h"

#include "engine/data/xml_document.h"
#include "engine/text/utf.h"

namespace {

constexpr float kDefaultFontSize = 12.0f;

} // namespace

std::vector<CreditLine> ReadCreditLines(float startY)
{
    std::vector<CreditLine> lines;
    XmlDocument doc;
    if (!doc.Load("credits"))
        return lines;
    const XmlElement* root = doc.FirstChild(nullptr, "Credits");
    if (!root)
        return lines;
    float y = startY;
    for (XmlElement* line = doc.FirstChild(root, "Line"); line;
         line = XmlDocument::NextSibling(line, "Line")) {
        doc.SetCurrent(line);
        CreditLine& added = lines.emplace_back();
        added.text = Utf8ToWide(doc.GetString("text"));
        added.fontSize = doc.GetFloat("font_size", kDefaultFontSize);
        // From a start of 300, a line of size 12 lies at 324; the next, of size 20 with offset 10,
        // at 324 + 40 + 10 = 374.
        added.y = y + 2.0f * added.fontSize + doc.GetFloat("offset", 0.0f);
        y = added.y;
    }
    return lines;
}
