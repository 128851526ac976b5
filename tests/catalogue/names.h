#pragma once
// Helpers shared by the catalogue tests: lists of names, table rows of texts
// and printing UTF-16 texts readably.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/name_list.h"

namespace testing_names {

inline std::string U8(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {  // every catalogue character is in the BMP
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return "\"" + out + "\"";
}

using Names = catalogue::NameList;

// The names that a listing function, given `text`, appends to an empty list.
template <typename Listing>
Names Listed(Listing listing, std::u16string_view text) {
    Names names;
    listing(text, names);
    return names;
}

// A named row of a table of texts and what a lookup gives for each: a text,
// or nothing.
struct TextRow {
    const char* name;
    std::u16string_view text;
    std::optional<std::u16string_view> want;
};

// A named row of a table of positions in an order and the names that stand
// there.
struct PositionRow {
    const char* name;
    int position;  // 1-based
    std::u16string_view material;
};

}  // namespace testing_names
