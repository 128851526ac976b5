/*
 * Checks the group table and the two conversions between group list texts and group number texts.
 * GroupTable is indexed by group number, and GroupListOrder puts AllGroups first, then every other
 * group alphabetically by name. Группа1 maps an exact list text, trailing blank included, to its
 * number text. Группа maps a number text back to its name and gives nothing for 0, for numbers of
 * no group and for texts that are no number. The round-trip test ties the two together over every
 * list item.
 */
#include "catalogue/groups.h"

#include <gtest/gtest.h>

#include <set>

#include "names.h"
#include "tests/row_name.h"

using namespace catalogue;
using testing_names::TextRow;
using testing_names::U8;

namespace {

// Indexes GroupTable by the group number itself, so it finds the right group only while entry n
// carries number n, which the loop at the end of the first test checks for each n below
// GroupCount.
const Group& GroupOf(GroupNumber n) { return GroupTable[static_cast<std::size_t>(n)]; }

}  // namespace

TEST(GroupTable, ListOrderIsAlphabeticalAfterAllGroups) {
    ASSERT_EQ(GroupListOrder[0], AllGroups);
    std::set<GroupNumber> seen;
    for (std::size_t pos = 0; pos < GroupListOrder.size(); ++pos) {
        const Group& g = GroupOf(GroupListOrder[pos]);
        seen.insert(g.number);
        // Comparing starts with the pair at positions 1 and 2: position 0 holds AllGroups, which
        // stands first whatever its name, so its name is never compared.
        if (pos >= 2) {
            // A strict less-than also fails if two groups share a name.
            EXPECT_LT(GroupOf(GroupListOrder[pos - 1]).name, g.name) << pos;
        }
    }
    // 44 distinct numbers in the list order means no group is listed twice and none is left out.
    EXPECT_EQ(seen.size(), 44u);
    for (int n = 0; n < GroupCount; ++n) EXPECT_EQ(GroupOf(n).number, n);
}

TEST(GroupTable, TwelveNamesEndInOneBlank) {
    std::set<int> withBlank;
    // g.name.back() assumes every group name is non-empty.
    for (const Group& g : GroupTable)
        if (g.name.back() == u' ') withBlank.insert(g.number);
    // These trailing blanks belong to the names, so a lookup without the blank fails, as the
    // Группа1 rows for groups 20 and 26 show.
    EXPECT_EQ(withBlank, (std::set<int>{3, 9, 10, 11, 20, 24, 26, 28, 29, 30, 31, 36}));
}

// Each row: a text of the group list and the group number text it stands for.
class Группа1Gives : public ::testing::TestWithParam<TextRow> {};

// Matching is exact: "Магниевые сплавы " gives "20", the same text without its blank gives
// nothing, and "Магнивые" is a different group from "Магниевые".
TEST_P(Группа1Gives, ListTextToNumberText) { EXPECT_EQ(Группа1(GetParam().text), GetParam().want); }

INSTANTIATE_TEST_SUITE_P(
    Rows, Группа1Gives,
    ::testing::Values(
        TextRow{"steels", u"Стали", u"33"}, TextRow{"all_groups", u"Все группы", u"0"},
        TextRow{"aminoplasts", u"Аминопласты", u"42"}, TextRow{"glass_fibre_plastics", u"Стекловолокниты", u"43"},
        TextRow{"tin_free_cast_bronzes", u"Бронзы безоловянные, литейные", u"5"},
        TextRow{"magnivye_wrought", u"Магнивые сплавы деформируемые", u"18"},
        TextRow{"magnivye_cast", u"Магнивые сплавы литейные", u"19"},
        TextRow{"magnesium_alloys_with_blank", u"Магниевые сплавы ", u"20"},
        TextRow{"plastics_with_blank", u"Пластмассы ", u"26"}, TextRow{"steels_with_blank", u"Стали ", std::nullopt},
        TextRow{"steels_lower_case", u"стали", std::nullopt},
        TextRow{"magnesium_alloys_without_blank", u"Магниевые сплавы", std::nullopt},
        TextRow{"magnievye_wrought", u"Магниевые сплавы деформируемые", std::nullopt},
        TextRow{"plastics_without_blank", u"Пластмассы", std::nullopt}, TextRow{"empty", u"", std::nullopt}),
    testing_rows::ByName());

// Each row: a group number text and the group name it stands for.
class ГруппаGives : public ::testing::TestWithParam<TextRow> {};

// The name comes back with its trailing blank ("20" gives "Магниевые сплавы "), and "0" gives
// nothing because all groups is no single group's name.
TEST_P(ГруппаGives, NumberTextToName) { EXPECT_EQ(Группа(GetParam().text), GetParam().want); }

INSTANTIATE_TEST_SUITE_P(
    Rows, ГруппаGives,
    ::testing::Values(TextRow{"n33", u"33", u"Стали"}, TextRow{"n43", u"43", u"Стекловолокниты"},
                      TextRow{"n1", u"1", u"Алюминиевые сплавы"},
                      TextRow{"n20_keeps_its_blank", u"20", u"Магниевые сплавы "},
                      TextRow{"n0_all_groups", u"0", std::nullopt}, TextRow{"n44", u"44", std::nullopt},
                      TextRow{"minus_one", u"-1", std::nullopt}, TextRow{"two_and_a_half", u"2.5", std::nullopt},
                      // Texts that are no number give nothing instead of ending the program.
                      TextRow{"empty", u"", std::nullopt}, TextRow{"word_with_digit", u"Текст2", std::nullopt},
                      TextRow{"latin_word", u"abc", std::nullopt}, TextRow{"leading_blank", u" 5", std::nullopt}),
    testing_rows::ByName());

TEST(Группа, EveryListItemRoundTrips) {
    std::set<std::u16string> numbers;
    for (GroupNumber n : GroupListOrder) {
        const std::u16string_view item = GroupOf(n).name;
        // Every item must give a number, AllGroups included ("Все группы" gives "0").
        const auto number = Группа1(item);
        if (!number) {
            ADD_FAILURE() << U8(item) << " gives no number";
            continue;  // the other items are still checked
        }
        numbers.insert(*number);
        // AllGroups is the one item that does not round-trip: Группа refuses "0".
        if (n == AllGroups) {
            EXPECT_EQ(Группа(*number), std::nullopt);
        } else {
            EXPECT_EQ(Группа(*number), item);
        }
    }
    // 44 distinct number texts means no two list items share a number.
    EXPECT_EQ(numbers.size(), 44u);
}
