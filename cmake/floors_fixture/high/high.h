/*
 * Declares high::Size, which high.cpp builds as low::Size() plus one.
 */
#pragma once
#include "low/low.h"

namespace high {
std::size_t Size();
}
