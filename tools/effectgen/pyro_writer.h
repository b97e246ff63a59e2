#pragma once

#include <cstdint>
#include <vector>

#include "engine/effects/pyro_model.h"

// The bytes of an effect file holding the model at the given version
// (kPyroVersionOldest..kPyroVersionNewest): the fields older versions do not
// store are left out, and C13 is stored halved below kPyroVersionSizeSplit,
// so that the reader gives the model back. Strings longer than 0xFFFD bytes
// take the u32 length form.
std::vector<uint8_t> WritePyroFile(const PyroFileData& data, uint32_t version = kPyroVersionNewest);
