#include "catalogue/listing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/materials.h"
#include "catalogue/number_text.h"
#include "names.h"

using namespace catalogue;
using testing_names::Collector;
using testing_names::Names;
using testing_names::U8;

namespace {

Names List(std::u16string_view filter) {
    Collector c;
    ListMaterialsOfGroup(filter, c.sink());
    return c.names;
}

}  // namespace

TEST(ListMaterialsOfGroup, AllGroupsListsTheCatalogueInListingOrder) {
    const Names all = List(u"0");
    ASSERT_EQ(all.size(), 1251u);
    for (int i = 0; i < MaterialCount; ++i) EXPECT_EQ(all[i], MaterialCatalogue[i].name) << i;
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
    Collector first, second;
    выбор1(u"13", first.sink());
    Выбор2(u"13", second.sink());
    EXPECT_TRUE(first.names.empty());
    EXPECT_EQ(second.names.size(), 2u);

    Collector a, b;
    выбор1(u"0", a.sink());
    Выбор2(u"0", b.sink());
    ASSERT_EQ(a.names.size(), 633u);
    ASSERT_EQ(b.names.size(), 618u);
    EXPECT_EQ(a.names.back(), u"ДВПМ-1П, ДВПМ-3П ");
    EXPECT_EQ(b.names.front(), u"Двуокись углерода при 0° С");
}

TEST(ListMaterialsOfGroup, OnlyAppends) {
    Collector c;
    c.names.push_back(u"earlier item");
    ListMaterialsOfGroup(u"13", c.sink());
    ListMaterialsOfGroup(u"13", c.sink());
    EXPECT_EQ(c.names, (Names{u"earlier item", u"Палладий-иридий сплав ПДИ-18 ", u"Платино-иридиевый ",
                              u"Палладий-иридий сплав ПДИ-18 ", u"Платино-иридиевый "}));
}
