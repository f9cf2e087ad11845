#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/player_text.h"

namespace olvane {

struct MarkedCharacter {
  char32_t code = 0;
  int offset = 0;  // in bytes, within the text that was parsed
  std::optional<Color> color;
};

// [RRGGBB] or [RRGGBBAA] starts a colour and [-] returns to the one before. Colours nest and need not be closed;
// [[] is a bracket that starts nothing, and any other bracket is text. With `markup` off, all is text. Broken UTF-8
// becomes U+FFFD.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text, bool markup = true);
// The same into the caller's vectors, whose room is kept; `open` is scratch.
void ParseMarkup(std::string_view text, bool markup, std::vector<MarkedCharacter>& characters,
                 std::vector<Color>& open);
std::string StripMarkup(std::string_view text);

}  // namespace olvane
