/*
 * Derives keys from names: the listing key drops hyphens and upper-cases every other unit, while
 * the digits-only test and value let numeric names sort by value.
 */
#include "catalogue/materials.h"

#include "catalogue/letter_case.h"

namespace catalogue {

std::u16string ListingKey(std::u16string_view name) {
    std::u16string key;
    key.reserve(name.size());
    for (char16_t c : name) {
        if (c != u'-') key.push_back(UpperCase(c));
    }
    return key;
}

bool IsDigitsOnly(std::u16string_view name) {
    // An empty name is not digits-only, so it sorts among the other names.
    if (name.empty()) return false;
    for (char16_t c : name) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

int DigitsValue(std::u16string_view name) {
    int v = 0;
    for (char16_t c : name) v = v * 10 + (c - u'0');
    return v;
}

}  // namespace catalogue
