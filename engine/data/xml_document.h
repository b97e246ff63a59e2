#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <rapidxml/rapidxml.hpp>

using XmlElement = rapidxml::xml_node<char>;
using XmlAttribute = rapidxml::xml_attribute<char>;

// One parsed XML file. The document keeps its own copy of the text; element
// and attribute pointers stay valid until the next Load, Parse or Clear.
// Readers set the current element, whose attributes the typed accessors
// read; each accessor returns the caller's default when there is no current
// element or no attribute of that name. Names are matched case-sensitively
// and in full. One thread at a time.
class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Through the file system; ".xml" is appended to a name without a dot.
    bool Load(std::string_view name);
    // Parsing stops at the first NUL byte. Several top-level elements are
    // accepted; a parse error leaves the document empty and answers false.
    // Elements nested more than 256 deep are a parse error.
    bool Parse(const void* bytes, size_t length);
    bool IsLoaded() const;
    void Clear();

    // The first child element of that name under the parent, or at the top
    // level for a null parent; a null name takes any element.
    XmlElement* FirstChild(const XmlElement* parent, const char* name) const;
    // The next sibling element of that name (any for a null name).
    static XmlElement* NextSibling(const XmlElement* element, const char* name);
    static XmlAttribute* FindAttribute(const XmlElement* element, const char* name);
    // The value text ("" when it has none); null for a null argument.
    static const char* GetValue(const XmlElement* element);
    static const char* GetValue(const XmlAttribute* attribute);

    void SetCurrent(XmlElement* element) { m_current = element; }
    XmlElement* GetCurrent() const { return m_current; }

    bool HasAttribute(const char* name) const;
    float GetFloat(const char* name, float fallback) const;
    int GetInt(const char* name, int fallback) const;
    // Hexadecimal ARGB colours and the like.
    int GetHex(const char* name, int fallback) const;
    // True when the value reads as a non-zero integer ("true" is false).
    bool GetBool(const char* name, bool fallback) const;
    std::string GetString(const char* name) const;
    std::string GetNodeName() const;
    // Zeroes count entries, then reads up to count comma-separated numbers.
    void GetFloatList(const char* name, float* out, int count) const;
    void GetIntList(const char* name, int* out, int count) const;
    void GetFloatPair(const char* name, float (&out)[2]) const;
    // The commas in the value + 1; 0 when there is no such attribute.
    int CountListItems(const char* name) const;

private:
    // Parse's work; why the text was not loaded, or null when it was.
    const char* ParseOrSayWhy(const void* bytes, size_t length);
    const char* FindValue(const char* name) const;
    template <typename T, typename Convert>
    void ReadList(const char* name, T* out, int count, Convert convert) const;

    std::unique_ptr<rapidxml::xml_document<char>> m_document;
    XmlElement* m_current = nullptr;
    std::unique_ptr<char[]> m_text;
};
