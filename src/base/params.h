#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace olvane {

// One value of a parameter table, or none. Integers and enumerations read back as any integer or enumeration, floats
// as either precision and every kind of text as std::string. Anything else must be read as exactly the type stored.
class Param {
 public:
  Param() = default;
  Param(std::nullptr_t) {}
  Param(std::nullopt_t) {}
  template <class T>
  Param(const std::optional<T>& optional) : Param(optional ? Param(*optional) : Param()) {}
  template <class T>
    requires(!std::same_as<T, Param>)
  Param(T stored) : value(static_cast<Stored<T>>(std::move(stored))) {}

  bool HasValue() const { return value.has_value(); }

  template <class T>
  bool Is() const {
    return std::any_cast<Stored<T>>(&value) != nullptr;
  }

  // Throws std::bad_any_cast for none and for a value of another type.
  template <class T>
  T As() const {
    return static_cast<T>(std::any_cast<const Stored<T>&>(value));
  }

  // The text of a number, a bool, a text or a date-time; otherwise empty.
  std::string ToString() const;

 private:
  template <class T>
  using Stored = std::conditional_t<
      std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>), std::int64_t,
      std::conditional_t<
          std::is_floating_point_v<T>, double,
          std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, std::string_view>, std::string, T>>>;

  std::any value;
};

// Named values of any type, such as the parameters of a page: Params{{"user_id", id}, {"tab", Tab::Follow}}. A
// table is a value: a copy is a table of its own, and only a table that is not const can be changed.
class Params {
 public:
  using Entry = std::pair<std::string, Param>;

  Params() = default;
  Params(std::initializer_list<std::pair<std::string_view, Param>> initial);

  Params& Set(std::string_view key, Param value);
  void Remove(std::string_view key);
  void Clear() { entries.clear(); }

  bool Contains(std::string_view key) const;
  bool Empty() const { return entries.empty(); }
  int Count() const { return static_cast<int>(entries.size()); }

  // None when the key is missing.
  const Param& operator[](std::string_view key) const;

  // Throws when the key is missing or holds another type.
  template <class T>
  T Get(std::string_view key) const {
    return Require(key).As<T>();
  }

  // Empty when the key is missing or holds none.
  template <class T>
  std::optional<T> Find(std::string_view key) const {
    const Param& found = (*this)[key];
    return found.HasValue() ? std::optional<T>(found.As<T>()) : std::nullopt;
  }

  template <class T>
  T GetValueOrDefault(std::string_view key, T fallback = {}) const {
    const Param& found = (*this)[key];
    return found.HasValue() ? found.As<T>() : fallback;
  }
  std::string GetValueOrDefault(std::string_view key, const char* fallback) const {
    return GetValueOrDefault<std::string>(key, fallback);
  }

  auto begin() const { return entries.cbegin(); }
  auto end() const { return entries.cend(); }

 private:
  const Param& Require(std::string_view key) const;

  std::vector<Entry> entries;
};

}  // namespace olvane
