/*
 * Walks a parsed XML document and passes name and value pairs to a callback, for the tables that
 * load from such files.
 */
#include "engine/data/table_file.h"

#include "engine/data/xml_document.h"

bool ReadTableFile(std::string_view file, const char* root, const char* item,
                   const std::function<void(const char* name, const char* value)>& take)
{
    XmlDocument document;
    // The result needs no check: after a failed load the document has no elements, and FirstChild
    // gives null.
    document.Load(file);
    const XmlElement* table = document.FirstChild(nullptr, root);
    if (!table)
        return false;
    for (XmlElement* entry = document.FirstChild(table, item); entry;
         entry = XmlDocument::NextSibling(entry, item)) {
        const char* name = XmlDocument::GetValue(XmlDocument::FindAttribute(entry, "name"));
        const char* value = XmlDocument::GetValue(XmlDocument::FindAttribute(entry, "value"));
        // Both pointers lead into the document, which dies on return, so `take` must copy what it
        // keeps. An empty value is still passed on.
        if (name && value)
            take(name, value);
    }
    return true;
}
