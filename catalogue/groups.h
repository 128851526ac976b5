#pragma once
// The 44 groups of the group list and the two conversions between a group's
// list text and its number text.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace catalogue {

using GroupNumber = int;  // 0 to 43
inline constexpr GroupNumber AllGroups = 0;
inline constexpr int GroupCount = 44;

struct Group {
    GroupNumber number;
    std::u16string_view name;  // exactly as shown, trailing blank included
};

// Indexed by group number.
extern const std::array<Group, GroupCount> GroupTable;

// Group numbers in the order in which the group list shows them.
extern const std::array<GroupNumber, GroupCount> GroupListOrder;

// Group list text -> decimal text of its number, or nothing.
std::optional<std::u16string> Группа1(std::u16string_view text);

// Number text -> name of group 1..43, or nothing. A text that is no number
// gives nothing as well.
std::optional<std::u16string_view> Группа(std::u16string_view numberText);

}  // namespace catalogue
