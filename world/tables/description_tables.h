#pragma once

// The static descriptions of everything on a level map, read once at
// start-up. Each table has its own header for its records and look-ups.
#include "world/tables/anim_desc.h"
#include "world/tables/bonus_info.h"
#include "world/tables/briefing_info.h"
#include "world/tables/dialog_pictures.h"
#include "world/tables/helpers_desc.h"
#include "world/tables/object_desc.h"
#include "world/tables/object_particles.h"
#include "world/tables/particle_info.h"
#include "world/tables/selector_info.h"
#include "world/tables/sound_desc.h"
#include "world/tables/symbols_table.h"

// Reads every table in order: objects (with the string table
// "objects_names"), animations, symbols, dialog pictures, sounds, bonuses,
// object particles, particles, selectors, briefings, helpers. Stops with
// false at the first required table that is missing (objects, animations,
// sounds, bonuses), keeping what was read before.
bool LoadDescriptionTables();
