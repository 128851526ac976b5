#include "catalogue/search.h"

#include <gtest/gtest.h>

#include "catalogue/letter_case.h"

#include "names.h"
#include "tests/row_name.h"

using namespace catalogue;
using testing_names::Names;
using testing_names::U8;

namespace {

Names Search(std::u16string_view text) { return testing_names::Listed(ListMaterialsByPrefix, text); }

Names Head(const Names& n, std::size_t k) {
    return Names(n.begin(), n.begin() + static_cast<Names::difference_type>(std::min(k, n.size())));
}

// The text with the letter case of each Latin and Cyrillic letter turned.
std::u16string TurnedCase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (UpperCase(c) != c)
            c = UpperCase(c);
        else if ((c >= u'A' && c <= u'Z') || (c >= u'А' && c <= u'Я'))
            c = static_cast<char16_t>(c + (u'a' - u'A'));
        else if (c == u'Ё')
            c = u'ё';
    }
    return out;
}

std::u16string_view AtSearch(int position) {
    return MaterialCatalogue[SearchOrder[static_cast<std::size_t>(position - 1)]].name;
}

}  // namespace

TEST(SearchOrder, DigitNamesByValueThenListingOrder) {
    const std::u16string_view digits[] = {u"3",    u"08",   u"10",   u"15",   u"20",   u"25",   u"30",   u"35",
                                          u"40",   u"45",   u"50",   u"55",   u"60",   u"65",   u"70",   u"1105",
                                          u"1161", u"1163", u"1201", u"1205", u"1901", u"1903", u"1911", u"1915",
                                          u"1925", u"1933", u"1935", u"1955", u"1973"};
    for (int i = 0; i < 29; ++i) EXPECT_EQ(AtSearch(i + 1), digits[i]) << i + 1;
    const std::pair<int, std::u16string_view> cases[] = {
        {30, u"018-010-13"}, {238, u"6Ж "},           {239, u"75ХМ"},     {313, u"АМГ4 "},
        {317, u"АМг7 "},     {318, u"Аминопласт А "}, {630, u"ДАФ-С-1 "}, {631, u"ДАФ-С-2 "},
        {903, u"П5-2 "},     {904, u"П-5-2 "},        {910, u"П590А "},   {911, u"Палладий-иридий сплав ПДИ-18 "},
        {1251, u"Ясень "},
    };
    for (const auto& [pos, name] : cases) EXPECT_EQ(AtSearch(pos), name) << pos;
    for (std::size_t i = 238; i < SearchOrder.size(); ++i) EXPECT_EQ(SearchOrder[i], i) << i + 1;
}

TEST(SearchOrder, FourSpansCoverTheOrder) {
    Names names;
    const std::pair<void (*)(std::u16string_view, NameList&), std::size_t> spans[] = {
        {Поиск1, 317}, {Поиск2, 630}, {Поиск3, 910}, {Поиск4, 1251}};
    for (const auto& [run, end] : spans) {
        run(u"", names);
        EXPECT_EQ(names.size(), end);
    }
    for (int p = 1; p <= MaterialCount; ++p) EXPECT_EQ(names[static_cast<std::size_t>(p - 1)], AtSearch(p));
}

namespace {

struct PrefixCase {
    const char* name;
    std::u16string_view text;
    std::size_t count;
    Names first;
};

const PrefixCase PrefixCases[] = {
    {"empty", u"", 1251, {u"3", u"08", u"10", u"15", u"20"}},
    {"AL1", u"АЛ1", 7, {u"АЛ1", u"АЛ10В ", u"АЛ11", u"АЛ12 ", u"АЛ13 ", u"АЛ14В ", u"АЛ19 "}},
    {"al1_lower", u"ал1", 7, {u"АЛ1", u"АЛ10В "}},
    {"aL1_mixed", u"аЛ1", 7, {u"АЛ1"}},
    {"AL1_space", u"АЛ1 ", 0, {}},
    {"MA2", u"МА2", 5, {u"МА2", u"МА2 ", u"МА20 (ВМД8) ", u"МА2-1 ", u"МА2-1п.ч. "}},
    {"MA2_space", u"МА2 ", 1, {u"МА2 "}},
    {"Rtut", u"Ртуть", 2, {u"Ртуть ", u"Ртуть (Hg)"}},
    {"Rtut_space", u"Ртуть ", 2, {u"Ртуть ", u"Ртуть (Hg)"}},
    {"digit3_space", u"3 ", 0, {}},
    {"15K", u"15К", 2, {u"15К", u"15кп"}},
    {"15k_lower", u"15к", 2, {u"15К", u"15кп"}},
    {"15KP", u"15КП", 1, {u"15кп"}},
    {"sp1_lower", u"сп1", 2, {u"Сп1-342-02", u"СП1-342-02, СП2-342-02, СП3-342-02 "}},
    {"M_cyrillic_g_latin", u"\u041Cg", 1, {u"Мg-Zn-Ce-Zr "}},  // Cyrillic М, Latin g
    {"Mg_latin", u"Mg", 0, {}},                                // Latin M
    {"AMts_C_latin", u"АМцC", 1, {u"АМцC (1401)"}},            // Latin C
    {"AMts_S_cyrillic", u"АМцС", 0, {}},                       // Cyrillic С
    {"Zhelezo_a_latin", u"Железо - a", 1, {u"Железо - aльфа "}},
    {"Zhelezo_a_cyrillic", u"Железо - а", 0, {}},
    {"zhelezo_lower", u"железо", 2, {u"Железо - aльфа ", u"Железо - гамма "}},
    {"so2_cyrillic", u"со2", 2, {u"СО2 при 0° С", u"СО2 при 100° С"}},
    {"co2_latin", u"co2", 0, {}},
    {"voda_h2o_latin", u"вода (h2o)", 1, {u"Вода (H2O)"}},
    {"voda_n2o_cyrillic", u"вода (н2о)", 0, {}},
    {"rastvoritel_chetyryo", u"растворитель (четырё", 1, {u"Растворитель (четырёххлористый углерод) "}},
    {"RASTVORITEL_CHETYRYO", u"РАСТВОРИТЕЛЬ (ЧЕТЫРЁ", 1, {u"Растворитель (четырёххлористый углерод) "}},
    {"rastvoritel_chetyrYOkh", u"растворитель (четырЁх", 1, {u"Растворитель (четырёххлористый углерод) "}},
    {"rastvoritel_chetyre", u"растворитель (четыре", 0, {}},
    {"RASTVORITEL_CHETYRE", u"РАСТВОРИТЕЛЬ (ЧЕТЫРЕ", 0, {}},
    {"Yod_two_spaces", u"Йод  (", 1, {u"Йод  (I2)"}},
    {"Yod_one_space", u"Йод (", 0, {}},
    {"dvuokis_ugleroda_pri_0_degrees_s", u"двуокись углерода при 0° с", 1, {u"Двуокись углерода при 0° С"}},
    {"rr5", u"rr5", 2, {u"RR50 ", u"RR53B "}},
    {"fiberfax", u"fiberfax", 1, {u"Fiberfax (США) керамическое волокно "}},
    {"digit8", u"8", 0, {}},
    {"digits08", u"08", 11, {u"08", u"08ГДНФЛ", u"08кп"}},
    {"digit3", u"3", 44, {u"3", u"30", u"35", u"30Г", u"30Г2", u"30Л"}},
    {"digit1", u"1", 75, {u"10", u"15", u"1105", u"1161"}},
    {"digit0", u"0", 26, {u"08", u"018-010-13"}},
    {"digits19", u"19", 9, {u"1901"}},
    {"am_lower", u"ам", 19, {u"АМг "}},
    {"DAF_S_dash", u"ДАФ-С-", 3, {u"ДАФ-С-1 ", u"ДАФ-С-2 ", u"ДАФ-С-3 "}},
    {"P5", u"П5", 8, {u"П5-12 ", u"П5-2 ", u"П5-5 ", u"П550А ", u"П5-7 ", u"П575А ", u"П5-7ЛДП ", u"П590А "}},
    {"P_dash_5", u"П-5", 1, {u"П-5-2 "}},
    {"space", u" ", 0, {}},
    {"Stali", u"Стали", 0, {}},
    {"Med", u"Медь", 1, {u"Медь "}},
    {"Br", u"Бр", 59, {}},
    {"Br_dot", u"Бр.", 42, {}},
    {"V", u"В", 166, {}},
    {"v_lower", u"в", 166, {}},
    {"P", u"П", 130, {}},
    {"A", u"А", 104, {}},
    {"F_latin", u"F", 1, {}},
    {"R_latin", u"R", 2, {}},
    {"YO", u"Ё", 0, {}},
    {"Shch", u"Щ", 0, {}},
};

class ListMaterialsByPrefixText : public ::testing::TestWithParam<PrefixCase> {};

}  // namespace

TEST_P(ListMaterialsByPrefixText, ListsTheCountAndTheFirstNames) {
    const PrefixCase& c = GetParam();
    const Names got = Search(c.text);
    EXPECT_EQ(got.size(), c.count) << U8(c.text);
    EXPECT_EQ(Head(got, c.first.size()), c.first) << U8(c.text);
}

INSTANTIATE_TEST_SUITE_P(Examples, ListMaterialsByPrefixText, ::testing::ValuesIn(PrefixCases), testing_rows::ByName());

// ё and Ё upper-case alike and apart from Е, so either, typed or in a name,
// finds the other; the catalogue has ё in one name and Ё in none.
TEST(UpperCase, TakesYoToCapitalYo) {
    EXPECT_EQ(UpperCase(u'ё'), u'Ё');
    EXPECT_EQ(UpperCase(u'Ё'), u'Ё');
    EXPECT_EQ(UpperCase(u'е'), u'Е');
    EXPECT_EQ(UpperCase(u"чЕтЫрЁх"), UpperCase(u"ЧетыРёХ"));
}

TEST(ListMaterialsByPrefix, CompleteNamesListThemselvesFirst) {
    for (const Material& m : MaterialCatalogue) {
        const Names got = Search(m.name);
        if (got.empty()) {
            ADD_FAILURE() << U8(m.name) << " lists nothing";
            continue;  // the other names are still searched
        }
        EXPECT_EQ(got.front(), m.name);
    }
}

// No name is longer than 62 units and a name shorter than the text never
// matches, so nothing is listed for a longer text, even one that begins with
// a whole name: at 63 units, at 255 (the longest text searched) or from 256 on
// (a length one byte does not hold, which is not searched: neither a length
// that wrapped round to 0 or 1 nor a text cut short may let names through).
TEST(ListMaterialsByPrefix, TextsLongerThanTheLongestNameListNothing) {
    const std::u16string_view longest = u"Сополимер формальдегида СФД-11-5, СФД-11-6 (стеклонаполненные)";
    const std::u16string typed = u"сополимер формальдегида сфд-11-5, сфд-11-6 (стеклонаполненные)";
    ASSERT_EQ(typed.size(), 62u);
    EXPECT_EQ(Search(typed), Names{longest});
    auto padded = [](std::u16string text, std::size_t units) {
        text.resize(units, u' ');
        return text;
    };
    const std::u16string texts[] = {
        padded(typed, 63),        padded(typed, 255),        padded(typed, 256),          padded(typed, 257),
        padded(u"3", 255),        padded(u"3", 256),         padded(u"3", 257),           padded(u"3", 512),
        std::u16string(63, u'А'), std::u16string(255, u'А'), std::u16string(10000, u'3'),
    };
    for (const std::u16string& text : texts) EXPECT_TRUE(Search(text).empty()) << text.size();
}

// Every beginning of every name, as it stands and in the other letter case,
// lists what comparing the text with each name, unit by unit, in search order,
// finds: the search compares the names' first units apart from the rest.
TEST(ListMaterialsByPrefix, ListsWhatComparingEachNameFinds) {
    auto compared = [](std::u16string_view text) {
        Names found;
        for (std::uint16_t index : SearchOrder) {
            const std::u16string_view name = MaterialCatalogue[index].name;
            if (name.size() >= text.size() && UpperCase(name.substr(0, text.size())) == UpperCase(text))
                found.push_back(name);
        }
        return found;
    };
    int searched = 0;
    for (const Material& m : MaterialCatalogue) {
        for (std::size_t length = 1; length <= m.name.size(); ++length) {
            if (length > 7 && length < m.name.size()) continue;  // the first units, and the whole name
            const std::u16string_view text = m.name.substr(0, length);
            for (const std::u16string& typed : {std::u16string(text), TurnedCase(text)}) {
                ASSERT_EQ(Search(typed), compared(typed)) << U8(typed);
                ++searched;
            }
        }
    }
    EXPECT_EQ(searched, 16824);  // the beginnings and names above, as they stand and turned
}

TEST(ListMaterialsByPrefix, OnlyAppends) {
    Names names{u"earlier item"};
    ListMaterialsByPrefix(u"МА2 ", names);
    EXPECT_EQ(names, (Names{u"earlier item", u"МА2 "}));
}
