/*
 * XML text is copied, checked for nesting depth and parsed in place by rapidxml, after which
 * elements are found by name and attributes read as typed values. Load and Parse both run through
 * ParseOrSayWhy, which clears the previous document first, even if the new text then fails. That
 * also resets the current element, so SetCurrent must follow a load before the typed accessors
 * find anything. Those accessors share FindValue and leave the conversion to the parse_number
 * functions.
 */
#include "engine/data/xml_document.h"

#include <cstring>

#include "engine/data/parse_number.h"
#include "engine/files/file_system.h"
#include "engine/platform/log.h"

// The parser recurses once per element level, so a hostile file nested deep
// enough would exhaust the stack; deeper files count as malformed.
static constexpr int kMaxNesting = 256;

// Whether the elements of the NUL-terminated text nest at most `limit` deep,
// counted as the parser will meet them: opening tags not closed by "/>"
// (with quoted attribute values skipped) less closing tags; comments, CDATA,
// declarations and processing instructions are passed over. Unclosed markup
// is left to the parser to report.
static bool NestsWithin(const char* text, int limit)
{
    // With "<a><b/><c></c></a>" the depth goes 1 at a, stays 1 at b, reaches 2 at c and returns to
    // 0, so a limit of 1 fails at c.
    int depth = 0;
    for (const char* at = std::strchr(text, '<'); at; at = std::strchr(at, '<')) {
        ++at;
        const char* end = nullptr;
        if (std::strncmp(at, "!--", 3) == 0) {
            end = std::strstr(at, "-->");
        } else if (std::strncmp(at, "![CDATA[", 8) == 0) {
            end = std::strstr(at, "]]>");
        } else if (*at == '?') {
            end = std::strstr(at, "?>");
        } else if (*at == '!' || *at == '/') {
            if (*at == '/' && depth > 0)
                --depth;
            end = std::strchr(at, '>');
        } else {
            char quote = 0;
            // A ">" inside quotes does not end the tag, as in <a t="x>y">. A quote of the other
            // kind inside a value is plain text.
            for (end = at; *end && (quote || *end != '>'); ++end) {
                if (quote && *end == quote)
                    quote = 0;
                else if (!quote && (*end == '"' || *end == '\''))
                    quote = *end;
            }
            if (!*end)
                return true;
            // A "/" just before the ">" marks an element that closes itself and adds no depth.
            if (end[-1] != '/' && ++depth > limit)
                return false;
        }
        if (!end)
            return true;
        at = end + 1;
    }
    return true;
}

XmlDocument::XmlDocument() = default;

XmlDocument::~XmlDocument() = default;

bool XmlDocument::Load(std::string_view name)
{
    std::string fileName(name);
    // A dot anywhere counts, even in a folder name, and then nothing is appended.
    if (fileName.find('.') == std::string::npos)
        fileName += ".xml";
    size_t size = 0;
    const uint8_t* bytes = g_fileSystem ? g_fileSystem->GetData(fileName, &size) : nullptr;
    const char* reason = ParseOrSayWhy(bytes, bytes ? size : 0);
    if (bytes) {
        // The file data can go back at once, because the parser worked on the document's own copy.
        g_fileSystem->ReleaseData(bytes);
        // A file without data gives a reason too, but it is not logged here; Load just returns
        // false.
        if (reason)
            LogMissing(LogCategory::Data, fileName, reason);
    }
    return reason == nullptr;
}

bool XmlDocument::Parse(const void* bytes, size_t length)
{
    return ParseOrSayWhy(bytes, length) == nullptr;
}

const char* XmlDocument::ParseOrSayWhy(const void* bytes, size_t length)
{
    Clear();
    // The extra byte holds the closing NUL that rapidxml needs. It also writes into this text, and
    // its nodes point there, so m_text must live as long as m_document.
    m_text = std::make_unique<char[]>(length + 1);
    if (bytes)
        std::memcpy(m_text.get(), bytes, length);
    m_text[length] = '\0';
    m_document = std::make_unique<rapidxml::xml_document<char>>();
    if (!bytes)
        return "no data";
    try {
        // This must come before parse, whose recursion it bounds. Throwing rapidxml's own error
        // type sends both failures through the same cleanup.
        if (!NestsWithin(m_text.get(), kMaxNesting))
            throw rapidxml::parse_error("elements nested too deep", m_text.get());
        m_document->parse<rapidxml::parse_default>(m_text.get());
    } catch (const rapidxml::parse_error& error) {
        m_document.reset();
        m_text.reset();
        // rapidxml errors carry a pointer to a string literal, so the reason outlives both the
        // exception and the freed text.
        return error.what();
    }
    return IsLoaded() ? nullptr : "no element";
}

bool XmlDocument::IsLoaded() const
{
    // The default flags keep no comment or declaration nodes, so a file holding just those counts
    // as not loaded.
    return m_document && m_document->first_node();
}

void XmlDocument::Clear()
{
    m_current = nullptr;
    m_document.reset();
    m_text.reset();
}

// The element itself or its next sibling element that bears the name.
static XmlElement* MatchElement(XmlElement* node, const char* name)
{
    // With a null name the search also meets text nodes between elements, which the type check
    // passes over.
    for (; node; node = node->next_sibling(name)) {
        if (node->type() == rapidxml::node_element)
            return node;
    }
    return nullptr;
}

XmlElement* XmlDocument::FirstChild(const XmlElement* parent, const char* name) const
{
    // The document is itself a node, so the top level is searched in the same way as any parent.
    const XmlElement* container = parent ? parent : m_document.get();
    return container ? MatchElement(container->first_node(name), name) : nullptr;
}

XmlElement* XmlDocument::NextSibling(const XmlElement* element, const char* name)
{
    return element ? MatchElement(element->next_sibling(name), name) : nullptr;
}

XmlAttribute* XmlDocument::FindAttribute(const XmlElement* element, const char* name)
{
    return element ? element->first_attribute(name) : nullptr;
}

const char* XmlDocument::GetValue(const XmlElement* element)
{
    return element ? element->value() : nullptr;
}

const char* XmlDocument::GetValue(const XmlAttribute* attribute)
{
    return attribute ? attribute->value() : nullptr;
}

const char* XmlDocument::FindValue(const char* name) const
{
    // A missing current element or attribute passes through both calls as null, and the accessors
    // then use their fallback.
    return GetValue(FindAttribute(m_current, name));
}

bool XmlDocument::HasAttribute(const char* name) const
{
    return FindValue(name) != nullptr;
}

float XmlDocument::GetFloat(const char* name, float fallback) const
{
    const char* value = FindValue(name);
    return value ? ParseFloatC(value) : fallback;
}

int XmlDocument::GetInt(const char* name, int fallback) const
{
    const char* value = FindValue(name);
    // The fallback is for a missing attribute; text such as "abc" gives 0.
    return value ? ParseIntC(value) : fallback;
}

int XmlDocument::GetHex(const char* name, int fallback) const
{
    const char* value = FindValue(name);
    return value ? ParseHex(value) : fallback;
}

bool XmlDocument::GetBool(const char* name, bool fallback) const
{
    const char* value = FindValue(name);
    return value ? ParseIntC(value) != 0 : fallback;
}

std::string XmlDocument::GetString(const char* name) const
{
    const char* value = FindValue(name);
    // A missing attribute and an empty one both give ""; HasAttribute tells them apart.
    return value ? value : "";
}

std::string XmlDocument::GetNodeName() const
{
    return m_current ? m_current->name() : "";
}

template <typename T, typename Convert>
void XmlDocument::ReadList(const char* name, T* out, int count, Convert convert) const
{
    for (int i = 0; i < count; ++i)
        out[i] = T();
    const char* value = FindValue(name);
    // Each conversion stops at the comma by itself, and strchr then finds the next item. For
    // "1,,3" and a count of 4 the result is 1, 0, 3, 0: the empty item reads as 0, and the last
    // entry keeps its zero.
    for (int i = 0; value && i < count; ++i) {
        out[i] = convert(value);
        value = std::strchr(value, ',');
        if (value)
            ++value;
    }
}

void XmlDocument::GetFloatList(const char* name, float* out, int count) const
{
    ReadList(name, out, count, ParseFloatC);
}

void XmlDocument::GetIntList(const char* name, int* out, int count) const
{
    ReadList(name, out, count, ParseIntC);
}

void XmlDocument::GetFloatPair(const char* name, float (&out)[2]) const
{
    GetFloatList(name, out, 2);
}

int XmlDocument::CountListItems(const char* name) const
{
    const char* value = FindValue(name);
    if (!value)
        return 0;
    // "1,,3" counts as 3 and an empty value as 1, so the result can size the array for the list
    // readers.
    int count = 1;
    for (; *value; ++value)
        count += *value == ',';
    return count;
}
