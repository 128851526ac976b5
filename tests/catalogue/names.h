#pragma once
// Helpers shared by the catalogue tests: collecting appended names and
// printing UTF-16 texts readably.
#include <codecvt>
#include <locale>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/name_sink.h"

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

using Names = std::vector<std::u16string>;

struct Collector {
    Names names;
    catalogue::AppendName sink() {
        return [this](std::u16string_view n) { names.emplace_back(n); };
    }
};

}  // namespace testing_names
