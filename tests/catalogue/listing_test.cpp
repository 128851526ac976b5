/*
 * Checks ListMaterialsOfGroup, which appends to a list, in catalogue order, the names of the
 * materials whose group matches a number text. "0" lists the whole catalogue, 1 to 43 list one
 * group each, and other texts append nothing. The expected names per group come from NamesOfGroup.
 * выбор1 and Выбор2 cover two stretches of the catalogue: for "0" the first gives positions 1 to
 * 633 and the second gives positions 634 to 1251.
 */
#include "catalogue/listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogue/materials.h"
#include "catalogue/number_text.h"
#include "group_listings.h"
#include "names.h"
#include "tests/row_name.h"

using namespace catalogue;
using testing_names::Names;

namespace {

// Starts from an empty list, so the result holds only what this one call appended.
Names List(std::u16string_view filter) { return testing_names::Listed(ListMaterialsOfGroup, filter); }

}  // namespace

TEST(ListMaterialsOfGroup, AllGroupsListsTheCatalogueInListingOrder) {
    const Names all = List(u"0");
    // ASSERT stops the test here, so the loop below never indexes past the end of all.
    ASSERT_EQ(all.size(), 1251u);
    for (std::size_t i = 0; i < MaterialCatalogue.size(); ++i) EXPECT_EQ(all[i], MaterialCatalogue[i].name) << i;
}

class ListingOfGroup : public ::testing::TestWithParam<int> {};

TEST_P(ListingOfGroup, GivesItsOwnNamesInOrder) {
    const int group = GetParam();
    EXPECT_EQ(List(NumberToText(group)), testing_names::NamesOfGroup[static_cast<std::size_t>(group)]);
}

// Range is half-open, so the rows are groups 1 to 43, named "group1" and so on; 0 and 44 are
// covered by other tests.
INSTANTIATE_TEST_SUITE_P(Rows, ListingOfGroup, ::testing::Range(1, 44),
                         [](const ::testing::TestParamInfo<int>& row) { return "group" + std::to_string(row.param); });

TEST(ListMaterialsOfGroup, EdgeFilters) {
    const Names g13 = List(u"13");
    EXPECT_EQ(g13, (Names{u"Палладий-иридий сплав ПДИ-18 ", u"Платино-иридиевый "}));
    EXPECT_EQ(List(u"33").size(), 271u);
    EXPECT_EQ(List(u"43").at(2), u"АГ-4ЛС");
    const Names g21 = List(u"21");
    // The blank twins land in different groups: "АГ-4ЛС " is in group 21, while "АГ-4ЛС" is in 43.
    EXPECT_NE(std::find(g21.begin(), g21.end(), u"АГ-4ЛС "), g21.end());
    EXPECT_EQ(std::find(g21.begin(), g21.end(), u"АГ-4ЛС"), g21.end());
}

// Numbers of no group, and texts that are no number, append nothing.
struct FilterRow {
    const char* name;
    std::u16string_view filter;
};

class ListingOfNoGroup : public ::testing::TestWithParam<FilterRow> {};

TEST_P(ListingOfNoGroup, AppendsNothing) { EXPECT_TRUE(List(GetParam().filter).empty()); }

INSTANTIATE_TEST_SUITE_P(Rows, ListingOfNoGroup,
                         ::testing::Values(FilterRow{"n44", u"44"}, FilterRow{"minus_one", u"-1"},
                                           FilterRow{"one_and_a_half", u"1.5"}, FilterRow{"empty", u""},
                                           FilterRow{"word_with_digit", u"Текст5"}, FilterRow{"latin_word", u"abc"}),
                         testing_rows::ByName());

TEST(ListMaterialsOfGroup, TheTwoStretchesSplitAfterPosition633) {
    Names first, second;
    // Both names of group 13 stand after position 633, so the first stretch appends nothing for
    // them.
    выбор1(u"13", first);
    Выбор2(u"13", second);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 2u);

    Names a, b;
    выбор1(u"0", a);
    Выбор2(u"0", b);
    ASSERT_EQ(a.size(), 633u);
    ASSERT_EQ(b.size(), 618u);
    // a.back() is catalogue position 633 and b.front() is position 634, the same boundary named in
    // the materials test.
    EXPECT_EQ(a.back(), u"ДВПМ-1П, ДВПМ-3П ");
    EXPECT_EQ(b.front(), u"Двуокись углерода при 0° С");
}

TEST(ListMaterialsOfGroup, OnlyAppends) {
    Names names{u"earlier item"};
    ListMaterialsOfGroup(u"13", names);
    // A second call appends the same two names again: nothing is cleared or deduplicated, and the
    // earlier item stays first.
    ListMaterialsOfGroup(u"13", names);
    EXPECT_EQ(names, (Names{u"earlier item", u"Палладий-иридий сплав ПДИ-18 ", u"Платино-иридиевый ",
                            u"Палладий-иридий сплав ПДИ-18 ", u"Платино-иридиевый "}));
}
