#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/xml_document.h"

// Loads the file and returns its first top-level element named `root`;
// null when the file is missing, malformed or has no such root.
const XmlElement* LoadDescRoot(XmlDocument& document, std::string_view file, const char* root);

// Calls `take` for each child named `item` of `root` in file order, with
// that child as the document's current element. Nothing for a null root.
template <typename Take>
void ForEachDescItem(XmlDocument& document, const XmlElement* root, const char* item, Take take)
{
    if (!root)
        return;
    for (XmlElement* element = document.FirstChild(root, item); element;
         element = XmlDocument::NextSibling(element, item)) {
        document.SetCurrent(element);
        take();
    }
}

// Loads the file and calls take(document) for each child named `item` of
// its first top-level `root`; false when there is no such root.
template <typename Take>
bool ReadDescTable(std::string_view file, const char* root, const char* item, Take take)
{
    XmlDocument document;
    const XmlElement* rootElement = LoadDescRoot(document, file, root);
    ForEachDescItem(document, rootElement, item, [&] { take(std::as_const(document)); });
    return rootElement != nullptr;
}

// The first record of the list with that id, or null.
template <typename Record>
const Record* FindDescById(const std::vector<Record>& list, int id)
{
    for (const Record& record : list)
        if (record.id == id)
            return &record;
    return nullptr;
}

// The record of the key, or null.
template <typename Key, typename Record, typename Find>
const Record* FindDescByKey(const std::map<Key, Record, std::less<>>& map, const Find& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}
