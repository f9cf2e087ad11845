#include "platform/http.h"

#include <algorithm>
#include <cctype>

namespace olvane {

std::optional<std::string> HttpTransfer::Header(std::string_view name) const {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, sameLetter)) return value;
  }
  return std::nullopt;
}

}  // namespace olvane
