#include "base/player_text.h"

#include "base/text.h"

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

PlayerText MarqueeLine(const PlayerText& text, int maxLength) {
  std::string line = Replace(Replace(text.Typed(), "\\n", " "), "\n", " ");
  if (Utf16Length(line) > maxLength) line = Utf16Substring(line, 0, maxLength) + "...";
  return PlayerText(std::move(line));
}

}  // namespace olvane
