#pragma once

// The static descriptions of everything on a level map, read once at
// start-up. Each table has its own header for its records and look-ups.
#include "world/anim_desc.h"
#include "world/bonus_info.h"
#include "world/briefing_info.h"
#include "world/dialog_pictures.h"
#include "world/helpers_desc.h"
#include "world/object_desc.h"
#include "world/object_particles.h"
#include "world/particle_info.h"
#include "world/selector_info.h"
#include "world/sound_desc.h"
#include "world/symbols_table.h"

// Reads every table in order: objects (with the string table
// "objects_names"), animations, symbols, dialog pictures, sounds, bonuses,
// object particles, particles, selectors, briefings, helpers. Stops with
// false at the first required table that is missing (objects, animations,
// sounds, bonuses), keeping what was read before.
bool LoadDescriptionTables();
