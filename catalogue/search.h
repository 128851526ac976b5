#pragma once
// The prefix search: every name that begins with the search text, letter case
// ignored, in search order.
#include <array>
#include <cstdint>
#include <string_view>

#include "catalogue/materials.h"
#include "catalogue/name_list.h"

namespace catalogue {

// Indexes into MaterialCatalogue: the 29 digits-only names by value, then all
// others in listing order.
extern const std::array<std::uint16_t, MaterialCount> SearchOrder;

// A search text this long or longer lists nothing (no name is longer than 62).
inline constexpr std::size_t SearchTextLimit = 256;

void Поиск1(std::u16string_view text, NameList& names);  // positions 1 to 317
void Поиск2(std::u16string_view text, NameList& names);  // positions 318 to 630
void Поиск3(std::u16string_view text, NameList& names);  // positions 631 to 910
void Поиск4(std::u16string_view text, NameList& names);  // positions 911 to 1251

void ListMaterialsByPrefix(std::u16string_view text, NameList& names);

}  // namespace catalogue
