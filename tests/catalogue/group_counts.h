#pragma once
// How many materials each group holds, indexed by group number (0, all
// groups, holds none of its own).
#include <array>

namespace testing_names {

inline constexpr std::array<int, 44> MaterialsPerGroup = {
    0,  94, 6, 27, 42, 4,  12, 8,  9,  32, 28, 42,  15, 2,  12, 11, 5, 20, 5,  11, 18, 4,
    59, 11, 3, 13, 14, 21, 18, 60, 35, 37, 58, 271, 27, 60, 29, 33, 3, 17, 10, 46, 7,  12,
};

}  // namespace testing_names
