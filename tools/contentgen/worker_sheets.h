#pragma once

#include <string_view>

#include "tools/contentgen/picture_styles.h"

// A worker animation sheet: eight columns, one per heading (0 down, 1
// down-right, 2 right, ... 7 down-left), each holding the frames of that
// heading from the top. The cells are square, so the number of frames is
// the sheet's height over one eighth of its width.
constexpr int kWorkerHeadings = 8;

int WorkerSheetFrames(const Box& area);
// The cell of frame `frame` of heading `heading`.
Box WorkerSheetCell(const Box& area, int heading, int frame);

// The sheet styles: worker_walk, worker_carry, worker_cheer, worker_stand,
// worker_pick, worker_chop, worker_dig and worker_build; null for others.
// The accent colours the smock.
StyleFunction FindWorkerStyle(std::string_view name);
