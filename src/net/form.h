#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/enum.h"

namespace olvane {

// A value of a request's form, in the text form in which it travels.
class FormValue {
 public:
  enum class Kind { None, Text, List, Map };

  FormValue(std::nullopt_t) {}
  FormValue(std::string text);
  FormValue(std::string_view text);
  FormValue(const char* text);
  FormValue(float number);
  FormValue(double number);
  // A boolean goes as "1" or "0".
  template <std::integral T>
  FormValue(T number) : FormValue(std::to_string(+number)) {}
  // By member name. Cast an enumeration that the server wants as a number.
  template <NamedEnum E>
  FormValue(E member) : FormValue(EnumName(member)) {}
  // An absent value leaves its field out.
  template <class T>
  FormValue(const std::optional<T>& value) : FormValue(value ? FormValue(*value) : FormValue(std::nullopt)) {}

  // A list goes as one "name[]" field for each element. A map goes as one field for each entry, under the entry's key.
  template <std::ranges::range Range>
    requires(!std::convertible_to<Range, std::string_view>)
  FormValue(const Range& values) : kind(Kind::List) {
    for (const auto& element : values) {
      if constexpr (requires { element.second; }) {
        kind = Kind::Map;
        Append(element.first, element.second);
      } else {
        Append("", element);
      }
    }
  }

  Kind kind = Kind::None;
  // Key and text of each element. Only a map has keys.
  std::vector<std::pair<std::string, std::string>> entries;

 private:
  void Append(std::string key, const FormValue& element);
};

struct FormField {
  std::string name;
  FormValue value;
};

// The fields of one request, in the order in which they are sent: `{{"page", 2}, {"kind", kind}}`.
using Form = std::vector<FormField>;

}  // namespace olvane
