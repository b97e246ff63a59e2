#pragma once

#include "engine/math/vectors.h"

class Level;
class LevelObject;

// The hero of a mini-game: a worker of class 6, subclass 1, drawn at the
// level's worker layer.

// Its size showing that animation: the worker record [1][animation]'s width
// and height when both are set, else the record's sprite divided into its
// columns and rows (below 1 counts as 1), else 64 x 64.
Vec2 HeroSize(int animation);
// The first object of class 6 and subclass 1, or null.
LevelObject* FindHeroObject(const Level& level);
// A new hero in the objects list at the worker layer, standing at the
// hero's node (at the origin without one) and linked to its waypoint,
// showing that animation.
LevelObject& CreateHero(Level& level, int animation);
