#pragma once

#include <filesystem>
#include <vector>

// The numbers of the first episode's levels ("level_01_NN.xml", 1-10) a
// game folder holds, loose anywhere below it, in order.
std::vector<int> FindDemoLevels(const std::filesystem::path& gameFolder);
