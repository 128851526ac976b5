/*
 * Holds the material groups by number, the order in which their numbers are listed, and the
 * conversions between a group's name and its number as text. Группа1 turns a name into number text
 * through NumberToText, and Группа reads number text through TextToNumber back to a name.
 */
#include "catalogue/groups.h"

#include <cstddef>

#include "catalogue/number_text.h"

namespace catalogue {

// Each row's number equals its index, which Группа relies on when it indexes by number; several
// names end in a space, and the exact comparison in Группа1 needs that space.
constinit const std::array<Group, GroupCount> GroupTable = {{
    {0, u"Все группы"},
    {1, u"Алюминиевые сплавы"},
    {2, u"Баббиты оловянные и свинцовые"},
    {3, u"Боропластики, углепластики "},
    {4, u"Бронзы"},
    {5, u"Бронзы безоловянные, литейные"},
    {6, u"Бронзы безоловянные, обрабатываемые давлением"},
    {7, u"Бронзы оловянные деформируемые"},
    {8, u"Бронзы оловянные литейные"},
    {9, u"Газы при атмосферном давлении "},
    {10, u"Герметизирующие материалы "},
    {11, u"Дерево (15% влажности) "},
    {12, u"Жидкости при 20° С"},
    {13, u"Иридиевые сплавы"},
    {14, u"Латуни литейные"},
    {15, u"Латуни, обрабатываемые давлением"},
    {16, u"Латунные прутки прессованные и тянутые"},
    {17, u"Латуни"},
    {18, u"Магнивые сплавы деформируемые"},
    {19, u"Магнивые сплавы литейные"},
    {20, u"Магниевые сплавы "},
    {21, u"Термореактивные массы"},
    {22, u"Фенольные массы"},
    {23, u"Медно-никелевые сплавы, обрабатываемые давлением"},
    {24, u"Медь и сплавы "},
    {25, u"Никелевые сплавы"},
    {26, u"Пластмассы "},
    {27, u"Пластмассы конструкционные"},
    {28, u"Прессматериалы "},
    {29, u"Припои "},
    {30, u"Разное "},
    {31, u"Резины "},
    {32, u"Пластики слоистые"},
    {33, u"Стали"},
    {34, u"Твердый сплав"},
    {35, u"Теплоизолирующие и прокладочные материалы"},
    {36, u"Титановые сплавы "},
    {37, u"Химические элементы"},
    {38, u"Цинковые сплавы антифрикционные"},
    {39, u"Чугуны"},
    {40, u"Фенопласты литьевые"},
    {41, u"Термопласты литьевые"},
    {42, u"Аминопласты"},
    {43, u"Стекловолокниты"},
}};

// Every number from 0 to 43 appears exactly once, so this is a reordering of the whole table.
const std::array<GroupNumber, GroupCount> GroupListOrder = {
    0,  1,  42, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 17, 14, 15, 16, 18, 19, 20,
    23, 24, 25, 32, 26, 27, 28, 29, 30, 31, 33, 43, 34, 35, 41, 21, 36, 22, 40, 37, 38, 39,
};

std::optional<std::u16string> Группа1(std::u16string_view text) {
    std::optional<std::u16string> result;
    // Every row is compared; the names are distinct, so at most one matches.
    for (const Group& g : GroupTable) {
        // The match is exact, with no trimming; text matching no name, the empty text included,
        // gives nullopt.
        if (text == g.name) result = NumberToText(g.number);
    }
    return result;
}

std::optional<std::u16string_view> Группа(std::u16string_view numberText) {
    const std::optional<double> n = TextToNumber(numberText);
    // Text that TextToNumber cannot read gives nullopt.
    if (!n) return std::nullopt;
    std::optional<std::u16string_view> result;
    // Starting at 1 means "0", the all-groups row, gives nullopt, and a number matching no whole
    // g, such as 2.5, gives nullopt; text read as 4 gives "Бронзы".
    for (GroupNumber g = 1; g < GroupCount; ++g) {
        if (*n == static_cast<double>(g)) result = GroupTable[static_cast<std::size_t>(g)].name;
    }
    return result;
}

}  // namespace catalogue
