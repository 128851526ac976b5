#include "low/low.h"

namespace low {
std::size_t Size() { return 1; }
}  // namespace low
