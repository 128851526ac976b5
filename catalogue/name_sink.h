#pragma once
// Where the listing and the search put the names they find: each call appends
// one name, in order, at the end of the caller's list.
#include <functional>
#include <string_view>

namespace catalogue {

using AppendName = std::function<void(std::u16string_view name)>;

}  // namespace catalogue
