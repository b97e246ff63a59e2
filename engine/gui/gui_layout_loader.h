#pragma once

#include <functional>

class XmlDocument;

// Makes each child of the document's <controls> root current in turn, in
// order, and calls visit for it; nothing without that root.
void ForEachLayoutElement(XmlDocument& doc, const std::function<void()>& visit);
