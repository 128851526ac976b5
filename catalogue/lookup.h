#pragma once
// Finding the chosen material by its exact name: its group number text and its
// density text.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/materials.h"

namespace catalogue {

// Indexes into MaterialCatalogue: by group 1..43; within a group the
// digits-only names by value first, then the others in listing order.
extern const std::array<std::uint16_t, MaterialCount> LookupOrder;

inline constexpr int LookupFirstPartSize = 641;  // groups 1 to 30

// The entry whose name equals the text code unit by code unit, among lookup
// positions [from, to) (0-based), or nothing. Every entry is compared.
const Material* LookupMaterial(std::u16string_view text, int from, int to);

std::optional<std::u16string> Отбор1(std::u16string_view text);  // positions 1 to 641
std::optional<std::u16string> Отбор2(std::u16string_view text);  // positions 642 to 1251
std::optional<std::u16string> FindMaterialGroup(std::u16string_view text);

std::optional<std::u16string_view> Отбор3(std::u16string_view text);  // positions 1 to 641
std::optional<std::u16string_view> Отбор4(std::u16string_view text);  // positions 642 to 1251
std::optional<std::u16string_view> FindMaterialDensity(std::u16string_view text);

}  // namespace catalogue
