#include "catalogue/materials.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "group_counts.h"
#include "names.h"

using namespace catalogue;
using testing_names::U8;

namespace {

// The entry at a 1-based listing position.
const Material& AtPosition(int position) { return MaterialCatalogue[static_cast<std::size_t>(position - 1)]; }

int PositionOf(std::u16string_view name) {
    for (std::size_t i = 0; i < MaterialCatalogue.size(); ++i)
        if (MaterialCatalogue[i].name == name) return static_cast<int>(i + 1);
    return 0;
}

}  // namespace

TEST(MaterialCatalogue, GroupCounts) {
    std::map<int, int> want;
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
        if (ka == kb) {
            ++ties;
            EXPECT_EQ(a, u"П5-2 ");
            EXPECT_EQ(b, u"П-5-2 ");
        } else {
            EXPECT_LT(ka, kb) << i << " " << U8(a) << " " << U8(b);
        }
    }
    EXPECT_EQ(ties, 1);
}

TEST(MaterialCatalogue, NamedPositions) {
    const std::pair<int, std::u16string_view> cases[] = {
        {1, u"018-010-13"},
        {2, u"02-010-02"},
        {3, u"020-210-75"},
        {11, u"08"},
        {27, u"10"},
        {35, u"1105"},
        {143, u"3"},
        {144, u"30"},
        {238, u"70"},
        {249, u"Fiberfax (США) керамическое волокно "},
        {251, u"RR53B "},
        {252, u"А12, А20, А30 "},
        {633, u"ДВПМ-1П, ДВПМ-3П "},
        {634, u"Двуокись углерода при 0° С"},
        {818, u"МА2"},
        {819, u"МА2 "},
        {903, u"П5-2 "},
        {904, u"П-5-2 "},
        {1030, u"Растворитель (четырёххлористый углерод) "},
        {1251, u"Ясень "},
    };
    for (const auto& [pos, name] : cases) EXPECT_EQ(AtPosition(pos).name, name) << pos;
}

TEST(MaterialCatalogue, NeighboursThatPlainCodeOrderWouldSwap) {
    const std::pair<std::u16string_view, std::u16string_view> pairs[] = {
        {u"08пс", u"08Х13"},          {u"Азот при 100° С", u"АК "},
        {u"АМг3 (1530)", u"АМГ4 "},   {u"АК41 (1141)", u"АК4-1 АК4-1ч. "},
        {u"В124 ", u"В-14, В-14-1 "}, {u"2Х18Н8В2 (ЭИ946) ", u"3"},
        {u"АЛ1", u"АЛ10В "},          {u"20ХН3А", u"20ХН3А "},
    };
    for (const auto& [a, b] : pairs) {
        const int pa = PositionOf(a);
        ASSERT_NE(pa, 0) << U8(a);
        EXPECT_EQ(PositionOf(b), pa + 1) << U8(a) << " " << U8(b);
    }
}

TEST(MaterialCatalogue, NameRules) {
    std::set<std::u16string_view> names;
    int trailingBlank = 0, latin = 0, digitsOnly = 0;
    std::size_t longest = 0;
    for (const Material& m : MaterialCatalogue) {
        EXPECT_TRUE(names.insert(m.name).second) << U8(m.name);
        EXPECT_GE(m.group, 1);
        EXPECT_LE(m.group, 43);
        ASSERT_FALSE(m.name.empty());
        EXPECT_NE(m.name.front(), u' ');
        EXPECT_FALSE(m.name.ends_with(u"  ")) << U8(m.name);
        if (m.name.back() == u' ') ++trailingBlank;
        bool hasLatin = false;
        for (char16_t c : m.name) hasLatin |= (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        latin += hasLatin;
        digitsOnly += IsDigitsOnly(m.name);
        longest = std::max(longest, m.name.size());
    }
    EXPECT_EQ(trailingBlank, 721);
    EXPECT_EQ(latin, 15);
    EXPECT_EQ(digitsOnly, 29);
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

TEST(MaterialCatalogue, BlankTwinsAreTwoEntries) {
    const std::tuple<std::u16string_view, int, int> twins[] = {
        {u"20ХН3А", 33, 33},
        {u"25ХГСА", 33, 33},
        {u"АГ-4ЛС", 43, 21},
        {u"ВПМ-3, ВПМ-3П", 28, 3},
        {u"КФ-10", 28, 3},
        {u"КФ-3Г", 22, 3},
        {u"КФ-9", 28, 3},
        {u"МА2", 18, 20},
        {u"Паронит ПМБ", 35, 35},
        {u"ПК-9", 28, 3},
        {u"Полистирол блочный", 41, 26},
    };
    for (const auto& [name, group, twinGroup] : twins) {
        const int p = PositionOf(name);
        ASSERT_NE(p, 0) << U8(name);
        EXPECT_EQ(AtPosition(p).group, group) << U8(name);
        EXPECT_EQ(AtPosition(p + 1).name, std::u16string(name) + u" ");
        EXPECT_EQ(AtPosition(p + 1).group, twinGroup) << U8(name);
    }
}
