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

std::string PlayerText::Shown() const {
  std::string shown;
  shown.reserve(typed.size());
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t start = at;
    const char32_t code = NextCodePoint(typed, at);
    if (IsDrawnAsNothing(code)) {
      shown += HIDDEN_MARK;
    } else {
      shown.append(typed, start, at - start);
    }
  }
  return shown;
}

std::string PlayerText::Escaped() const { return EscapeMarkup(Shown()); }

PlayerText MarqueeLine(const PlayerText& text, int maxLength) {
  std::string line = Replace(Replace(text.Typed(), "\\n", " "), "\n", " ");
  if (Utf16Length(line) > maxLength) line = Utf16Substring(line, 0, maxLength) + "...";
  return PlayerText(std::move(line));
}

}  // namespace olvane
