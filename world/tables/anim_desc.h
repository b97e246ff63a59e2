#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An animation sheet: frames laid out in columns x rows cells of a texture.
struct AnimDesc
{
    std::string name; // the texture
    int frames = 0;   // 0: columns x rows
    int columns = 0;
    int rows = 0;
    int frameTime = 0; // milliseconds per frame
    int width = 0;     // drawn size in map units; 0 (either): one cell
    int height = 0;

    // For dividing and wrapping: below 1 counts as 1.
    int CellColumns() const { return columns < 1 ? 1 : columns; }
    int CellRows() const { return rows < 1 ? 1 : rows; }
    // A grid too large to count is capped at the largest int.
    int FrameCount() const
    {
        if (frames >= 1)
            return frames;
        const int64_t cells = int64_t{CellColumns()} * CellRows();
        return cells > INT_MAX ? INT_MAX : static_cast<int>(cells);
    }
};

constexpr int kWorkerTypes = 6;
constexpr int kWorkerAnims = 8;

// Reads "anim_params": Worker elements fill the worker table by "wp" and
// "id" (others are skipped), Anim and Bird elements the two lists. False
// when the file is missing.
bool LoadAnimDescs();

// Record [type][number] of the worker table; null outside it.
const AnimDesc* GetWorkerAnim(int workerType, int number);
// The first named animation of that texture (case-sensitive), or null.
const AnimDesc* FindAnimDesc(std::string_view name);
const std::vector<AnimDesc>& GetBirdAnims();
