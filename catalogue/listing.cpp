#include "catalogue/listing.h"

#include "catalogue/materials.h"
#include "catalogue/number_text.h"

namespace catalogue {
namespace {

constexpr int FirstStretchEnd = 633;  // last listing position of выбор1

void ListStretch(std::u16string_view groupFilter, int from, int to, const AppendName& append) {
    const std::optional<double> filter = TextToNumber(groupFilter);
    if (!filter) return;
    const double n = *filter;
    for (int i = from; i < to; ++i) {
        const Material& m = MaterialCatalogue[i];
        // Both tests run for every entry; no early end.
        const bool all = n == 0.0;
        const bool own = n == static_cast<double>(m.group);
        if (all || own) append(m.name);
    }
}

}  // namespace

void выбор1(std::u16string_view groupFilter, const AppendName& append) {
    ListStretch(groupFilter, 0, FirstStretchEnd, append);
}

void Выбор2(std::u16string_view groupFilter, const AppendName& append) {
    ListStretch(groupFilter, FirstStretchEnd, MaterialCount, append);
}

void ListMaterialsOfGroup(std::u16string_view groupFilter, const AppendName& append) {
    выбор1(groupFilter, append);
    Выбор2(groupFilter, append);
}

}  // namespace catalogue
