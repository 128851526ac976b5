/*
 * Finds a material by its exact name and reports its group number text or its density text.
 * LookupOrder is built once, at startup, by sorting catalogue indexes. Each Отбор function scans
 * one of two halves of that order. The Find functions run both halves and prefer the hit from the
 * first half.
 */
#include "catalogue/lookup.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "catalogue/number_text.h"

namespace catalogue {
namespace {

std::array<std::uint16_t, MaterialCount> MakeLookupOrder() {
    std::array<std::uint16_t, MaterialCount> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint16_t>(i);
    auto rank = [](std::uint16_t i) {
        const Material& m = MaterialCatalogue[i];
        const bool digits = IsDigitsOnly(m.name);
        // Digits-only names first, by value; the rest keep listing order.
        return std::make_tuple(m.group, digits ? 0 : 1, digits ? DigitsValue(m.name) : 0, i);
    };
    std::sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) { return rank(a) < rank(b); });
    return order;
}

}  // namespace

const std::array<std::uint16_t, MaterialCount> LookupOrder = MakeLookupOrder();

const Material* LookupMaterial(std::u16string_view text, int from, int to) {
    const Material* found = nullptr;
    for (int p = from; p < to; ++p) {
        const Material& m = MaterialCatalogue[LookupOrder[static_cast<std::size_t>(p)]];
        // As the scan goes on, a later match replaces an earlier one, so among duplicate names the
        // last one in lookup order is returned.
        if (m.name == text) found = &m;  // no early exit: every entry is tested
    }
    return found;
}

std::optional<std::u16string> Отбор1(std::u16string_view text) {
    if (const Material* m = LookupMaterial(text, 0, LookupFirstPartSize)) return NumberToText(m->group);
    return std::nullopt;
}

std::optional<std::u16string> Отбор2(std::u16string_view text) {
    if (const Material* m = LookupMaterial(text, LookupFirstPartSize, MaterialCount)) return NumberToText(m->group);
    return std::nullopt;
}

std::optional<std::u16string> FindMaterialGroup(std::u16string_view text) {
    std::optional<std::u16string> first = Отбор1(text);
    std::optional<std::u16string> second = Отбор2(text);
    // Both halves are always searched, and a hit among positions 0 to 640 is preferred over a hit
    // further on.
    return first ? first : second;
}

std::optional<std::u16string_view> Отбор3(std::u16string_view text) {
    if (const Material* m = LookupMaterial(text, 0, LookupFirstPartSize)) return m->density;
    return std::nullopt;
}

std::optional<std::u16string_view> Отбор4(std::u16string_view text) {
    if (const Material* m = LookupMaterial(text, LookupFirstPartSize, MaterialCount)) return m->density;
    return std::nullopt;
}

std::optional<std::u16string_view> FindMaterialDensity(std::u16string_view text) {
    std::optional<std::u16string_view> first = Отбор3(text);
    std::optional<std::u16string_view> second = Отбор4(text);
    return first ? first : second;
}

}  // namespace catalogue
