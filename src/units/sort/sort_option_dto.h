#pragma once

#include <string>
#include <string_view>

#include "units/sort/sort_option.h"

// The saved form of a list's option: a JSON object, which has members for the detailed filters of all kinds of list.
namespace olvane::SortOptionDTO {

std::string Write(const SortOption& option, SORT_TYPE type);
// Members that an older version did not write get their defaults. Throws on any other fault.
SortOption Read(std::string_view text, SORT_TYPE type);

}  // namespace olvane::SortOptionDTO
