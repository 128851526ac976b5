/*
 * Returns low::Size() plus 2, which is 3 with low's 1.
 */
#include "beside/beside.h"

namespace beside {
std::size_t Size() { return low::Size() + 2; }
}  // namespace beside
