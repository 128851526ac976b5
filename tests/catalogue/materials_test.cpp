/*
 * Checks MaterialCatalogue itself: material counts per group, listing order by ListingKey, names
 * at fixed positions, neighbours that raw code-unit order would misplace, naming rules, look-alike
 * letters kept as stored, and blank twins. AtPosition and PositionOf work with 1-based positions.
 * PositionOf gives 0 for a name that is absent, and the tests read 0 as "not found".
 */
#include "catalogue/materials.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "group_counts.h"
#include "names.h"
#include "tests/row_name.h"

using namespace catalogue;
using testing_names::PositionRow;
using testing_names::U8;

namespace {

// The entry at a 1-based listing position.
const Material& AtPosition(int position) { return MaterialCatalogue[static_cast<std::size_t>(position - 1)]; }

// Linear scan that returns the first match. Names are unique (see NameRules), so the first match
// is the only one.
int PositionOf(std::u16string_view name) {
    for (std::size_t i = 0; i < MaterialCatalogue.size(); ++i)
        if (MaterialCatalogue[i].name == name) return static_cast<int>(i + 1);
    // 0 is never a 1-based position, so it means the name is absent.
    return 0;
}

// Names at positions of the listing order.
const PositionRow NamedPositions[] = {
    {"at1", 1, u"018-010-13"},
    {"at2", 2, u"02-010-02"},
    {"at3", 3, u"020-210-75"},
    {"at11", 11, u"08"},
    {"at27", 27, u"10"},
    {"at35", 35, u"1105"},
    {"at143", 143, u"3"},
    {"at144", 144, u"30"},
    {"at238", 238, u"70"},
    {"at249", 249, u"Fiberfax (США) керамическое волокно "},
    {"at251", 251, u"RR53B "},
    {"at252", 252, u"А12, А20, А30 "},
    {"at633", 633, u"ДВПМ-1П, ДВПМ-3П "},
    {"at634", 634, u"Двуокись углерода при 0° С"},
    {"at818", 818, u"МА2"},
    {"at819", 819, u"МА2 "},
    {"at903", 903, u"П5-2 "},
    {"at904", 904, u"П-5-2 "},
    {"at1030", 1030, u"Растворитель (четырёххлористый углерод) "},
    {"at1251", 1251, u"Ясень "},
};

}  // namespace

TEST(MaterialCatalogue, GroupCounts) {
    std::map<int, int> want;
    // Only groups 1 to 43 are expected, so any material with a group outside that range shows up
    // in got but not in want, and the test fails.
    for (int g = 1; g <= 43; ++g) want[g] = testing_names::MaterialsPerGroup[static_cast<std::size_t>(g)];
    std::map<int, int> got;
    for (const Material& m : MaterialCatalogue) ++got[m.group];
    EXPECT_EQ(got, want);
}

TEST(MaterialCatalogue, StandsInListingOrder) {
    // Every neighbouring pair rises by its listing key; the one tie is
    // "П5-2 " before "П-5-2 ".
    int ties = 0;
    for (std::size_t i = 1; i < MaterialCatalogue.size(); ++i) {
        const std::u16string_view a = MaterialCatalogue[i - 1].name, b = MaterialCatalogue[i].name;
        const std::u16string ka = ListingKey(a), kb = ListingKey(b);
        // ListingKey gives the distinct names "П5-2 " and "П-5-2 " the same key, so only the
        // catalogue fixes their order (positions 903 and 904).
        if (ka == kb) {
            ++ties;
            EXPECT_EQ(a, u"П5-2 ");
            EXPECT_EQ(b, u"П-5-2 ");
        } else {
            // Strictly rising keys also fail on any other pair of names that share a key.
            EXPECT_LT(ka, kb) << i << " " << U8(a) << " " << U8(b);
        }
    }
    EXPECT_EQ(ties, 1);
}

class MaterialCatalogueAt : public ::testing::TestWithParam<PositionRow> {};

TEST_P(MaterialCatalogueAt, NamedPosition) {
    const PositionRow& row = GetParam();
    EXPECT_EQ(AtPosition(row.position).name, row.material);
}

INSTANTIATE_TEST_SUITE_P(Rows, MaterialCatalogueAt, ::testing::ValuesIn(NamedPositions), testing_rows::ByName());

// Each row: two names that stand next to each other, though comparing their
// plain codes would put them the other way round or apart.
struct NeighbourRow {
    const char* name;
    std::u16string_view first;
    std::u16string_view second;
};

class NeighboursThatPlainCodeOrderWouldSwap : public ::testing::TestWithParam<NeighbourRow> {};

TEST_P(NeighboursThatPlainCodeOrderWouldSwap, StandNextToEachOther) {
    const NeighbourRow& c = GetParam();
    const int first = PositionOf(c.first);
    ASSERT_NE(first, 0) << U8(c.first);
    // Raw char16_t order would separate these pairs: for example, lower-case п (U+043F) sorts
    // after upper-case Х (U+0425) by code, yet "08пс" stands directly before "08Х13".
    EXPECT_EQ(PositionOf(c.second), first + 1) << U8(c.first) << " " << U8(c.second);
}

INSTANTIATE_TEST_SUITE_P(Rows, NeighboursThatPlainCodeOrderWouldSwap,
                         ::testing::Values(NeighbourRow{"n08ps_before_08Kh13", u"08пс", u"08Х13"},
                                           NeighbourRow{"azot_before_AK", u"Азот при 100° С", u"АК "},
                                           NeighbourRow{"AMg3_before_AMG4", u"АМг3 (1530)", u"АМГ4 "},
                                           NeighbourRow{"AK41_before_AK4_1", u"АК41 (1141)", u"АК4-1 АК4-1ч. "},
                                           NeighbourRow{"V124_before_V_14", u"В124 ", u"В-14, В-14-1 "},
                                           NeighbourRow{"digit_name_2Kh18N8V2_before_3", u"2Х18Н8В2 (ЭИ946) ", u"3"},
                                           NeighbourRow{"AL1_before_AL10V", u"АЛ1", u"АЛ10В "},
                                           NeighbourRow{"n20KhN3A_before_its_blank_twin", u"20ХН3А", u"20ХН3А "}),
                         testing_rows::ByName());

TEST(MaterialCatalogue, NameRules) {
    std::set<std::u16string_view> names;
    int trailingBlank = 0, latin = 0, digitsOnly = 0;
    std::size_t longest = 0;
    for (const Material& m : MaterialCatalogue) {
        // insert().second is false for a name already seen, so duplicate names fail here.
        EXPECT_TRUE(names.insert(m.name).second) << U8(m.name);
        EXPECT_GE(m.group, 1);
        EXPECT_LE(m.group, 43);
        // The empty case is handled first because front() and back() need at least one character.
        if (m.name.empty()) {
            ADD_FAILURE() << "an empty name in group " << m.group;
            continue;  // the other names are still checked
        }
        EXPECT_NE(m.name.front(), u' ');
        // At most one trailing blank, so a blank twin differs from its name by exactly one blank.
        EXPECT_FALSE(m.name.ends_with(u"  ")) << U8(m.name);
        if (m.name.back() == u' ') ++trailingBlank;
        bool hasLatin = false;
        // Counts only ASCII Latin letters, so a Cyrillic look-alike such as А or С does not make a
        // name Latin.
        for (char16_t c : m.name) hasLatin |= (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        latin += hasLatin;
        // The bool adds as 0 or 1.
        digitsOnly += IsDigitsOnly(m.name);
        longest = std::max(longest, m.name.size());
    }
    // 721 of the 1251 names end in a blank.
    EXPECT_EQ(trailingBlank, 721);
    EXPECT_EQ(latin, 15);
    EXPECT_EQ(digitsOnly, 29);
    // 62 units is the longest name, the same length as the longest name in the search test.
    EXPECT_EQ(longest, 62u);
}

TEST(MaterialCatalogue, LookAlikeLettersAreStoredAsGiven) {
    // Latin C in "АМцC", Latin a in "aльфа", Cyrillic М then Latin g.
    EXPECT_NE(PositionOf(u"АМц\u0043 (1401)"), 0);
    EXPECT_EQ(PositionOf(u"АМц\u0421 (1401)"), 0);
    EXPECT_NE(PositionOf(u"Железо - \u0061льфа "), 0);
    EXPECT_NE(PositionOf(u"\u041Cg-Zn-Ce-Zr "), 0);
    EXPECT_NE(PositionOf(u"Йод  (I2)"), 0);
    EXPECT_EQ(PositionOf(u"Йод (I2)"), 0);
    EXPECT_NE(PositionOf(u"ПЖ45-81 (Инстр № 921-68) "), 0);
    EXPECT_NE(PositionOf(u"СО при 0° С"), 0);  // Cyrillic С and О
}

// Each row: a name, its group, and the group of its twin that has a blank
// more at the end.
struct TwinRow {
    const char* name;
    std::u16string_view material;
    int group;
    int twinGroup;
};

class BlankTwins : public ::testing::TestWithParam<TwinRow> {};

TEST_P(BlankTwins, AreTwoEntries) {
    const TwinRow& c = GetParam();
    // The ASSERT matters: with p at 0, AtPosition(p) would read index -1.
    const int p = PositionOf(c.material);
    ASSERT_NE(p, 0) << U8(c.material);
    EXPECT_EQ(AtPosition(p).group, c.group);
    // The twin stands directly after its name and is that name plus one blank, for example "МА2"
    // at 818 and "МА2 " at 819. Its group can differ, as here with 18 and 20.
    EXPECT_EQ(AtPosition(p + 1).name, std::u16string(c.material) + u" ");
    EXPECT_EQ(AtPosition(p + 1).group, c.twinGroup);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BlankTwins,
    ::testing::Values(TwinRow{"steel_20khn3a", u"20ХН3А", 33, 33}, TwinRow{"steel_25khgsa", u"25ХГСА", 33, 33},
                      TwinRow{"ag4ls", u"АГ-4ЛС", 43, 21}, TwinRow{"vpm3", u"ВПМ-3, ВПМ-3П", 28, 3},
                      TwinRow{"kf10", u"КФ-10", 28, 3}, TwinRow{"kf3g", u"КФ-3Г", 22, 3},
                      TwinRow{"kf9", u"КФ-9", 28, 3}, TwinRow{"ma2", u"МА2", 18, 20},
                      TwinRow{"paronite_pmb", u"Паронит ПМБ", 35, 35}, TwinRow{"pk9", u"ПК-9", 28, 3},
                      TwinRow{"polystyrene", u"Полистирол блочный", 41, 26}),
    testing_rows::ByName());
