#include "catalogue/listing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/materials.h"
#include "catalogue/number_text.h"
#include "names.h"

using namespace catalogue;
using testing_names::Names;
using testing_names::U8;

namespace {

Names List(std::u16string_view filter) {
    Names names;
    ListMaterialsOfGroup(filter, names);
    return names;
}

}  // namespace

TEST(ListMaterialsOfGroup, AllGroupsListsTheCatalogueInListingOrder) {
    const Names all = List(u"0");
    ASSERT_EQ(all.size(), 1251u);
    for (std::size_t i = 0; i < MaterialCatalogue.size(); ++i) EXPECT_EQ(all[i], MaterialCatalogue[i].name) << i;
}

TEST(ListMaterialsOfGroup, OneGroupGivesItsOwnNamesInOrder) {
    for (int g = 1; g <= 43; ++g) {
        Names want;
        for (const Material& m : MaterialCatalogue)
            if (m.group == g) want.emplace_back(m.name);
        EXPECT_EQ(List(NumberToText(g)), want) << g;
    }
}

TEST(ListMaterialsOfGroup, EdgeFilters) {
    const Names g13 = List(u"13");
    EXPECT_EQ(g13, (Names{u"Палладий-иридий сплав ПДИ-18 ", u"Платино-иридиевый "}));
    EXPECT_EQ(List(u"33").size(), 271u);
    EXPECT_EQ(List(u"43").at(2), u"АГ-4ЛС");
    const Names g21 = List(u"21");
    EXPECT_NE(std::find(g21.begin(), g21.end(), u"АГ-4ЛС "), g21.end());
    EXPECT_EQ(std::find(g21.begin(), g21.end(), u"АГ-4ЛС"), g21.end());
    // Numbers of no group, and texts that are no number, append nothing.
    for (std::u16string_view filter : {u"44", u"-1", u"1.5", u"", u"Текст5", u"abc"})
        EXPECT_TRUE(List(filter).empty()) << U8(filter);
}

TEST(ListMaterialsOfGroup, TheTwoStretchesSplitAfterPosition633) {
    Names first, second;
    выбор1(u"13", first);
    Выбор2(u"13", second);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 2u);

    Names a, b;
    выбор1(u"0", a);
    Выбор2(u"0", b);
    ASSERT_EQ(a.size(), 633u);
    ASSERT_EQ(b.size(), 618u);
    EXPECT_EQ(a.back(), u"ДВПМ-1П, ДВПМ-3П ");
    EXPECT_EQ(b.front(), u"Двуокись углерода при 0° С");
}

TEST(ListMaterialsOfGroup, OnlyAppends) {
    Names names{u"earlier item"};
    ListMaterialsOfGroup(u"13", names);
    ListMaterialsOfGroup(u"13", names);
    EXPECT_EQ(names, (Names{u"earlier item", u"Палладий-иридий сплав ПДИ-18 ", u"Платино-иридиевый ",
                            u"Палладий-иридий сплав ПДИ-18 ", u"Платино-иридиевый "}));
}
