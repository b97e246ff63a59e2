/*
 * Walks the elements of a layout document and lets GUIControlList build a control from each. The
 * factory is handed the document, not an element, so the walk sets the current element before each
 * visit.
 */
#include "engine/gui/gui_layout_loader.h"

#include "engine/data/xml_document.h"
#include "engine/gui/gui_control.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_factory.h"

void ForEachLayoutElement(XmlDocument& doc, const std::function<void()>& visit)
{
    const XmlElement* root = doc.FirstChild(nullptr, "controls");
    if (!root)
        return;
    for (XmlElement* element = doc.FirstChild(root, nullptr); element;
         element = XmlDocument::NextSibling(element, nullptr)) {
        doc.SetCurrent(element);
        visit();
    }
}

void GUIControlList::LoadLayout(std::string_view name, bool clearFirst)
{
    // Clearing comes before loading, so a failed load leaves the list empty.
    if (clearFirst)
        Clear();
    XmlDocument doc;
    if (!doc.Load(name))
        return;
    ForEachLayoutElement(doc, [&] { Add(CreateControlFromXml(doc, nullptr)); });
}
