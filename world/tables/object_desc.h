#pragma once

#include <string>

// A building or resource description, keyed by the subclass of the level
// objects it describes.
struct ObjectDesc
{
    int id = 0;
    int offs = 0;      // the anchor lies offs map units below the object
    float time = 0.0f; // work seconds (the file gives tenths); negative: indestructible
    int ani = 0;       // work animation number
    int ret = 0;       // follow-up value of a finished job
    int type = 0;      // 1 storage, 2 workers' house, 3 none, 4 walking speed, 5 special house
    int value = 0;     // amount or worker type, by type
    int coll = 0;      // collect effect: "collect%02d" when > 0, else "collect"
    int fade = 1275;   // milliseconds of a full fade
    int snd = 0;       // SoundDesc id of the work sound
    int work = 0;      // worker type needed: 0 ordinary, 1-5 special
    int draw = 0;      // how a linked object is drawn with it
    int cost[3] = {};  // food, wood, gold
    int income[3] = {};
    // Texts of the string table ("obj_name_%03d", "obj_desc_%03d"); null
    // when neither exists. Each fills the other when only one does.
    const std::u16string* name = nullptr;
    const std::u16string* desc = nullptr;
};

// Loads the string table "objects_names", then "objects_params": Object
// elements of "class" 1 are building descriptions, all others resource
// descriptions. False when either file is missing.
bool LoadObjectDescs();

// The first description of that id, or null.
const ObjectDesc* FindBuildingDesc(int id);
const ObjectDesc* FindResourceDesc(int id);
