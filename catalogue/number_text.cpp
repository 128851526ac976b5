#include "catalogue/number_text.h"

#include <cstdlib>
#include <string>

namespace catalogue {

std::optional<double> TextToNumber(std::u16string_view text) {
    // [+-]? digits [. digits]?  or  [+-]? . digits
    std::size_t i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') { ++i; ++digits; }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') { ++i; ++digits; }
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    // Every unit is ASCII here, so a narrowing copy is exact.
    std::string ascii(text.begin(), text.end());
    return std::strtod(ascii.c_str(), nullptr);
}

std::u16string NumberToText(int value) {
    std::string s = std::to_string(value);
    return std::u16string(s.begin(), s.end());
}

}  // namespace catalogue
