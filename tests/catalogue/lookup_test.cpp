#include "catalogue/lookup.h"

#include <gtest/gtest.h>

#include "catalogue/number_text.h"
#include "names.h"

using namespace catalogue;
using testing_names::U8;

namespace {

// The entry at a 1-based position of the lookup order.
const Material& AtLookup(int position) {
    return MaterialCatalogue[LookupOrder[static_cast<std::size_t>(position - 1)]];
}

}  // namespace

TEST(LookupOrder, GroupsThenDigitNamesByValueThenListingOrder) {
    const std::pair<int, std::u16string_view> cases[] = {
        {1, u"1105"},        {14, u"1973"}, {641, u"Эмаль "},
        {642, u"14а-483 "},  {737, u"3"},   {738, u"08"},
        {739, u"10"},        {751, u"70"},  {752, u"03Н18К9М5ТР (ЭП637, ВКС-210) "},
        {1251, u"СНК-2-27"},
    };
    for (const auto& [pos, name] : cases) EXPECT_EQ(AtLookup(pos).name, name) << pos;
    for (int p = 2; p <= MaterialCount; ++p) {
        const Material& a = AtLookup(p - 1);
        const Material& b = AtLookup(p);
        EXPECT_LE(a.group, b.group) << p;
    }
    EXPECT_EQ(MaterialCatalogue[LookupOrder[640]].group, 30);
    EXPECT_EQ(MaterialCatalogue[LookupOrder[641]].group, 31);
}

TEST(FindMaterialGroup, ExactNamesOnly) {
    const std::pair<std::u16string_view, std::optional<std::u16string>> cases[] = {
        {u"1105", u"1"},
        {u"Эмаль ", u"30"},
        {u"14а-483 ", u"31"},
        {u"СНК-2-27", u"43"},
        {u"КФ-10", u"28"},
        {u"КФ-10 ", u"3"},
        {u"АГ-4ЛС ", u"21"},
        {u"АГ-4ЛС", u"43"},
        {u"20ХН3А", u"33"},
        {u"20ХН3А ", u"33"},
        {u"ЛС63-3", u"14"},
        {u"ЛС 63-3 ", u"17"},
        {u"ЛС63-3 ", std::nullopt},
        {u"Йод  (I2)", u"37"},
        {u"Йод (I2)", std::nullopt},
        {u"08", u"33"},
        {u"8", std::nullopt},
        {u"3", u"33"},
        {u"03", std::nullopt},
        {u"ВТ1 ", u"36"},
        {u"вт1 ", std::nullopt},
        {u"RR50 ", u"1"},
        {u"РР50 ", std::nullopt},
        {u"АМцC (1401)", u"1"},
        {u"АМцС (1401)", std::nullopt},
        {u"Эмаль", std::nullopt},
        {u"КФ-10  ", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(FindMaterialGroup(text), want) << U8(text);
}

TEST(FindMaterialGroup, EachPartFindsOnlyItsOwnHalf) {
    EXPECT_EQ(Отбор1(u"АГ-4ЛС "), u"21");
    EXPECT_EQ(Отбор2(u"АГ-4ЛС "), std::nullopt);
    EXPECT_EQ(Отбор1(u"АГ-4ЛС"), std::nullopt);
    EXPECT_EQ(Отбор2(u"АГ-4ЛС"), u"43");
}

TEST(FindMaterialGroup, EveryNameFindsItsOwnGroup) {
    for (const Material& m : MaterialCatalogue)
        EXPECT_EQ(FindMaterialGroup(m.name), NumberToText(m.group)) << U8(m.name);
}

TEST(FindMaterialDensity, ExactNamesOnly) {
    const std::pair<std::u16string_view, std::optional<std::u16string_view>> cases[] = {
        {u"Паронит ПМБ", u"1,5-2"},
        {u"Паронит ПМБ ", u"1,75"},
        {u"АГ-4ЛС ", u"1,5"},
        {u"АГ-4ЛС", u"1,4 - 1,6"},
        {u"Полистирол блочный ", u"1,5"},
        {u"Полистирол блочный", u"1,05 - 1,08"},
        {u"20ХН3А", u"7,85"},
        {u"20ХН3А ", u"7,85"},
        {u"МА2", u"1,78"},
        {u"МА2 ", u"1,78"},
        {u"020-210-75", u"1,35 - 1,42"},
        {u"Ясень ", u"0,75"},
        {u"Ясень", std::nullopt},
        {u"ЯСЕНЬ ", std::nullopt},
        {u"Йод  (I2)", u"4,93"},
        {u"Йод (I2)", std::nullopt},
        {u"3", u"7,85"},
        {u"Водород при 100° С", u"0,0000637"},
        {u"Двуокись углерода при 0° С", u"0,001977"},
        {u"Двуокись углерода при 0° C", std::nullopt},  // Latin C
        {u"1105", u"2,8"},
        {u"Эмаль ", u"2,35"},
        {u"14а-483 ", u"1,05"},
        {u"СНК-2-27", u"1,7"},
        {u"", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(FindMaterialDensity(text), want) << U8(text);
}

TEST(FindMaterialDensity, EachPartFindsOnlyItsOwnHalf) {
    EXPECT_EQ(Отбор3(u"АГ-4ЛС "), u"1,5");
    EXPECT_EQ(Отбор4(u"АГ-4ЛС "), std::nullopt);
    EXPECT_EQ(Отбор3(u"АГ-4ЛС"), std::nullopt);
    EXPECT_EQ(Отбор4(u"АГ-4ЛС"), u"1,4 - 1,6");
}

TEST(FindMaterialDensity, EveryNameFindsItsOwnText) {
    for (const Material& m : MaterialCatalogue) EXPECT_EQ(FindMaterialDensity(m.name), m.density) << U8(m.name);
}
