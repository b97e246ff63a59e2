#pragma once

#include <string>

class LevelObject;

// The display name an objective goes by: that of the first of the object,
// its linked object and that one's linked object with a named description;
// null when none has one.
const std::u16string* ObjectiveName(const LevelObject& object);
