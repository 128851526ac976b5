/*
 * Declares beside::Size, which is built on the low header's Size.
 */
#pragma once
#include "low/low.h"

namespace beside {
std::size_t Size();
}
