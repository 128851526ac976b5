#pragma once
// The one-to-one upper-casing by which the listing order and the prefix search
// ignore letter case: Latin a-z, Cyrillic а-я and ё; every other unit stays.
#include <string>
#include <string_view>

namespace catalogue {

constexpr char16_t UpperCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - (u'a' - u'A'));
    if (c >= u'а' && c <= u'я') return static_cast<char16_t>(c - (u'а' - u'А'));
    if (c == u'ё') return u'Ё';
    return c;
}

inline std::u16string UpperCase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = UpperCase(c);
    return out;
}

}  // namespace catalogue
