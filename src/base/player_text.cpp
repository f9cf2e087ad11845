#include "base/player_text.h"

namespace olvane {

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '[') {
      escaped += ESCAPED_MARKUP_BRACKET;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string PlayerText::Escaped() const { return EscapeMarkup(typed); }

}  // namespace olvane
