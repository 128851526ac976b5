// The density column: every text in one of the four forms, figures written by
// the catalogue's rules, each group within its counts and bounds, and the
// texts that are fixed for particular materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "catalogue/lookup.h"
#include "catalogue/materials.h"
#include "group_counts.h"
#include "names.h"

using namespace catalogue;
using testing_names::U8;

namespace {

// These are the shapes a density text can take. Parse gives at most one of them, since only the
// range shapes have a hyphen, and those two differ by the blanks around it.
enum class Form { Decimal, Whole, RangeWithBlanks, RangeWithoutBlanks };

// A figure keeps its comma text, which the group bounds compare, beside its numeric value, which
// the order and range checks use.
struct Figure {
    std::string text;
    double value;
};

// The Decimal and Whole forms have one figure. The range forms have two, low then high.
struct Parsed {
    Form form;
    std::vector<Figure> figures;
};

// Figures: 1-2 whole digits (no leading zero) or "0", optionally a comma and 1-7
// fraction digits whose last is not zero.
const char* const FigurePattern = "(0,[0-9]{0,6}[1-9]|[1-9][0-9]?(?:,[0-9]{0,6}[1-9])?)";

// Returns the form and figures of a density text, or nothing when the text has a unit outside
// ASCII or matches none of the three patterns.
std::optional<Parsed> Parse(std::u16string_view text) {
    std::string s;
    for (char16_t c : text) {
        // Any unit above 0x7F, such as a Cyrillic letter, ends the parse, so the narrowing copy
        // holds ASCII alone.
        if (c > 0x7F) return std::nullopt;
        s.push_back(static_cast<char>(c));
    }
    // The three patterns are built once, on the first call, and every later Parse reuses them.
    static const std::regex single(std::string("^") + FigurePattern + "$");
    static const std::regex blanks(std::string("^") + FigurePattern + " - " + FigurePattern + "$");
    static const std::regex tight(std::string("^") + FigurePattern + "-" + FigurePattern + "$");
    auto figure = [](const std::string& f) {
        // from_chars takes only a point as the decimal separator, so "1,35" is converted as "1.35"
        // while the Figure keeps the comma text.
        std::string dotted = f;
        for (char& c : dotted)
            if (c == ',') c = '.';
        double value = 0;
        // The match has already limited the figure to digits and one separator before this
        // conversion runs.
        std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
        return Figure{f, value};
    };
    std::smatch m;
    if (std::regex_match(s, m, single)) {
        // A single figure without a comma is Whole, as in "8". A figure such as "7,85" is Decimal.
        const bool whole = s.find(',') == std::string::npos;
        return Parsed{whole ? Form::Whole : Form::Decimal, {figure(m[1])}};
    }
    if (std::regex_match(s, m, blanks)) return Parsed{Form::RangeWithBlanks, {figure(m[1]), figure(m[2])}};
    if (std::regex_match(s, m, tight)) return Parsed{Form::RangeWithoutBlanks, {figure(m[1]), figure(m[2])}};
    return std::nullopt;
}

// Counts the digits after the comma. In "13,534" the comma is at index 2 of 6 units, giving 6 - 2
// - 1 = 3. A whole figure gives 0.
int FractionDigits(const std::string& figure) {
    const auto comma = figure.find(',');
    return comma == std::string::npos ? 0 : static_cast<int>(figure.size() - comma - 1);
}

// Holds one row per group: the expected smallest and largest figure texts over all its densities,
// range ends included, and how many texts the group has of each form.
struct GroupBounds {
    int group;
    std::u16string_view smallest, largest;
    int decimal, whole, rangeWithBlanks, rangeWithoutBlanks;
};

// In each row the four form counts add up to that group's MaterialsPerGroup entry, so the count
// check and the form checks agree. For example, group 22 gives 52 + 3 + 4 + 0 = 59.
const GroupBounds ByGroup[] = {
    {1, u"2,2", u"2,94", 94, 0, 0, 0},
    {2, u"2,84", u"9,5", 6, 0, 0, 0},
    {3, u"1,3", u"2,1", 25, 2, 0, 0},
    {4, u"5,1", u"9,2", 41, 1, 0, 0},
    {5, u"7,6", u"9,4", 4, 0, 0, 0},
    {6, u"7,5", u"8,6", 12, 0, 0, 0},
    {7, u"8,6", u"10,05", 8, 0, 0, 0},
    {8, u"8,2", u"9", 8, 1, 0, 0},
    {9, u"0,0000637", u"0,00973", 32, 0, 0, 0},
    {10, u"0,35", u"2,8", 26, 2, 0, 0},
    {11, u"0,15", u"1,28", 42, 0, 0, 0},
    {12, u"0,71", u"13,534", 15, 0, 0, 0},
    {13, u"13,25", u"21,62", 2, 0, 0, 0},
    {14, u"8,4", u"8,6", 12, 0, 0, 0},
    {15, u"8,2", u"8,85", 11, 0, 0, 0},
    {16, u"8,1", u"8,5", 5, 0, 0, 0},
    {17, u"8,3", u"8,8", 20, 0, 0, 0},
    {18, u"1,78", u"8,4", 5, 0, 0, 0},
    {19, u"1,76", u"1,83", 11, 0, 0, 0},
    {20, u"1,18", u"1,93", 18, 0, 0, 0},
    {21, u"1,5", u"1,8", 4, 0, 0, 0},
    {22, u"1,3", u"4,5", 52, 3, 4, 0},
    {23, u"1,78", u"9,02", 11, 0, 0, 0},
    {24, u"8,7", u"8,95", 3, 0, 0, 0},
    {25, u"4,75", u"8,9", 13, 0, 0, 0},
    {26, u"0,02", u"1,5", 12, 0, 0, 2},
    {27, u"0,92", u"2,23", 8, 0, 0, 13},
    {28, u"0,65", u"2", 12, 0, 5, 1},
    {29, u"2,7", u"11,3", 57, 3, 0, 0},
    {30, u"0,88", u"5", 32, 2, 0, 1},
    {31, u"0,325", u"2,06", 37, 0, 0, 0},
    {32, u"0,7", u"3", 53, 4, 0, 1},
    {33, u"4,75", u"9,7", 270, 1, 0, 0},
    {34, u"5,5", u"15,3", 2, 0, 0, 25},
    {35, u"0,012", u"3", 54, 2, 0, 4},
    {36, u"4,4", u"4,89", 29, 0, 0, 0},
    {37, u"0,534", u"21,45", 33, 0, 0, 0},
    {38, u"6,2", u"6,3", 3, 0, 0, 0},
    {39, u"6,8", u"7,4", 16, 1, 0, 0},
    {40, u"1,3", u"1,9", 3, 0, 7, 0},
    {41, u"0,9", u"1,54", 19, 0, 27, 0},
    {42, u"1,4", u"1,9", 1, 0, 6, 0},
    {43, u"1,4", u"2,1", 3, 0, 9, 0},
};

// Runs KeepsItsFormsAndBounds once for each ByGroup row.
class DensityColumnGroup : public ::testing::TestWithParam<GroupBounds> {};

}  // namespace

// Checks every catalogue text against the common rules: a valid form, at most 13 units, ascending
// ranges with no more than three fraction digits at either end, and bounds that depend on the
// range form.
TEST(DensityColumn, EveryTextHasOneOfTheFourForms) {
    for (const Material& m : MaterialCatalogue) {
        const auto parsed = Parse(m.density);
        if (!parsed) {
            ADD_FAILURE() << U8(m.name) << " " << U8(m.density) << " has none of the forms";
            continue;  // the other texts are still checked
        }
        // The length is counted in UTF-16 units. After a successful parse every unit is ASCII, so
        // units equal characters.
        EXPECT_LE(m.density.size(), 13u);
        // Only the range forms have two figures.
        if (parsed->figures.size() == 2) {
            const Figure &a = parsed->figures[0], &b = parsed->figures[1];
            // Equal ends fail as well, so "1,5-1,5" is no valid range.
            EXPECT_LT(a.value, b.value) << U8(m.name) << " range must ascend";
            EXPECT_LE(FractionDigits(a.text), 3) << U8(m.name);
            EXPECT_LE(FractionDigits(b.text), 3) << U8(m.name);
            // A range with blanks must lie within 0,9 to 2,7, as "1,35 - 1,42" does. A range
            // without blanks may span 0,88 to 15,3, as in "15-15,3".
            if (parsed->form == Form::RangeWithBlanks) {
                EXPECT_GE(a.value, 0.9) << U8(m.name);
                EXPECT_LE(b.value, 2.7) << U8(m.name);
                EXPECT_LT(a.value, 10.0) << U8(m.name);
            } else {
                EXPECT_GE(a.value, 0.88) << U8(m.name);
                EXPECT_LE(b.value, 15.3) << U8(m.name);
            }
        }
        // Only gases need more than three fraction digits, and three more texts.
        static const std::set<std::u16string_view> fine = {u"0,99702", u"2,6889", u"0,2075"};
        // For a gas text such as "0,0000637", FractionDigits gives 7, which the limit of three
        // would reject.
        if (m.group != 9 && !fine.contains(m.density)) {
            for (const Figure& f : parsed->figures) EXPECT_LE(FractionDigits(f.text), 3) << U8(m.name);
        }
    }
}

// For one group, counts its entries and their forms. It also tracks the numerically smallest and
// largest figure, with a range adding both of its ends.
TEST_P(DensityColumnGroup, KeepsItsFormsAndBounds) {
    const GroupBounds& want = GetParam();
    int count = 0;
    std::map<Form, int> forms;
    std::optional<Figure> smallest, largest;
    for (const Material& m : MaterialCatalogue) {
        if (m.group != want.group) continue;
        ++count;
        const auto parsed = Parse(m.density);
        if (!parsed) {
            ADD_FAILURE() << U8(m.name) << " has a density text of none of the forms";
            continue;
        }
        // operator[] starts an unseen form at 0, so a form the group lacks matches an expected
        // count of zero.
        ++forms[parsed->form];
        for (const Figure& f : parsed->figures) {
            // The strict comparisons keep the first of several equal values. The pattern forbids
            // trailing zeros in a fraction, so equal values have equal texts.
            if (!smallest || f.value < smallest->value) smallest = f;
            if (!largest || f.value > largest->value) largest = f;
        }
    }
    // An entry whose text fails to parse still counts here, though its form and figures do not.
    EXPECT_EQ(count, testing_names::MaterialsPerGroup[static_cast<std::size_t>(want.group)]);
    EXPECT_EQ(forms[Form::Decimal], want.decimal);
    EXPECT_EQ(forms[Form::Whole], want.whole);
    EXPECT_EQ(forms[Form::RangeWithBlanks], want.rangeWithBlanks);
    EXPECT_EQ(forms[Form::RangeWithoutBlanks], want.rangeWithoutBlanks);
    // Stops this group's test when no figure was parsed, because the text comparisons below read
    // both optionals.
    ASSERT_TRUE(smallest && largest);
    // Widens the ASCII figure text unit by unit to UTF-16, so it can be compared with the row's
    // expected text through U8.
    EXPECT_EQ(U8(std::u16string(smallest->text.begin(), smallest->text.end())), U8(want.smallest));
    EXPECT_EQ(U8(std::u16string(largest->text.begin(), largest->text.end())), U8(want.largest));
}

INSTANTIATE_TEST_SUITE_P(Each, DensityColumnGroup, ::testing::ValuesIn(ByGroup),
                         [](const ::testing::TestParamInfo<GroupBounds>& row) {
                             // Names each instance after its group, as in group22, so a failure
                             // points to its row.
                             return "group" + std::to_string(row.param.group);
                         });

// Each row: a material, the density text fixed for it, and how many materials
// of the catalogue hold that same text. The lookup's tests find a name's text;
// the count also shows a fixed text that turns up on another material, or one
// that another material no longer shares.
TEST(DensityColumn, FixedTexts) {
    // holders counts the catalogue entries whose density equals the text exactly, the named
    // material included.
    struct FixedText {
        std::u16string_view name, density;
        int holders;
    };
    // Names are matched exactly, so a trailing blank selects another entry. For example, "КФ-3Г"
    // has "1,85 - 2,1" while "КФ-3Г " has "1,975".
    const FixedText fixed[] = {
        {u"Водород при 100° С", u"0,0000637", 1},
        {u"Гелий при 100° С", u"0,0001264", 1},
        {u"Этилен при 0° С", u"0,0012605", 1},
        {u"Радон при 0° С", u"0,00973", 1},
        {u"Аммиак ", u"0,000771", 1},
        {u"Аргон ", u"0,001784", 1},
        {u"Ацетилен ", u"0,001171", 1},
        {u"Маренит ", u"0,012", 1},
        {u"Вода (H2O)", u"0,99702", 1},
        {u"Алюминий ", u"2,6889", 1},
        {u"КССБП-Н ", u"0,2075", 1},
        {u"Ртуть (Hg)", u"13,534", 1},
        {u"Ртуть ", u"13,596", 1},
        {u"Платина ", u"21,45", 1},
        {u"Платино-иридиевый ", u"21,62", 1},
        {u"3", u"7,85", 51},
        {u"ВЖЛ15 ", u"8", 2},
        {u"Литье каменное ", u"3", 4},
        {u"ПСр2,5 ", u"11", 2},
        {u"020-210-75", u"1,35 - 1,42", 2},
        {u"Пресс-материал 14-А", u"1 - 1,4", 1},
        {u"ПОВ-50", u"0,91 - 1", 1},
        {u"ВК10", u"14,2-14,6", 1},
        {u"ВК3", u"15-15,3", 2},
        {u"ВК3-М", u"15-15,3", 2},
        {u"ТТ20К9", u"12-13", 2},
        {u"Текстоволокнит", u"1,3-1,45", 1},
        {u"Пенопласт ПС-1  (р-0.1) ", u"0,1", 2},
        {u"КФ-3Г", u"1,85 - 2,1", 2},
        {u"КФ-3Г ", u"1,975", 2},
        {u"ВПМ-3, ВПМ-3П", u"1,7 - 2", 2},
        {u"ВПМ-3, ВПМ-3П ", u"1,85", 12},
        {u"КФ-10", u"1,8 - 2", 2},
        {u"КФ-10 ", u"1,9", 30},
        {u"КФ-9", u"1,5 - 1,65", 1},
        {u"КФ-9 ", u"1,575", 1},
        {u"ПК-9", u"1,65 - 1,75", 1},
        {u"ПК-9 ", u"1,7", 14},
        {u"Паронит ПМБ", u"1,5-2", 1},
        {u"Паронит ПМБ ", u"1,75", 5},
        {u"Полистирол блочный", u"1,05 - 1,08", 3},
        {u"Полистирол блочный ", u"1,5", 17},
        {u"АГ-4ЛС", u"1,4 - 1,6", 2},
        {u"АГ-4ЛС ", u"1,5", 17},
        {u"МА2", u"1,78", 8},
        {u"МА2 ", u"1,78", 8},
        {u"20ХН3А", u"7,85", 51},
        {u"20ХН3А ", u"7,85", 51},
        {u"25ХГСА", u"7,85", 51},
        {u"25ХГСА ", u"7,85", 51},
        {u"1105", u"2,8", 11},
        {u"Эмаль ", u"2,35", 2},
        {u"14а-483 ", u"1,05", 3},
        {u"СНК-2-27", u"1,7", 14},
        {u"Ясень ", u"0,75", 2},
        {u"Йод  (I2)", u"4,93", 1},
        {u"Двуокись углерода при 0° С", u"0,001977", 2},
        {u"Кислород при 0° С", u"0,001429", 1},
        {u"В93пч", u"2,84", 5},
        {u"Манганин МНМц3-12", u"8,4", 18},
        {u"Мл10", u"1,78", 8},
    };
    for (const auto& [name, density, holders] : fixed) {
        // A name that matches no entry gives nothing, which compares unequal to the expected text
        // and so fails.
        EXPECT_EQ(FindMaterialDensity(name), density) << U8(name);
        // The projection counts entries by density text alone, whatever their group. For example,
        // 51 entries hold "7,85".
        EXPECT_EQ(std::ranges::count(MaterialCatalogue, density, &Material::density), holders) << U8(density);
    }
}

TEST(DensityColumn, GasesAreInGramsPerCubicCentimetre) {
    // Stored in g/cm³ like every other text, not in kg/m³.
    EXPECT_EQ(FindMaterialDensity(u"Аммиак "), u"0,000771");
    EXPECT_EQ(FindMaterialDensity(u"Аргон "), u"0,001784");
    EXPECT_EQ(FindMaterialDensity(u"Ацетилен "), u"0,001171");
    // Every group 9 text must start below 0,01. Argon's 0,001784 g/cm³ passes, but its value in
    // kg/m³, 1,784, would fail.
    for (const Material& m : MaterialCatalogue) {
        if (m.group != 9) continue;
        const auto parsed = Parse(m.density);
        if (!parsed) {
            ADD_FAILURE() << U8(m.name) << " has a density text of none of the forms";
            continue;
        }
        EXPECT_LT(parsed->figures[0].value, 0.01) << U8(m.name);
    }
}

TEST(DensityColumn, HandbookValuesOfAlloysWithFamilyDefaults) {
    // Nickel alloys with about 2 % beryllium are lighter than plain nickel.
    for (std::u16string_view name : {u"97НЛ (ЭИ996) ", u"95НЛМ (ЭИ996М) ", u"95НЛФ (ЭИ996В) "})
        EXPECT_EQ(FindMaterialDensity(name), u"8,3") << U8(name);
    // Grey cast iron gets denser with its strength grade (less graphite):
    // СЧ 12-28 lies between СЧ10 and СЧ15, which replaced it.
    const std::u16string_view byStrength[] = {u"СЧ10", u"СЧ 12-28 ", u"СЧ15", u"СЧ20", u"СЧ25", u"СЧ30", u"СЧ35"};
    // Starts at 0, so the first grade, СЧ10, is held only to the upper bound of 7,4.
    double previous = 0;
    for (std::u16string_view name : byStrength) {
        const auto density = FindMaterialDensity(name);
        // A name with no entry gives no density and so no parse, and is reported as a failure.
        const auto parsed = density ? Parse(*density) : std::nullopt;
        if (!parsed) {
            ADD_FAILURE() << U8(name) << " has no density text of the forms";
            continue;  // the next grades are compared with the last one found
        }
        // A range is compared by its lower end. Each grade may equal the previous grade but not
        // fall below it.
        EXPECT_GE(parsed->figures[0].value, previous) << U8(name);
        EXPECT_LE(parsed->figures[0].value, 7.4) << U8(name);
        previous = parsed->figures[0].value;
    }
}
