/*
 * Checks LookupOrder, an order of catalogue indices sorted by group, with each group's digit-only
 * names first by numeric value and its other names after them in listing order. It also checks
 * FindMaterialGroup and FindMaterialDensity, which find a material by its exact name and give its
 * group number text or its density text. The lookup order falls into two halves at the end of
 * group 30. Отбор1 and Отбор3 find names only in the first half and Отбор2 and Отбор4 only in the
 * second; the first of each pair gives the group and the second the density. Names must match unit
 * for unit, so blank twins, letter case, doubled blanks and Latin versus Cyrillic look-alikes all
 * decide the result.
 */
#include "catalogue/lookup.h"

#include <gtest/gtest.h>

#include "catalogue/number_text.h"
#include "names.h"
#include "tests/row_name.h"

using namespace catalogue;
using testing_names::PositionRow;
using testing_names::TextRow;
using testing_names::U8;

namespace {

// The entry at a 1-based position of the lookup order.
const Material& AtLookup(int position) {
    // Positions are 1-based, so position 1 reads LookupOrder[0].
    return MaterialCatalogue[LookupOrder[static_cast<std::size_t>(position - 1)]];
}

}  // namespace

class LookupOrderAt : public ::testing::TestWithParam<PositionRow> {};

TEST_P(LookupOrderAt, GroupsThenDigitNamesByValueThenListingOrder) {
    // Digit names go by value, so "3" (737) precedes "08" (738) and "10" (739), where comparing
    // the texts would give "08", "10", "3".
    EXPECT_EQ(AtLookup(GetParam().position).name, GetParam().material);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LookupOrderAt,
    ::testing::Values(PositionRow{"first_of_group1", 1, u"1105"}, PositionRow{"last_digit_name_of_group1", 14, u"1973"},
                      PositionRow{"last_of_the_first_part", 641, u"Эмаль "},
                      PositionRow{"first_of_the_second_part", 642, u"14а-483 "},
                      PositionRow{"first_of_group33", 737, u"3"}, PositionRow{"eight_after_three", 738, u"08"},
                      PositionRow{"ten_after_eight", 739, u"10"}, PositionRow{"last_digit_name_of_group33", 751, u"70"},
                      PositionRow{"first_other_name_of_group33", 752, u"03Н18К9М5ТР (ЭП637, ВКС-210) "},
                      PositionRow{"last", 1251, u"СНК-2-27"}),
    testing_rows::ByName());

TEST(LookupOrder, GroupsRiseAndTheFirstPartEndsWithGroup30) {
    // Starting at 2 gives each pair (p-1, p); a group number must never fall from one position to
    // the next.
    for (int p = 2; p <= MaterialCount; ++p) {
        const Material& a = AtLookup(p - 1);
        const Material& b = AtLookup(p);
        EXPECT_LE(a.group, b.group) << p;
    }
    // Zero-based indices 640 and 641 are positions 641 and 642: the first half ends with group 30
    // and the second starts with group 31.
    EXPECT_EQ(MaterialCatalogue[LookupOrder[640]].group, 30);
    EXPECT_EQ(MaterialCatalogue[LookupOrder[641]].group, 31);
}

// Each row: a text and the group number text of the material of exactly
// that name.
class FindMaterialGroupOf : public ::testing::TestWithParam<TextRow> {};

// Digit names match as text, not by value: "08" gives "33" and "8" gives nothing. Blank twins can
// differ: "КФ-10" gives "28", "КФ-10 " gives "3".
TEST_P(FindMaterialGroupOf, ExactNamesOnly) { EXPECT_EQ(FindMaterialGroup(GetParam().text), GetParam().want); }

INSTANTIATE_TEST_SUITE_P(
    Rows, FindMaterialGroupOf,
    ::testing::Values(TextRow{"digits_1105", u"1105", u"1"}, TextRow{"enamel_last_of_group30", u"Эмаль ", u"30"},
                      TextRow{"first_of_group31", u"14а-483 ", u"31"}, TextRow{"last_of_group43", u"СНК-2-27", u"43"},
                      TextRow{"kf10", u"КФ-10", u"28"}, TextRow{"kf10_blank_twin", u"КФ-10 ", u"3"},
                      TextRow{"ag4ls_blank_twin", u"АГ-4ЛС ", u"21"}, TextRow{"ag4ls", u"АГ-4ЛС", u"43"},
                      TextRow{"steel_20khn3a", u"20ХН3А", u"33"},
                      TextRow{"steel_20khn3a_blank_twin", u"20ХН3А ", u"33"}, TextRow{"brass_ls63_3", u"ЛС63-3", u"14"},
                      TextRow{"brass_ls_63_3_spaced", u"ЛС 63-3 ", u"17"},
                      TextRow{"brass_ls63_3_with_blank", u"ЛС63-3 ", std::nullopt},
                      TextRow{"iodine_two_blanks", u"Йод  (I2)", u"37"},
                      TextRow{"iodine_one_blank", u"Йод (I2)", std::nullopt}, TextRow{"digits_08", u"08", u"33"},
                      TextRow{"digits_8", u"8", std::nullopt}, TextRow{"digits_3", u"3", u"33"},
                      TextRow{"digits_03", u"03", std::nullopt}, TextRow{"vt1", u"ВТ1 ", u"36"},
                      TextRow{"vt1_lower_case", u"вт1 ", std::nullopt}, TextRow{"latin_rr50", u"RR50 ", u"1"},
                      TextRow{"cyrillic_rr50", u"РР50 ", std::nullopt}, TextRow{"amts_latin_c", u"АМцC (1401)", u"1"},
                      TextRow{"amts_cyrillic_s", u"АМцС (1401)", std::nullopt},
                      TextRow{"enamel_without_blank", u"Эмаль", std::nullopt},
                      TextRow{"kf10_two_blanks", u"КФ-10  ", std::nullopt}, TextRow{"empty", u"", std::nullopt}),
    testing_rows::ByName());

// Each row: a text and the density text of the material of exactly that name.
class FindMaterialDensityOf : public ::testing::TestWithParam<TextRow> {};

// Densities come back exactly as stored texts, decimal commas and ranges included, such as "1,4 -
// 1,6". They are not read as numbers.
TEST_P(FindMaterialDensityOf, ExactNamesOnly) { EXPECT_EQ(FindMaterialDensity(GetParam().text), GetParam().want); }

INSTANTIATE_TEST_SUITE_P(
    Rows, FindMaterialDensityOf,
    ::testing::Values(
        TextRow{"paronite_pmb", u"Паронит ПМБ", u"1,5-2"}, TextRow{"paronite_pmb_blank_twin", u"Паронит ПМБ ", u"1,75"},
        TextRow{"ag4ls_blank_twin", u"АГ-4ЛС ", u"1,5"}, TextRow{"ag4ls", u"АГ-4ЛС", u"1,4 - 1,6"},
        TextRow{"polystyrene_blank_twin", u"Полистирол блочный ", u"1,5"},
        TextRow{"polystyrene", u"Полистирол блочный", u"1,05 - 1,08"}, TextRow{"steel_20khn3a", u"20ХН3А", u"7,85"},
        TextRow{"steel_20khn3a_blank_twin", u"20ХН3А ", u"7,85"}, TextRow{"ma2", u"МА2", u"1,78"},
        TextRow{"ma2_blank_twin", u"МА2 ", u"1,78"}, TextRow{"digits_and_hyphens", u"020-210-75", u"1,35 - 1,42"},
        TextRow{"ash_the_last_name", u"Ясень ", u"0,75"}, TextRow{"ash_without_blank", u"Ясень", std::nullopt},
        TextRow{"ash_upper_case", u"ЯСЕНЬ ", std::nullopt}, TextRow{"iodine_two_blanks", u"Йод  (I2)", u"4,93"},
        TextRow{"iodine_one_blank", u"Йод (I2)", std::nullopt}, TextRow{"digits_3", u"3", u"7,85"},
        TextRow{"hydrogen", u"Водород при 100° С", u"0,0000637"},
        TextRow{"carbon_dioxide", u"Двуокись углерода при 0° С", u"0,001977"},
        TextRow{"carbon_dioxide_latin_c", u"Двуокись углерода при 0° C", std::nullopt},
        TextRow{"first_of_lookup", u"1105", u"2,8"}, TextRow{"last_of_the_first_part", u"Эмаль ", u"2,35"},
        TextRow{"first_of_the_second_part", u"14а-483 ", u"1,05"}, TextRow{"last_of_lookup", u"СНК-2-27", u"1,7"},
        TextRow{"empty", u"", std::nullopt}),
    testing_rows::ByName());

// Of the two halves of the lookup order, each finds the twin that stands in
// its own half only.
TEST(FindMaterial, EachPartFindsOnlyItsOwnHalf) {
    // "АГ-4ЛС " is in group 21, so it stands in the first half; "АГ-4ЛС" is in group 43, in the
    // second. Each half gives nothing for the twin it does not hold.
    EXPECT_EQ(Отбор1(u"АГ-4ЛС "), u"21");
    EXPECT_EQ(Отбор2(u"АГ-4ЛС "), std::nullopt);
    EXPECT_EQ(Отбор1(u"АГ-4ЛС"), std::nullopt);
    EXPECT_EQ(Отбор2(u"АГ-4ЛС"), u"43");
    EXPECT_EQ(Отбор3(u"АГ-4ЛС "), u"1,5");
    EXPECT_EQ(Отбор4(u"АГ-4ЛС "), std::nullopt);
    EXPECT_EQ(Отбор3(u"АГ-4ЛС"), std::nullopt);
    EXPECT_EQ(Отбор4(u"АГ-4ЛС"), u"1,4 - 1,6");
}

// The lookup finds every material of the catalogue by its name.
TEST(FindMaterial, EveryNameFindsItsOwnGroupAndText) {
    for (const Material& m : MaterialCatalogue) {
        // NumberToText gives the expected group text, for example group 1 gives "1". Names are
        // unique, so each name can only find its own entry.
        EXPECT_EQ(FindMaterialGroup(m.name), NumberToText(m.group)) << U8(m.name);
        EXPECT_EQ(FindMaterialDensity(m.name), m.density) << U8(m.name);
    }
}
