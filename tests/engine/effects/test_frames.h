#pragma once

#include <cstdint>
#include <vector>

#include "engine/effects/pyro_model.h"

// A PNG of w x h pixels of one colour.
std::vector<uint8_t> SolidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
// A shape of that id with one frame per picture.
PyroShape ShapeOf(uint32_t id, const std::vector<std::vector<uint8_t>>& pictures);
