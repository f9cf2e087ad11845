/*
 * Reads a hex color and gives nullopt for a wrong length or character.
 */
#include "base/color.h"

#include <charconv>

namespace olvane {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  // With eight digits the low byte is alpha: "FF000080" is red at 128/255.
  return text.size() == 6 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.0f);
}

}  // namespace olvane
