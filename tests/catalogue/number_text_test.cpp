// The reading and writing of the decimal texts in which group numbers travel.
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/number_text.h"
#include "tests/row_name.h"

namespace {

using catalogue::NumberToText;
using catalogue::TextToNumber;

// A text and what TextToNumber should give for it. The name comes last so each row reads text
// first.
struct Reading {
    std::u16string text;
    std::optional<double> number;  // nothing: no number
    const char* name;
};

class TextToNumberReads : public ::testing::TestWithParam<Reading> {};

// EXPECT_EQ compares the doubles exactly. "42.99999999999999999" gives 43.0 because 43.0 is the
// nearest double, since doubles near 43 are about 7e-15 apart.
TEST_P(TextToNumberReads, WholeDecimalTextsOnly) { EXPECT_EQ(TextToNumber(GetParam().text), GetParam().number); }

INSTANTIATE_TEST_SUITE_P(
    Rows, TextToNumberReads,
    ::testing::Values(
        // Taken: an optional sign, digits, an optional point with digits
        // after it or before it.
        Reading{u"0", 0.0, "zero"}, Reading{u"33", 33.0, "whole"}, Reading{u"-1", -1.0, "minus_one"},
        Reading{u"2.5", 2.5, "point_five"}, Reading{u"5.", 5.0, "trailing_point"}, Reading{u"05", 5.0, "leading_zero"},
        Reading{u"007.50", 7.5, "zeros_both_sides"}, Reading{u"+0", 0.0, "plus_zero"},
        Reading{u"+.5", 0.5, "plus_point_five"}, Reading{u"-.5", -0.5, "minus_point_five"},
        Reading{u"42.99999999999999999", 43.0, "nearest_double"},
        // Refused: blanks anywhere, exponents, other signs and separators.
        Reading{u"", std::nullopt, "empty"}, Reading{u" 5", std::nullopt, "leading_blank"},
        Reading{u"5 ", std::nullopt, "trailing_blank"}, Reading{u"\t5", std::nullopt, "leading_tab"},
        Reading{u"5\n", std::nullopt, "trailing_newline"}, Reading{u".", std::nullopt, "point_alone"},
        Reading{u"+", std::nullopt, "plus_alone"}, Reading{u"-", std::nullopt, "minus_alone"},
        Reading{u"+-5", std::nullopt, "two_signs"}, Reading{u"--5", std::nullopt, "two_minuses"},
        Reading{u"1e1", std::nullopt, "exponent"}, Reading{u"5.5.5", std::nullopt, "two_points"},
        Reading{u"1,5", std::nullopt, "decimal_comma"}, Reading{u"0x1A", std::nullopt, "hexadecimal"},
        Reading{u"inf", std::nullopt, "inf"}, Reading{u"nan", std::nullopt, "nan"},
        Reading{u"Текст2", std::nullopt, "word"}, Reading{u"\uFF15", std::nullopt, "full_width_five"},
        Reading{u"\u0665", std::nullopt, "arabic_indic_five"},
        // Beyond a double's range either way: no number.
        Reading{u"1" + std::u16string(400, u'0'), std::nullopt, "beyond_the_largest_double"},
        Reading{u"0." + std::u16string(400, u'0') + u"1", std::nullopt, "below_the_smallest_double"}),
    testing_rows::ByName());

TEST(TextToNumber, MinusZeroIsZero) {
    const std::optional<double> zero = TextToNumber(u"-0");
    ASSERT_TRUE(zero.has_value());
    // Negative zero compares equal to 0.0 under IEEE rules, so the equality holds.
    EXPECT_EQ(*zero, 0.0);  // so "-0" stands for all groups, as "0" does
    // signbit shows that the sign is kept, so only equality, not the bit pattern, makes "-0" stand
    // for all groups.
    EXPECT_TRUE(std::signbit(*zero));
}

TEST(NumberToText, PlainDigitsWithASignOnlyBelowZero) {
    EXPECT_EQ(NumberToText(0), u"0");
    EXPECT_EQ(NumberToText(5), u"5");
    EXPECT_EQ(NumberToText(43), u"43");
    EXPECT_EQ(NumberToText(-1), u"-1");
    // These are the two ends of a 32-bit int.
    EXPECT_EQ(NumberToText(2147483647), u"2147483647");
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // int, so -2147483648 would negate a wider type.
    EXPECT_EQ(NumberToText(-2147483647 - 1), u"-2147483648");
}

}  // namespace
