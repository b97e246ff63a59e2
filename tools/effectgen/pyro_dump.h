#pragma once

#include <ostream>

#include "engine/effects/pyro_model.h"

// Every field of the model in file order, one record a line, nested
// records indented; curves with no keys are left out.
void DumpPyroFile(const PyroFileData& data, std::ostream& out);
