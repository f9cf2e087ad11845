/*
 * Scans a text from left to right by byte, trying an escaped bracket, then a tag, then a plain
 * character at each place. Parsing keeps the open colours as a stack and gives each character the
 * one on top. Stripping makes the same scan without the stack and recognises tags through the same
 * TagAtStartOf, so both agree on what is left out.
 */
#include "engine/text/markup.h"

#include <utf8proc.h>

namespace olvane {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

struct Tag {
  std::size_t length;
  std::optional<Color> color;  // empty for the closing tag
};

std::optional<Tag> TagAtStartOf(std::string_view text) {
  // [#12345] has six characters between its brackets, so without this check Color::FromHex would
  // decide whether it is a tag.
  if (!text.starts_with('[') || text.starts_with("[#")) return std::nullopt;
  if (text.starts_with("[-]")) return Tag{3, std::nullopt};
  for (const std::size_t digits : {6, 8}) {
    // The size is checked first, as it guards the index: six digits need 8 bytes, with the closing
    // bracket at 7.
    if (text.size() < digits + 2 || text[digits + 1] != ']') continue;
    if (const std::optional<Color> color = Color::FromHex(text.substr(1, digits))) return Tag{digits + 2, color};
  }
  return std::nullopt;
}

}  // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool markup) {
  std::vector<MarkedCharacter> characters;
  std::vector<Color> open;
  ParseMarkup(text, markup, characters, open);
  return characters;
}

void ParseMarkup(std::string_view text, bool markup, std::vector<MarkedCharacter>& characters,
                 std::vector<Color>& open) {
  characters.clear();
  characters.reserve(text.size());
  open.clear();
  for (std::size_t at = 0; at < text.size();) {
    if (markup && text.substr(at).starts_with(ESCAPED_MARKUP_BRACKET)) {
      characters.push_back({'[', static_cast<int>(at), open.empty() ? std::nullopt : std::optional(open.back())});
      at += ESCAPED_MARKUP_BRACKET.size();
      continue;
    }
    if (const std::optional<Tag> tag = markup ? TagAtStartOf(text.substr(at)) : std::nullopt) {
      if (tag->color) {
        open.push_back(*tag->color);
      } else if (!open.empty()) {
        // A closing tag with nothing open is still skipped, without effect.
        open.pop_back();
      }
      at += tag->length;
      continue;
    }
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(&text[at]), text.size() - at, &code);
    characters.push_back({length > 0 ? static_cast<char32_t>(code) : REPLACEMENT_CHARACTER, static_cast<int>(at),
                          open.empty() ? std::nullopt : std::optional(open.back())});
    // A failed decode moves on by one byte, so the loop always ends.
    at += length > 0 ? length : 1;
  }
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at).starts_with(ESCAPED_MARKUP_BRACKET)) {
      plain += '[';
      at += ESCAPED_MARKUP_BRACKET.size();
    } else if (const std::optional<Tag> tag = TagAtStartOf(text.substr(at))) {
      at += tag->length;
    } else {
      // Copying single bytes keeps longer UTF-8 characters whole, since none of their bytes can
      // equal a bracket.
      plain += text[at++];
    }
  }
  return plain;
}

}  // namespace olvane
