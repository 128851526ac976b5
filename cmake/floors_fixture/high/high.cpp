#include "high/high.h"

namespace high {
std::size_t Size() { return low::Size() + 1; }
}  // namespace high
