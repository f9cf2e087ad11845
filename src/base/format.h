#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/player_text.h"

namespace olvane {

// One argument of Format. It may view the caller's text, so it must not outlive the call.
class FormatArg {
 public:
  FormatArg(std::nullopt_t) {}
  FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(DateTime moment) : value(moment) {}
  // A player's text stands escaped: a text that it is put into is read as mark-up.
  FormatArg(const PlayerText& text) : value(text.Escaped()) {}

  template <std::integral T>
  FormatArg(T number) {
    if constexpr (std::same_as<T, bool>) {
      value = std::string_view(number ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      value = std::string(1, number);
    } else if constexpr (std::is_signed_v<T>) {
      value = static_cast<std::int64_t>(number);
    } else {
      value = static_cast<std::uint64_t>(number);
    }
  }

  template <class T>
    requires std::is_enum_v<T>
  FormatArg(T member) {
    if constexpr (NamedEnum<T>) {
      value = EnumName(member);
    } else {
      value = static_cast<std::int64_t>(member);
    }
  }

  template <class T>
  FormatArg(const std::optional<T>& optional) : FormatArg(optional ? FormatArg(*optional) : FormatArg(std::nullopt)) {}

  template <class T>
    requires requires(const T& object) { std::string(object.ToString()); }
  FormatArg(const T& object) : value(std::string(object.ToString())) {}

  std::string Text(std::string_view pattern) const;

 private:
  std::variant<std::string_view, std::string, std::int64_t, std::uint64_t, float, double, DateTime> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);
void FormatListInto(std::string& text, std::string_view format, std::initializer_list<FormatArg> args);
std::string ConcatList(std::initializer_list<FormatArg> args);

// Fills the placeholders "{index[,width][:pattern]}" of a text; "{{" and "}}" are braces. A negative width pads on the
// right. Throws std::invalid_argument for a malformed placeholder or an index without an argument.
//   numbers     "D2", "X2", "F1", "N0", or a picture such as "000", "#,0", "0.#" and "+#;-#;" (halves round up)
//   date-times  the patterns of DateTime::ToString
// An empty optional is empty, a bool is "True" or "False", and a named enumeration gives its member's name.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, {FormatArg(args)...});
}

// As Format, but into `text`, which keeps its room: for a text that is made again and again.
template <class... Args>
void FormatInto(std::string& text, std::string_view format, const Args&... args) {
  FormatListInto(text, format, {FormatArg(args)...});
}

// One value as Format writes it: ToText(12345, "#,0").
inline std::string ToText(const FormatArg& value, std::string_view pattern = {}) { return value.Text(pattern); }

// The texts of the values, one after the other: Concat("Lv.", level).
template <class... Args>
std::string Concat(const Args&... args) {
  return ConcatList({FormatArg(args)...});
}

// A text of ours with each `from` in it replaced by what a player typed, which stands escaped in it.
std::string Replace(std::string_view text, std::string_view from, const PlayerText& to);

}  // namespace olvane
