#include "catalogue/search.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "catalogue/letter_case.h"

namespace catalogue {
namespace {

std::array<std::uint16_t, MaterialCount> MakeSearchOrder() {
    std::array<std::uint16_t, MaterialCount> order{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < MaterialCatalogue.size(); ++i)
        if (IsDigitsOnly(MaterialCatalogue[i].name)) order[n++] = static_cast<std::uint16_t>(i);
    const auto digitNames = static_cast<std::ptrdiff_t>(n);
    std::sort(order.begin(), order.begin() + digitNames, [](std::uint16_t a, std::uint16_t b) {
        return DigitsValue(MaterialCatalogue[a].name) < DigitsValue(MaterialCatalogue[b].name);
    });
    for (std::size_t i = 0; i < MaterialCatalogue.size(); ++i)
        if (!IsDigitsOnly(MaterialCatalogue[i].name)) order[n++] = static_cast<std::uint16_t>(i);
    return order;
}

// 0-based bounds of the four spans.
constexpr int SpanEnd1 = 317, SpanEnd2 = 630, SpanEnd3 = 910;

}  // namespace

const std::array<std::uint16_t, MaterialCount> SearchOrder = MakeSearchOrder();

namespace {

// The names in search order, side by side.
const std::array<std::u16string_view, MaterialCount> NamesInSearchOrder = [] {
    std::array<std::u16string_view, MaterialCount> names{};
    for (std::size_t p = 0; p < names.size(); ++p) names[p] = MaterialCatalogue[SearchOrder[p]].name;
    return names;
}();

// Every name with its position in search order and its first units,
// upper-cased, ordered by the first unit and then by position: the names that
// begin with a text's first unit stand together, in search order, and a
// search reads only them, side by side, without reaching into the catalogue
// for the letters it compares first.
constexpr std::size_t StartUnits = 4;
struct NameStart {
    std::u16string_view name;
    std::uint16_t position = 0;
    std::array<char16_t, StartUnits> upper{};  // 0 beyond the name's end
    friend bool operator<(const NameStart& a, const NameStart& b) {
        return a.upper[0] != b.upper[0] ? a.upper[0] < b.upper[0] : a.position < b.position;
    }
};

const std::array<NameStart, MaterialCount> ByFirstUnit = [] {
    std::array<NameStart, MaterialCount> starts{};
    for (std::size_t p = 0; p < starts.size(); ++p) {
        NameStart& start = starts[p];
        start.name = NamesInSearchOrder[p];
        start.position = static_cast<std::uint16_t>(p);
        for (std::size_t i = 0; i < StartUnits && i < start.name.size(); ++i) start.upper[i] = UpperCase(start.name[i]);
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}();

// Where the names that begin with `unit` from position `position` on start.
NameStart Bound(char16_t unit, int position) {
    NameStart bound;
    bound.upper[0] = unit;
    bound.position = static_cast<std::uint16_t>(position);
    return bound;
}

void SearchSpan(std::u16string_view text, int from, int to, NameList& names) {
    if (text.size() >= SearchTextLimit) return;
    if (text.empty()) {  // every name begins with it
        for (int p = from; p < to; ++p) names.push_back(NamesInSearchOrder[static_cast<std::size_t>(p)]);
        return;
    }
    const std::size_t prefixLength = text.size();
    const std::size_t startLength = std::min(prefixLength, StartUnits);
    const std::u16string wanted = UpperCase(text);
    // Only the names of the span that begin with the text's first unit.
    const auto first = std::lower_bound(ByFirstUnit.begin(), ByFirstUnit.end(), Bound(wanted[0], from));
    const auto last = std::lower_bound(first, ByFirstUnit.end(), Bound(wanted[0], to));
    for (auto start = first; start != last; ++start) {
        const std::u16string_view name = start->name;
        if (name.size() < prefixLength) continue;  // too short to begin with the text
        bool equal = true;
        for (std::size_t i = 1; equal && i < startLength; ++i) equal = start->upper[i] == wanted[i];
        for (std::size_t i = startLength; equal && i < prefixLength; ++i) equal = UpperCase(name[i]) == wanted[i];
        if (equal) names.push_back(name);
    }
}

}  // namespace

void Поиск1(std::u16string_view text, NameList& names) { SearchSpan(text, 0, SpanEnd1, names); }
void Поиск2(std::u16string_view text, NameList& names) { SearchSpan(text, SpanEnd1, SpanEnd2, names); }
void Поиск3(std::u16string_view text, NameList& names) { SearchSpan(text, SpanEnd2, SpanEnd3, names); }
void Поиск4(std::u16string_view text, NameList& names) { SearchSpan(text, SpanEnd3, MaterialCount, names); }

void ListMaterialsByPrefix(std::u16string_view text, NameList& names) {
    Поиск1(text, names);
    Поиск2(text, names);
    Поиск3(text, names);
    Поиск4(text, names);
}

}  // namespace catalogue
