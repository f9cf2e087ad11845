#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "units/sort/sort_option.h"

// The saved form of a list's option: a JSON object, which has members for the detailed filters of all kinds of list.
namespace olvane::SortOptionDTO {

// Many times the longest that is written, which is a few kilobytes.
constexpr std::size_t MAX_SAVED_BYTES = std::size_t{64} << 10;

std::string Write(const SortOption& option, SORT_TYPE type);
// Members that an older version did not write get their defaults. Throws on any other fault, and on a text longer
// than `MAX_SAVED_BYTES`.
SortOption Read(std::string_view text, SORT_TYPE type);

}  // namespace olvane::SortOptionDTO
