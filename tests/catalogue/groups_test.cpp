#include "catalogue/groups.h"

#include <gtest/gtest.h>

#include <set>

#include "names.h"

using namespace catalogue;
using testing_names::U8;

namespace {

const Group& GroupOf(GroupNumber n) { return GroupTable[static_cast<std::size_t>(n)]; }

}  // namespace

TEST(GroupTable, ListOrderIsAlphabeticalAfterAllGroups) {
    ASSERT_EQ(GroupListOrder[0], AllGroups);
    std::set<GroupNumber> seen;
    for (std::size_t pos = 0; pos < GroupListOrder.size(); ++pos) {
        const Group& g = GroupOf(GroupListOrder[pos]);
        seen.insert(g.number);
        if (pos >= 2) {
            EXPECT_LT(GroupOf(GroupListOrder[pos - 1]).name, g.name) << pos;
        }
    }
    EXPECT_EQ(seen.size(), 44u);
    for (int n = 0; n < GroupCount; ++n) EXPECT_EQ(GroupOf(n).number, n);
}

TEST(GroupTable, TwelveNamesEndInOneBlank) {
    std::set<int> withBlank;
    for (const Group& g : GroupTable)
        if (g.name.back() == u' ') withBlank.insert(g.number);
    EXPECT_EQ(withBlank, (std::set<int>{3, 9, 10, 11, 20, 24, 26, 28, 29, 30, 31, 36}));
}

TEST(Группа1, ListTextToNumberText) {
    const std::pair<std::u16string_view, std::optional<std::u16string>> cases[] = {
        {u"Стали", u"33"},
        {u"Все группы", u"0"},
        {u"Аминопласты", u"42"},
        {u"Стекловолокниты", u"43"},
        {u"Бронзы безоловянные, литейные", u"5"},
        {u"Магнивые сплавы деформируемые", u"18"},
        {u"Магнивые сплавы литейные", u"19"},
        {u"Магниевые сплавы ", u"20"},
        {u"Пластмассы ", u"26"},
        {u"Стали ", std::nullopt},
        {u"стали", std::nullopt},
        {u"Магниевые сплавы", std::nullopt},
        {u"Магниевые сплавы деформируемые", std::nullopt},
        {u"Пластмассы", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(Группа1(text), want) << U8(text);
}

TEST(Группа, NumberTextToName) {
    const std::pair<std::u16string_view, std::optional<std::u16string_view>> cases[] = {
        {u"33", u"Стали"},
        {u"43", u"Стекловолокниты"},
        {u"1", u"Алюминиевые сплавы"},
        {u"20", u"Магниевые сплавы "},
        {u"0", std::nullopt},
        {u"44", std::nullopt},
        {u"-1", std::nullopt},
        {u"2.5", std::nullopt},
        // Texts that are no number give nothing instead of ending the program.
        {u"", std::nullopt},
        {u"Текст2", std::nullopt},
        {u"abc", std::nullopt},
        {u" 5", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(Группа(text), want) << U8(text);
}

TEST(Группа, EveryListItemRoundTrips) {
    std::set<std::u16string> numbers;
    for (GroupNumber n : GroupListOrder) {
        const std::u16string_view item = GroupOf(n).name;
        const auto number = Группа1(item);
        ASSERT_TRUE(number) << U8(item);
        numbers.insert(*number);
        if (n == AllGroups) {
            EXPECT_EQ(Группа(*number), std::nullopt);
        } else {
            EXPECT_EQ(Группа(*number), item);
        }
    }
    EXPECT_EQ(numbers.size(), 44u);
}
