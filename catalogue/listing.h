#pragma once
// The group listing: the names of one group, or of all, in listing order.
#include <string_view>

#include "catalogue/name_list.h"

namespace catalogue {

// Listing positions 1 to 633.
void выбор1(std::u16string_view groupFilter, NameList& names);
// Listing positions 634 to 1251.
void Выбор2(std::u16string_view groupFilter, NameList& names);

// Appends every name whose group is the filter's group, or every name for "0".
// A filter that is no number appends nothing.
void ListMaterialsOfGroup(std::u16string_view groupFilter, NameList& names);

}  // namespace catalogue
