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

// Every name's length and first units, upper-cased, in search order side by
// side: a search compares these, while the names themselves lie scattered
// through the catalogue and are read only where these match.
constexpr std::size_t StartUnits = 4;
struct NameStart {
    std::array<char16_t, StartUnits> upper{};  // 0 beyond the name's end
    std::uint16_t size = 0;                    // no name is longer than 62 units
};

const std::array<NameStart, MaterialCount> NameStarts = [] {
    std::array<NameStart, MaterialCount> starts{};
    for (std::size_t p = 0; p < starts.size(); ++p) {
        const std::u16string_view name = NamesInSearchOrder[p];
        starts[p].size = static_cast<std::uint16_t>(name.size());
        for (std::size_t i = 0; i < StartUnits && i < name.size(); ++i) starts[p].upper[i] = UpperCase(name[i]);
    }
    return starts;
}();

// The positions in search order, ordered by their name's first unit,
// upper-cased, and then by position: the names that begin with a text's first
// unit stand together, in search order.
struct FirstUnit {
    char16_t unit;
    std::uint16_t position;
    friend bool operator<(const FirstUnit& a, const FirstUnit& b) {
        return a.unit != b.unit ? a.unit < b.unit : a.position < b.position;
    }
};

const std::array<FirstUnit, MaterialCount> ByFirstUnit = [] {
    std::array<FirstUnit, MaterialCount> entries{};
    for (std::size_t p = 0; p < entries.size(); ++p)
        entries[p] = {NameStarts[p].upper[0], static_cast<std::uint16_t>(p)};
    std::sort(entries.begin(), entries.end());
    return entries;
}();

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
    const auto first = std::lower_bound(ByFirstUnit.begin(), ByFirstUnit.end(),
                                        FirstUnit{wanted[0], static_cast<std::uint16_t>(from)});
    const auto last = std::lower_bound(first, ByFirstUnit.end(), FirstUnit{wanted[0], static_cast<std::uint16_t>(to)});
    for (auto entry = first; entry != last; ++entry) {
        const NameStart& start = NameStarts[entry->position];
        if (start.size < prefixLength) continue;  // too short to begin with the text
        bool equal = true;
        for (std::size_t i = 1; equal && i < startLength; ++i) equal = start.upper[i] == wanted[i];
        if (!equal) continue;
        const std::u16string_view name = NamesInSearchOrder[entry->position];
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
