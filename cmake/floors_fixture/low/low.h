#pragma once
#include "cstddef"  // a standard header, though quoted

namespace low {
std::size_t Size();
}
