#pragma once

class LevelObject;
struct ObjectDesc;

// The object's description; a missing one reads as a description with no
// work time, yield, type or income.
const ObjectDesc& DescriptionOf(const LevelObject& object);
// value mod divisor in 0..divisor - 1 (divisor > 0).
int PositiveModulo(int value, int divisor);
