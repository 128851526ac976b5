#pragma once
// The material catalogue: 1251 entries standing in listing order.
#include <array>
#include <string>
#include <string_view>

#include "catalogue/groups.h"

namespace catalogue {

struct Material {
    std::u16string_view name;     // the key, compared exactly, never trimmed
    GroupNumber group;            // 1 to 43
    std::u16string_view density;  // g/cm³ as shown: "7,85", "8", "1,35 - 1,42", "14,2-14,6"
};

inline constexpr int MaterialCount = 1251;

// The whole catalogue in listing order: position p (1-based) is entry p - 1.
extern const std::array<Material, MaterialCount> MaterialCatalogue;

// The key that the listing order compares: the name without hyphens,
// upper-cased one to one. Keys compare by code unit, a shorter key first
// where it begins the other.
std::u16string ListingKey(std::u16string_view name);

// True where a name is made of the digits 0-9 alone.
bool IsDigitsOnly(std::u16string_view name);

// The value of a digits-only name ("08" -> 8).
int DigitsValue(std::u16string_view name);

}  // namespace catalogue
