/*
 * Loads a description file and finds the root element its table is read from.
 */
#include "world/tables/description_tables_reader.h"

const XmlElement* LoadDescRoot(XmlDocument& document, std::string_view file, const char* root)
{
    document.Load(file);
    return document.FirstChild(nullptr, root);
}
