#pragma once
// Conversions between group numbers and the plain decimal texts in which they
// travel between the window's controls.
#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

// A whole text that is a decimal number ("33", "-1", "2.5") converts; any other
// text (empty, "Текст2", " 5", "abc") is no number.
std::optional<double> TextToNumber(std::u16string_view text);

// Plain decimal digits, no sign for non-negative values, no blank, no leading zero.
std::u16string NumberToText(int value);

}  // namespace catalogue
