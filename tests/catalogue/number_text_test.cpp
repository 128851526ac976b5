// The reading and writing of the decimal texts in which group numbers travel.
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/number_text.h"

namespace {

using catalogue::NumberToText;
using catalogue::TextToNumber;

struct Reading {
    std::u16string text;
    std::optional<double> number;  // nothing: no number
};

std::string Printable(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out.size() > 24 ? out.substr(0, 12) + "..." : out;
}

TEST(TextToNumber, TakesWholeDecimalTextsOnly) {
    const std::vector<Reading> table = {
        // Taken: an optional sign, digits, an optional point with digits
        // after it or before it.
        {u"0", 0.0},
        {u"33", 33.0},
        {u"-1", -1.0},
        {u"2.5", 2.5},
        {u"5.", 5.0},
        {u"05", 5.0},
        {u"007.50", 7.5},
        {u"+0", 0.0},
        {u"+.5", 0.5},
        {u"-.5", -0.5},
        {u"42.99999999999999999", 43.0},  // the nearest double
        // Refused: blanks anywhere, exponents, other signs and separators.
        {u"", std::nullopt},
        {u" 5", std::nullopt},
        {u"5 ", std::nullopt},
        {u"\t5", std::nullopt},
        {u"5\n", std::nullopt},
        {u".", std::nullopt},
        {u"+", std::nullopt},
        {u"-", std::nullopt},
        {u"+-5", std::nullopt},
        {u"--5", std::nullopt},
        {u"1e1", std::nullopt},
        {u"5.5.5", std::nullopt},
        {u"1,5", std::nullopt},
        {u"0x1A", std::nullopt},
        {u"inf", std::nullopt},
        {u"nan", std::nullopt},
        {u"Текст2", std::nullopt},
        {u"\uFF15", std::nullopt},  // a full-width 5
        {u"\u0665", std::nullopt},  // an Arabic-Indic 5
        // Beyond a double's range either way: no number.
        {u"1" + std::u16string(400, u'0'), std::nullopt},
        {u"0." + std::u16string(400, u'0') + u"1", std::nullopt},
    };
    for (const Reading& row : table) {
        SCOPED_TRACE(Printable(row.text));
        EXPECT_EQ(TextToNumber(row.text), row.number);
    }
}

TEST(TextToNumber, MinusZeroIsZero) {
    const std::optional<double> zero = TextToNumber(u"-0");
    ASSERT_TRUE(zero.has_value());
    EXPECT_EQ(*zero, 0.0);  // so "-0" stands for all groups, as "0" does
    EXPECT_TRUE(std::signbit(*zero));
}

TEST(NumberToText, PlainDigitsWithASignOnlyBelowZero) {
    EXPECT_EQ(NumberToText(0), u"0");
    EXPECT_EQ(NumberToText(5), u"5");
    EXPECT_EQ(NumberToText(43), u"43");
    EXPECT_EQ(NumberToText(-1), u"-1");
    EXPECT_EQ(NumberToText(2147483647), u"2147483647");
    EXPECT_EQ(NumberToText(-2147483647 - 1), u"-2147483648");
}

}  // namespace
