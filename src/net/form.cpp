/*
 * Brings each scalar to the one text entry that a form field carries: the numeric and literal
 * constructors all end in the `std::string` one.
 */
#include "net/form.h"

#include <fmt/format.h>

namespace olvane {

FormValue::FormValue(std::string text) : kind(Kind::Text), entries{{"", std::move(text)}} {}
FormValue::FormValue(std::string_view text) : FormValue(std::string(text)) {}
FormValue::FormValue(const char* text) : FormValue(std::string(text)) {}
// Kept apart from `double`: 0.1f gives "0.1", where widening it first would give
// "0.10000000149011612".
FormValue::FormValue(float number) : FormValue(fmt::to_string(number)) {}
FormValue::FormValue(double number) : FormValue(fmt::to_string(number)) {}

void FormValue::Append(std::string key, const FormValue& element) {
  // An element that is unset, or is itself a list or map, adds no entry.
  if (element.kind == Kind::Text) entries.emplace_back(std::move(key), element.entries.front().second);
}

}  // namespace olvane
