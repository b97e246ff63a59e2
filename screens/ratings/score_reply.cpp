/*
 * Turns the bytes of a score reply into table rows, walking the "user" elements under "root" and
 * cleaning each name and score on the way, with a missing attribute leaving that field of the row
 * at its default.
 */
#include "screens/ratings/score_reply.h"

#include <charconv>
#include <cstring>

#include "engine/data/xml_document.h"
#include "engine/net/url_encoding.h"
#include "engine/text/utf.h"

namespace {

int ScoreValue(const char* text)
{
    int value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    // The number must fill the whole text: "12a" stops before the end and gives 0, as does a value
    // too large for int.
    return error == std::errc() && stop == end ? value : 0;
}

} // namespace

std::u16string ScoreNameText(std::string_view encoded)
{
    std::u16string name = Utf8ToWide(UrlDecode(encoded));
    // The filter runs after decoding, so a "^" that was sent as "%5E" is removed too.
    std::erase_if(name, [](char16_t unit) { return unit < 32 || unit == 127 || unit == u'^'; });
    return name;
}

bool ParseScoreReply(std::string_view bytes, ScoreReply& reply)
{
    // Cleared before parsing, so no rows of an earlier reply remain when this returns false.
    reply = ScoreReply();
    XmlDocument document;
    if (bytes.empty() || !document.Parse(bytes.data(), bytes.size()))
        return false;
    const XmlElement* root = document.FirstChild(nullptr, "root");
    if (!root)
        return true;
    reply.hasRoot = true;
    for (const XmlElement* user = document.FirstChild(root, "user");
         user && reply.rows.size() < kMaxScoreRows; user = XmlDocument::NextSibling(user, "user")) {
        ScoreRow& row = reply.rows.emplace_back();
        if (const XmlAttribute* name = XmlDocument::FindAttribute(user, "name"))
            row.name = ScoreNameText(XmlDocument::GetValue(name));
        if (const XmlAttribute* score = XmlDocument::FindAttribute(user, "score"))
            row.score = ScoreValue(XmlDocument::GetValue(score));
    }
    return true;
}
