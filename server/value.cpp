/*
 * Holds loosely typed cells and the rows made of them, and converts, adds and compares them. The
 * readers for one exact kind share a helper that gives an empty value for null and throws on a
 * wrong kind, while `Int` and `Real` first let a double through, so whole and fractional numbers
 * mix freely. Row and Value contain each other, so comparing two rows compares their values, and
 * two values that hold rows come back to the comparison of rows.
 */
#include "server/value.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "server/codec.h"

namespace olvane::server {
namespace {

[[noreturn]] void ThrowNotA(const char* kind, const Value& value) {
  throw std::runtime_error(ToJson(value) + " is not " + kind);
}

// Gives a reference, so the empty value is a static, one for each T: it outlives the call, and
// callers may keep the reference.
template <class T>
const T& ReadOrEmpty(const Value& value, const char* kind) {
  static const T empty{};
  if (value.IsNull()) return empty;
  if (const T* held = std::get_if<T>(&value.Variant())) return *held;
  ThrowNotA(kind, value);
}

template <class T>
bool Holds(const Value& value) {
  return std::holds_alternative<T>(value.Variant());
}

bool IsNumber(const Value& value) { return Holds<std::int64_t>(value) || Holds<double>(value); }

}  // namespace

// These are defined here and not in the header because the map holds Value, which is still
// incomplete where Row is declared.
Row::Row() = default;
Row::Row(const Row&) = default;
Row::Row(Row&&) noexcept = default;
Row& Row::operator=(const Row&) = default;
Row& Row::operator=(Row&&) noexcept = default;
Row::~Row() = default;

Row::Row(std::initializer_list<std::pair<std::string_view, Value>> initial) {
  for (const auto& [column, value] : initial) (*this)[column] = value;
}

Value& Row::operator[](std::string_view column) {
  // The lower bound is also where a missing column belongs, so it serves as the hint and the map
  // is searched once. Reading through a row that is not const thus adds a null cell.
  const auto place = cells.lower_bound(column);
  if (place != cells.end() && place->first == column) return place->second;
  return cells.emplace_hint(place, column, Value())->second;
}

const Value& Row::operator[](std::string_view column) const {
  // Missing columns share this one null, and the row does not grow.
  static const Value null;
  const auto found = cells.find(column);
  return found == cells.end() ? null : found->second;
}

Id Row::Id() const { return (*this)["id"].Int(); }

Row& Row::Set(const Row& changes) {
  for (const auto& [column, value] : changes.cells) (*this)[column] = value;
  return *this;
}

Row Row::With(const Row& changes) const {
  Row copy = *this;
  copy.Set(changes);
  return copy;
}

Row Row::Only(std::initializer_list<std::string_view> columns) const {
  Row part;
  // A column that this row lacks still becomes a cell of the new row, holding null.
  for (std::string_view column : columns) part[column] = (*this)[column];
  return part;
}

// A null in the pattern matches a null cell and a missing column alike; an empty pattern matches
// every row.
bool Row::Matches(const Row& pattern) const {
  return std::ranges::all_of(pattern.cells, [this](const auto& cell) { return (*this)[cell.first] == cell.second; });
}

// One direction is not enough: {a: 1} as a pattern matches {a: 1, b: 2}, but not the other way
// round. {a: 1, b: null} and {a: 1} are equal.
bool Row::operator==(const Row& other) const { return Matches(other) && other.Matches(*this); }

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool flag) : content(flag) {}
Value::Value(std::int64_t number) : content(number) {}
Value::Value(double number) : content(number) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(const char* text) : content(std::string(text)) {}
Value::Value(List items) : content(std::move(items)) {}
Value::Value(Row row) : content(std::move(row)) {}
Value::Value(const Row* rowOrNull) : Value(rowOrNull ? Value(*rowOrNull) : Value()) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::IsNull() const { return content.index() == 0; }
bool Value::Bool() const { return ReadOrEmpty<bool>(*this, "a flag"); }
const List& Value::Items() const { return ReadOrEmpty<List>(*this, "a list"); }
const Row& Value::Fields() const { return ReadOrEmpty<Row>(*this, "an object"); }

std::int64_t Value::Int() const {
  // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (const double* real = std::get_if<double>(&content)) return static_cast<std::int64_t>(*real);
  return ReadOrEmpty<std::int64_t>(*this, "a number");
}

double Value::Real() const {
  if (const double* real = std::get_if<double>(&content)) return *real;
  return static_cast<double>(Int());
}

std::string Value::Text() const {
  // Null gives an empty text and a string comes back without quotes; lists and rows are written as
  // JSON instead of throwing.
  if (IsNull() || Holds<std::string>(*this)) return ReadOrEmpty<std::string>(*this, "a text");
  return ToJson(*this);
}

void Value::Add(Value item) {
  if (IsNull()) content = List();
  if (!Holds<List>(*this)) ThrowNotA("a list", *this);
  std::get<List>(content).push_back(std::move(item));
}

Value& Value::operator+=(const Value& amount) {
  // One double makes the sum a double, so 1 + 0.5 gives 1.5. Null counts as 0, and null plus null
  // becomes the whole number 0.
  if (Holds<double>(*this) || Holds<double>(amount)) return *this = Real() + amount.Real();
  // A sum past the range stops at its end: two requests of 2^62 gacha points left the player with less than none.
  std::int64_t sum = 0;
  // Only two amounts of the same sign can overflow, so the sign of `amount` tells which end was
  // passed.
  if (__builtin_add_overflow(Int(), amount.Int(), &sum)) sum = amount.Int() > 0 ? INT64_MAX : INT64_MIN;
  return *this = sum;
}

Value& Value::operator-=(const Value& amount) {
  return *this += Holds<double>(amount) ? Value(-amount.Real()) : Value(-amount.Int());
}

bool operator==(const Value& a, const Value& b) {
  if (a.content.index() == b.content.index()) return a.content == b.content;
  // 2 equals 2.0, but null does not equal 0 although it reads as 0, and the text "2" does not
  // equal 2.
  return IsNumber(a) && IsNumber(b) && a.Real() == b.Real();
}

std::partial_ordering operator<=>(const Value& a, const Value& b) {
  if (Holds<std::int64_t>(a) && Holds<std::int64_t>(b)) return a.Int() <=> b.Int();
  if (IsNumber(a) && IsNumber(b)) return a.Real() <=> b.Real();
  // Different kinds sort by their place in `Content`: null, flags, numbers, texts, lists, rows.
  // Null therefore comes before negative numbers too.
  if (a.content.index() != b.content.index()) return a.content.index() <=> b.content.index();
  return a.Text() <=> b.Text();
}

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << ToJson(value); }

}  // namespace olvane::server
