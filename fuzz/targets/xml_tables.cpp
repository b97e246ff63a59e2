// The XML layer and the string and value tables over one input file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/data/xml_document.h"
#include "engine/files/file_system.h"
#include "fuzz/support/scratch_folder.h"

// Every typed accessor on each attribute of the element.
static void ReadAttributes(XmlDocument& document, XmlElement* element)
{
    // The getters below take only a key, so the element has to be made current first.
    document.SetCurrent(element);
    (void)document.GetNodeName();
    for (XmlAttribute* attribute = element->first_attribute(); attribute;
         attribute = attribute->next_attribute()) {
        // Copied by length, so the getters receive a terminated key whether or not the name itself
        // ends in a null.
        const std::string name(attribute->name(), attribute->name_size());
        const char* key = name.c_str();
        float floats[4];
        int ints[4];
        float pair[2];
        (void)document.HasAttribute(key);
        (void)document.GetFloat(key, 0.0f);
        (void)document.GetInt(key, 0);
        (void)document.GetHex(key, 0);
        (void)document.GetBool(key, false);
        (void)document.GetString(key);
        (void)document.CountListItems(key);
        // The count passed matches the array, which bounds what may be written; GetFloatPair has
        // no count and needs room for two.
        document.GetFloatList(key, floats, 4);
        document.GetIntList(key, ints, 4);
        document.GetFloatPair(key, pair);
        (void)XmlDocument::GetValue(attribute);
    }
}

// Visits an element before its children. Each nested call changes the document's current element,
// which does no harm here because the loop goes on from its own pointer.
static void Walk(XmlDocument& document, XmlElement* parent, int depth)
{
    for (XmlElement* element = document.FirstChild(parent, nullptr); element;
         element = XmlDocument::NextSibling(element, nullptr)) {
        ReadAttributes(document, element);
        (void)XmlDocument::GetValue(element);
        // Bounds the recursion, so a deeply nested input cannot exhaust the stack. With the top at
        // depth 0, elements at depth 32 are still read but their children are not.
        if (depth < 32)
            Walk(document, element, depth + 1);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    (void)files;
    const std::string path = WriteScratchFile("table.xml", data, size);

    // Both tables load the same file, and each is asked for a key only when its load succeeds.
    StringTable strings;
    if (strings.Load(path))
        (void)strings.GetByAsciiKey("TEXT_OK");
    ValueTable values;
    if (values.Load(path))
        (void)values.GetInt("MAX_WORKERS", 0);

    // Parses the bytes directly, so the walk takes place even when both tables refuse the file.
    XmlDocument document;
    if (document.Parse(data, size))
        Walk(document, nullptr, 0);
    return 0;
}
