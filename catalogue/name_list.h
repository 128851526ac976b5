#pragma once
// Where the listing and the search put the names they find: each appends the
// names, in its fixed order, at the end of the caller's list. The names view
// the catalogue's own constant texts, which last as long as the program.
#include <string_view>
#include <vector>

namespace catalogue {

using NameList = std::vector<std::u16string_view>;

}  // namespace catalogue
