#pragma once

#include <map>
#include <string>
#include <string_view>

namespace olvane {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces each "${name}" by its variable, and each "${i * 80 - 40}" by the result. Arithmetic knows + - * / %,
// brackets, and == < > (which give 1 or 0; == also compares a variable with a bare word). "${i:2}" pads a whole
// number to two digits. Throws `std::invalid_argument`.
std::string FillPlaceholders(std::string_view text, const Variables& variables);

}  // namespace olvane
