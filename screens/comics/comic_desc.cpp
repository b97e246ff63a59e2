/*
 * Turns one comic's XML into a ComicDesc in three passes over the root's children: layers with
 * their pictures, then phases, then events. Layer and phase percentages become factors and
 * milliseconds become clock units here. An event's speed stays as written, because its meaning
 * depends on the event's type.
 */
#include "screens/comics/comic_desc.h"

#include <algorithm>
#include <string>

#include "engine/data/xml_document.h"

namespace {

// Percent to a factor; milliseconds to 10 ms units.
constexpr float kPercent = 0.01f;
// One clock unit is 100 ms, so a phase's default time of 10000 gives 100 units.
constexpr float kClockUnitsPerMs = 0.01f;

void ReadLayer(XmlDocument& doc, XmlElement* element, ComicLayer& layer)
{
    doc.SetCurrent(element);
    layer.id = doc.GetInt("id", 0);
    layer.speed = doc.GetFloat("speed", 100.0f) * kPercent;
    for (XmlElement* pic = doc.FirstChild(element, "Pic"); pic;
         pic = XmlDocument::NextSibling(pic, "Pic")) {
        // The Get calls read from the current element, so each picture must be made current before
        // its attributes are read.
        doc.SetCurrent(pic);
        ComicPicture& picture = layer.pictures.emplace_back();
        float pos[2];
        doc.GetFloatPair("pos", pos);
        picture.pos = {pos[0], pos[1]};
        picture.sprite = doc.GetString("tex");
        // Kept in 0-255 because the value is later shifted into the top byte of a colour.
        picture.alpha = std::clamp(doc.GetInt("alpha", 255), 0, 255);
    }
}

} // namespace

ComicDesc ReadComicDesc(int comic)
{
    ComicDesc desc;
    XmlDocument doc;
    if (!doc.Load("com_" + std::to_string(comic) + "_desc"))
        return desc;
    XmlElement* root = doc.FirstChild(nullptr, "ComicsDesc");
    if (!root)
        return desc;
    for (XmlElement* e = doc.FirstChild(root, "Layer"); e; e = XmlDocument::NextSibling(e, "Layer"))
        ReadLayer(doc, e, desc.layers.emplace_back());
    for (XmlElement* e = doc.FirstChild(root, "Phase"); e;
         e = XmlDocument::NextSibling(e, "Phase")) {
        doc.SetCurrent(e);
        desc.phases.push_back({doc.GetFloat("speed", 100.0f) * kPercent,
                               doc.GetFloat("time", 10000.0f) * kClockUnitsPerMs});
    }
    for (XmlElement* e = doc.FirstChild(root, "Event"); e;
         e = XmlDocument::NextSibling(e, "Event")) {
        doc.SetCurrent(e);
        ComicEvent& event = desc.events.emplace_back();
        event.layer = doc.GetInt("layer", 0);
        event.type = doc.GetInt("type", kComicFadeLayer);
        event.speed = doc.GetFloat("speed", 0.0f);
        event.time = doc.GetFloat("time", 0.0f) * kClockUnitsPerMs;
    }
    return desc;
}
