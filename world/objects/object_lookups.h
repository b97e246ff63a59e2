#pragma once

struct AnimDesc;
struct SoundDesc;

// Look-ups of level objects in the description tables that add a rule to
// the tables' own (the rest are used as the tables give them).

// The work sound of that id; else the one of id 0; else null.
const SoundDesc* FindWorkSound(int id);
// Entry index of the bird animations; null outside the list.
const AnimDesc* GetBirdDesc(int index);
