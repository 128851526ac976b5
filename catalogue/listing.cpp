/*
 * Lists the names of one group, or of every group for the filter 0, by scanning the catalogue in
 * two stretches. выбор1 covers positions 0 to 632 and Выбор2 covers the rest. ListMaterialsOfGroup
 * calls them in that order, so the names come out in listing order.
 */
#include "catalogue/listing.h"

#include <cstddef>

#include "catalogue/materials.h"
#include "catalogue/number_text.h"

namespace catalogue {
namespace {

constexpr int FirstStretchEnd = 633;  // last listing position of выбор1

void ListStretch(std::u16string_view groupFilter, int from, int to, NameList& names) {
    // Each stretch parses the filter for itself. A text such as "2.5" parses, but it equals no
    // group number, so it lists nothing.
    const std::optional<double> filter = TextToNumber(groupFilter);
    if (!filter) return;
    const double n = *filter;
    for (int i = from; i < to; ++i) {
        const Material& m = MaterialCatalogue[static_cast<std::size_t>(i)];
        // Both tests run for every entry; no early end.
        const bool all = n == 0.0;
        const bool own = n == static_cast<double>(m.group);
        if (all || own) names.push_back(m.name);
    }
}

}  // namespace

void выбор1(std::u16string_view groupFilter, NameList& names) { ListStretch(groupFilter, 0, FirstStretchEnd, names); }

void Выбор2(std::u16string_view groupFilter, NameList& names) {
    ListStretch(groupFilter, FirstStretchEnd, MaterialCount, names);
}

void ListMaterialsOfGroup(std::u16string_view groupFilter, NameList& names) {
    выбор1(groupFilter, names);
    Выбор2(groupFilter, names);
}

}  // namespace catalogue
