#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/player_text.h"
#include "base/rec.h"

namespace olvane {

// A value could not be decoded or converted: wrong kind, unreadable text, or a number out of range.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A number beyond what the type it would become holds (an integer past 2^31 for an `int`, seconds past the last date).
class DataRangeError : public DataError {
 public:
  using DataError::DataError;
};

// A text where a date is wanted that reads as none. An answer's record leaves such a field unset, as it does a figure
// past its field.
class DateTextError : public DataError {
 public:
  using DataError::DataError;
};

// While one is held on this thread, a figure past what its field holds, or a text of a date field that is no date,
// fails a record's read, as a value of another kind does, where an answer's read leaves that field unset. A push is
// taken whole or not at all: a field left at its default there (a boss's HP of 0, a count gone) would show a state that
// nothing has reached, until the next answer.
class StrictFigures {
 public:
  StrictFigures() { ++held; }
  ~StrictFigures() { --held; }
  StrictFigures(const StrictFigures&) = delete;
  StrictFigures& operator=(const StrictFigures&) = delete;

  static bool IsHeld() { return held > 0; }

 private:
  static thread_local int held;
};

enum class DataKind : std::uint8_t { Nil, Boolean, Integer, Double, String, Binary, Array, Map };

// One decoded value. It owns nothing: text and children lie in the document that a `Data` keeps alive.
struct DataNode {
  DataKind kind;
  std::uint32_t size;  // bytes of a string or binary, elements of an array, entries of a map
  union {
    std::int64_t integer;  // also the boolean
    double real;
    const char* bytes;
    const DataNode* items;  // a map alternates keys and values
  };

  std::string_view Bytes() const { return {bytes, size}; }
};
static_assert(sizeof(DataNode) == 16);

class DataGrid;

// An answer of the server, or any value inside one. Immutable and cheap to copy; a child shares its parent's document.
// A missing key is no failure: it gives the empty value, which equals `nullptr` and converts to 0, false or "".
class Data {
 public:
  class Iterator;

  Data() = default;
  Data(std::nullptr_t) {}
  template <std::integral T>
  Data(T value)
      : node{std::same_as<T, bool> ? DataKind::Boolean : DataKind::Integer, 0, {static_cast<std::int64_t>(value)}} {}
  Data(double value);
  Data(std::string text);
  Data(const char* text) : Data(std::string(text)) {}
  Data(const DataNode& node, std::shared_ptr<const void> document) : node(node), document(std::move(document)) {}

  // Values made in memory: `Data::Map({{"_errors", Data::Array({message})}})`.
  static Data Array(std::vector<Data> elements);
  static Data Map(std::vector<std::pair<std::string, Data>> entries);

  DataKind Kind() const { return node.kind; }
  bool HasValue() const { return node.kind != DataKind::Nil; }
  bool operator==(std::nullptr_t) const { return !HasValue(); }
  bool IsArray() const { return node.kind == DataKind::Array || node.kind == DataKind::Binary; }
  bool IsObject() const { return node.kind == DataKind::Map; }
  bool IsNumeric() const { return node.kind == DataKind::Integer || node.kind == DataKind::Double; }

  Data operator[](std::string_view key) const;
  // Throws `std::out_of_range` beyond the end of an array; any other kind gives the empty value.
  Data operator[](std::int64_t position) const;

  // The number of keys of a map. An array counts 0: ask its `Length`.
  int Count() const { return IsObject() ? static_cast<int>(node.size) : 0; }
  int Length() const { return IsArray() ? static_cast<int>(node.size) : 0; }
  std::vector<std::string> Keys() const;
  // The entries of a map in their order; none for any other kind.
  std::vector<std::pair<std::string, Data>> ToObject() const;

  // The elements of an array; none for any other kind.
  Iterator begin() const;
  Iterator end() const;

  // Doubles round halves to even, texts are parsed, and what does not fit throws `DataError`, NaN and infinity as a
  // whole number among it; a double or a float gives them as they are, a rate that is no number counting as none.
  int ToInt() const;
  std::int64_t ToLong() const;
  double ToDouble() const;
  bool ToBool() const;
  // Containers give JSON and the empty value "": use `As<std::optional<std::string>>` to tell it from an empty text.
  std::string ToString() const;
  // The same, cut after `mostCharacters` characters; a text longer than that is not gone through past them.
  std::string ToString(std::size_t mostCharacters) const;
  // Local time, from a date text or Unix seconds. The empty value throws.
  DateTime ToDateTime() const;
  // The same as a field holds it: Unix seconds before the first date or past the last are held to that date, so that
  // such a moment still comes before or after every other and a term that starts past any date has not begun. A text
  // that is no date still throws, `DateTextError`.
  DateTime ToDateTimeWithin() const;
  // A table in either layout in which tables travel: rows as arrays, or a column count followed by all cells.
  DataGrid To2DArray() const;

  // Converts to a scalar, an enumeration, an optional, a vector, or a record: `As<Card>()` gives `Rec<Card>`.
  // The empty value gives null, `nullopt`, an empty vector or zero.
  template <class T>
  auto As() const;
  template <class T>
  std::vector<Rec<T>> AsList() const {
    return As<std::vector<Rec<T>>>();
  }

 private:
  double ToAnyDouble() const;

  DataNode node{};
  std::shared_ptr<const void> document;
};

class Data::Iterator {
 public:
  using value_type = Data;
  using difference_type = std::ptrdiff_t;

  Iterator() = default;
  Iterator(const Data* array, int position) : array(array), position(position) {}

  Data operator*() const { return (*array)[position]; }
  Iterator& operator++() { return ++position, *this; }
  Iterator operator++(int) { return {array, position++}; }
  bool operator==(const Iterator& other) const { return position == other.position; }

 private:
  const Data* array = nullptr;
  int position = 0;
};

inline Data::Iterator Data::begin() const { return {this, 0}; }
inline Data::Iterator Data::end() const { return {this, Length()}; }

// A rectangular view of a table as it was sent. Row 0 holds the column names.
class DataGrid {
 public:
  DataGrid() = default;
  explicit DataGrid(Data table);

  int Rows() const { return rows; }
  int Columns() const { return columns; }
  Data At(int row, int column) const;

 private:
  Data table;
  int rows = 0;
  int columns = 0;
  bool compact = false;
};

// How `Data::As` makes a T. Specialise it to teach answers, and record columns, a new type.
template <class T>
struct DataConverter {
  static auto Convert(const Data& data) {
    if constexpr (std::same_as<T, Data>)
      return data;
    else if constexpr (std::same_as<T, std::string>)
      return data.ToString();
    else if constexpr (std::same_as<T, bool>)
      return data.ToBool();
    else if constexpr (std::same_as<T, DateTime>)
      return data.HasValue() ? data.ToDateTimeWithin() : DateTime{};
    else if constexpr (std::same_as<T, int>)
      return data.ToInt();
    else if constexpr (std::same_as<T, std::int64_t>)
      return data.ToLong();
    else if constexpr (std::same_as<T, double>)
      return data.ToDouble();
    else if constexpr (std::is_enum_v<T>)
      return static_cast<T>(data.ToInt());
    else
      return T::FromData(data);
  }
};

template <>
struct DataConverter<std::int16_t> {
  static std::int16_t Convert(const Data& data);
};

// Throws `DataError` past the largest float, as for any number that does not fit.
template <>
struct DataConverter<float> {
  static float Convert(const Data& data);
};

template <>
struct DataConverter<std::uint32_t> {
  static std::uint32_t Convert(const Data& data);
};

template <>
struct DataConverter<PlayerText> {
  static PlayerText Convert(const Data& data) { return PlayerText(data.ToString(MOST_TYPED_CHARACTERS)); }
};

template <class T>
struct DataConverter<Rec<T>> {
  static Rec<T> Convert(const Data& data) { return T::FromData(data); }
};

template <class T>
struct DataConverter<std::optional<T>> {
  static std::optional<T> Convert(const Data& data) {
    if (!data.HasValue()) return std::nullopt;
    return DataConverter<T>::Convert(data);
  }
};

// The most values that a list from outside becomes: each is made on the frame that reads the list, and a list of a
// million records held that frame for seconds.
inline constexpr int MOST_LISTED = 65'536;

// Throws the `DataError` for a value that is neither empty nor an array, or an array of more than `MOST_LISTED`.
void RequireArray(const Data& data, std::string_view targetName = "List");

template <class T>
struct DataConverter<std::vector<T>> {
  static std::vector<T> Convert(const Data& data) {
    RequireArray(data);
    std::vector<T> list;
    for (const Data& element : data) list.push_back(DataConverter<T>::Convert(element));
    return list;
  }
};

template <class T>
auto Data::As() const {
  return DataConverter<T>::Convert(*this);
}

}  // namespace olvane
