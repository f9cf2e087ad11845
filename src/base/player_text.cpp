/*
 * Turns typed text into forms fit for display. `Escaped` first marks hidden characters through
 * `Shown`, then escapes brackets through `EscapeMarkup`, while `MarqueeLine` returns another
 * `PlayerText`, still unescaped, for its caller to show.
 */
#include "base/player_text.h"

#include "base/text.h"

namespace olvane {

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Closing brackets stay as they are: "[b]" becomes "[[]b]".
    if (c == '[') {
      escaped += ESCAPED_MARKUP_BRACKET;
    } else {
      escaped += c;
    }
  }
  return escaped;
}

namespace {

constexpr char32_t TEXT_SELECTOR = 0xFE0E;
constexpr char32_t EMOJI_SELECTOR = 0xFE0F;
constexpr char32_t JOINER = 0x200D;

// Digits, # and * are not emoji bases to `IsEmojiBase`, yet a selector may follow them in a
// keycap.
bool IsKeycapBase(char32_t code) { return (code >= U'0' && code <= U'9') || code == U'#' || code == U'*'; }

}  // namespace

std::string PlayerText::Shown() const {
  std::string shown;
  shown.reserve(typed.size());
  // The last character drawn, kept across the selector and the skin tone after it, which a joiner may follow.
  char32_t base = 0;
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t start = at;
    const char32_t code = NextCodePoint(typed, at);
    bool isPartOfEmoji = false;
    if (code == TEXT_SELECTOR || code == EMOJI_SELECTOR) {
      isPartOfEmoji = IsEmojiBase(base) || IsKeycapBase(base);
    } else if (code == JOINER && IsEmojiBase(base) && at < typed.size()) {
      // A copy, so that peeking past the joiner does not move `at`.
      std::size_t next = at;
      isPartOfEmoji = IsEmojiBase(NextCodePoint(typed, next));
    }
    if (IsDrawnAsNothing(code) && !isPartOfEmoji) {
      shown += HIDDEN_MARK;
    } else {
      shown.append(typed, start, at - start);
    }
    if (!isPartOfEmoji && !IsEmojiModifier(code)) base = code;
  }
  return shown;
}

std::string PlayerText::Escaped() const { return EscapeMarkup(Shown()); }

PlayerText MarqueeLine(const PlayerText& text, int maxLength) {
  std::string line = Replace(Replace(text.Typed(), "\\n", " "), "\n", " ");
  // The dots come on top of `maxLength`: with 10, a longer line ends up at most 13 units long.
  if (Utf16Length(line) > maxLength) line = Utf16Substring(line, 0, maxLength) + "...";
  return PlayerText(std::move(line));
}

}  // namespace olvane
