#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace olvane::server {

using Id = std::int64_t;

class Value;
using List = std::vector<Value>;

// Named values: a row of a table, an object of an answer, or a pattern that rows are matched against.
// A column that was never set reads as null.
class Row {
 public:
  using Cells = std::map<std::string, Value, std::less<>>;

  Row();
  Row(std::initializer_list<std::pair<std::string_view, Value>> cells);
  Row(const Row&);
  Row(Row&&) noexcept;
  Row& operator=(const Row&);
  Row& operator=(Row&&) noexcept;
  ~Row();

  Value& operator[](std::string_view column);
  const Value& operator[](std::string_view column) const;
  server::Id Id() const;

  Row& Set(const Row& changes);
  Row With(const Row& changes) const;
  Row Only(std::initializer_list<std::string_view> columns) const;
  bool Matches(const Row& pattern) const;
  bool operator==(const Row& other) const;

  const Cells& Columns() const { return cells; }

 private:
  Cells cells;
};

// One cell, or any part of an answer. The readers take null as 0, false or empty, and throw on another kind.
class Value {
 public:
  using Content = std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Row>;

  Value();
  Value(std::nullptr_t);
  Value(bool flag);
  Value(std::int64_t number);
  Value(double number);
  Value(std::string text);
  Value(const char* text);
  Value(List items);
  Value(Row row);
  template <std::integral T>
  Value(T number) : Value(static_cast<std::int64_t>(number)) {}
  template <class T>
  Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}
  Value(const Row* rowOrNull);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool IsNull() const;
  bool Bool() const;
  std::int64_t Int() const;
  double Real() const;
  // Numbers and flags give their written form.
  std::string Text() const;
  const List& Items() const;
  const Row& Fields() const;
  const Value& operator[](std::string_view key) const { return Fields()[key]; }

  // Appends to a list; null becomes one.
  void Add(Value item);
  Value& operator+=(const Value& amount);
  Value& operator-=(const Value& amount);

  // Whole and fractional numbers compare by value; null sorts first.
  friend bool operator==(const Value& a, const Value& b);
  friend std::partial_ordering operator<=>(const Value& a, const Value& b);
  friend std::ostream& operator<<(std::ostream& out, const Value& value);

  const Content& Variant() const { return content; }

 private:
  Content content;
};

// Columns whose name starts with "_" are the server's own and never go out.
inline bool IsHiddenColumn(std::string_view column) { return column.starts_with('_'); }

}  // namespace olvane::server
