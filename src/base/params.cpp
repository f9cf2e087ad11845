#include "base/params.h"

#include <algorithm>
#include <stdexcept>

#include "base/format.h"

namespace olvane {

std::string Param::ToString() const {
  if (Is<std::string>()) return As<std::string>();
  if (Is<std::int64_t>()) return ToText(As<std::int64_t>());
  if (Is<double>()) return ToText(As<double>());
  if (Is<bool>()) return ToText(As<bool>());
  if (Is<DateTime>()) return ToText(As<DateTime>());
  return {};
}

Params::Params(std::initializer_list<std::pair<std::string_view, Param>> initial) {
  for (const auto& [key, value] : initial) Set(key, value);
}

Params& Params::Set(std::string_view key, Param value) {
  if (const auto found = std::ranges::find(entries, key, &Entry::first); found != entries.end()) {
    found->second = std::move(value);
  } else {
    entries.emplace_back(key, std::move(value));
  }
  return *this;
}

void Params::Remove(std::string_view key) {
  if (const auto found = std::ranges::find(entries, key, &Entry::first); found != entries.end()) entries.erase(found);
}

bool Params::Contains(std::string_view key) const {
  return std::ranges::find(entries, key, &Entry::first) != entries.end();
}

const Param& Params::operator[](std::string_view key) const {
  static const Param none;
  const auto found = std::ranges::find(entries, key, &Entry::first);
  return found == entries.end() ? none : found->second;
}

const Param& Params::Require(std::string_view key) const {
  const Param& found = (*this)[key];
  if (!found.HasValue()) throw std::out_of_range(Format("the parameter \"{0}\" is missing", key));
  return found;
}

}  // namespace olvane
