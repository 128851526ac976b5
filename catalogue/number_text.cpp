#include "catalogue/number_text.h"

#include <array>
#include <charconv>
#include <string>

namespace catalogue {

std::optional<double> TextToNumber(std::u16string_view text) {
    // [+-]? digits [. digits]?  or  [+-]? . digits
    std::size_t i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 || i != text.size()) return std::nullopt;
    // Every unit is ASCII here, so a narrowing copy is exact. from_chars reads
    // the point as the decimal separator whatever the process's locale says
    // (a locale-dependent parse stops at it under a Russian locale), and takes
    // no '+'.
    std::string ascii(text.begin(), text.end());
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    if (*first == '+') ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::u16string NumberToText(int value) {
    std::array<char, 16> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;  // an int always fits in 16 characters
    return std::u16string(digits.data(), end);
}

}  // namespace catalogue
