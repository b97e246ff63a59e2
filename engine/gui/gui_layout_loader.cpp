#include "engine/data/xml_document.h"
#include "engine/gui/gui_control.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_factory.h"

void GUIControlList::LoadLayout(std::string_view name, bool clearFirst)
{
    if (clearFirst)
        Clear();
    XmlDocument doc;
    if (!doc.Load(name))
        return;
    const XmlElement* root = doc.FirstChild(nullptr, "controls");
    if (!root)
        return;
    for (XmlElement* element = doc.FirstChild(root, nullptr); element;
         element = XmlDocument::NextSibling(element, nullptr)) {
        doc.SetCurrent(element);
        Add(CreateControlFromXml(doc, nullptr));
    }
}
