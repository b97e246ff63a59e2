#pragma once

#include <string>

#include "engine/effects/pyro_model.h"

class IPyroFileIO;

// Sub-emitters nest at most this deep below a top-level emitter.
constexpr int kPyroMaxNesting = 8;

// Reads a whole effect file from the input's position to its end: every
// field in order, the older versions upgraded, ids resolved, and the frames
// of shapes no layer uses dropped. Every count and length is checked
// against the bytes that remain before anything is allocated. False with
// the message (pyro_errors.h) when the file is malformed or unsupported;
// data is then unspecified.
bool ReadPyroFile(IPyroFileIO& input, PyroFileData& data, std::string& error);
