/*
 * Builds a table of names and values from the text of an enumeration's declaration and searches it
 * both ways. The names are views into that text, which must outlive the table.
 */
#include "base/enum.h"

#include <algorithm>

namespace olvane::detail {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
  for (int next = 0; !declaration.empty(); ++next) {
    const std::string_view member = declaration.substr(0, declaration.find(','));
    declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
    const auto equals = member.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view given = WithoutBlanks(member.substr(equals + 1));
      const std::optional<int> earlier = Value(given);
      // The loop counts on from a given value, so "N = 1, R, SR" yields 1, 2, 3. Base 0 also
      // accepts hexadecimal literals.
      next = earlier ? *earlier : std::stoi(std::string(given), nullptr, 0);
    }
    members.push_back({WithoutBlanks(member.substr(0, equals)), next});
  }
}

std::string EnumTable::Name(int value) const {
  // Where members share a value, the one declared first gives the name.
  const auto found = std::ranges::find(members, value, &Member::value);
  return found != members.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int> EnumTable::Value(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found != members.end() ? std::optional(found->value) : std::nullopt;
}

}  // namespace olvane::detail
