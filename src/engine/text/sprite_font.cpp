/*
 * Finds the sprite of a character by building its name from the font's name and the character's,
 * then asking the one atlas chosen at construction.
 */
#include "engine/text/sprite_font.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace olvane {
namespace {

constexpr std::pair<char32_t, std::string_view> SIGN_NAMES[] = {
    {U'+', "plus"},      {U'-', "minus"},   {U',', "comma"}, {U'.', "dot"},  {U'/', "slash"}, {U':', "colon"},
    {U';', "semicolon"}, {U'%', "percent"}, {U'×', "times"}, {U'#', "hash"}, {U'$', "dollar"}};

std::string NameOf(char32_t character) {
  // The range check comes first because isalnum is undefined for values beyond a byte.
  if (character < 0x80 && std::isalnum(static_cast<int>(character))) return {static_cast<char>(character)};
  for (const auto& [sign, name] : SIGN_NAMES) {
    if (sign == character) return std::string(name);
  }
  return fmt::format("u{:04x}", static_cast<std::uint32_t>(character));
}

}  // namespace

// The atlas is looked up with the member `name`, so `name` must stay declared before `atlas`.
SpriteFont::SpriteFont(std::string fontName) : name(std::move(fontName)), atlas(Atlases::Holding(name + "_0")) {
  if (!atlas) throw std::runtime_error(fmt::format("unknown sprite font \"{0}\": there is no sprite {0}_0", name));
}

const AtlasSprite* SpriteFont::Find(char32_t character) const { return atlas->Find(name + "_" + NameOf(character)); }

}  // namespace olvane
