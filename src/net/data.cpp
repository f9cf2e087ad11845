/*
 * Gives typed access to a tree of decoded values and builds such trees in memory. A Data pairs a
 * small node with a shared `document` that owns the memory the node points into; indexing passes
 * that document on, so a child stays valid after its parent is gone. Conversions go by the node's
 * kind: nil becomes zero, false or an empty text, a container is refused as a number, and a number
 * that does not fit throws. DataGrid sits on top and reads two table layouts through the same cell
 * access.
 */
#include "net/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/text.h"

namespace olvane {
namespace {

// What a container made in memory points into.
struct BuiltContainer {
  // Keeps the children's documents alive, because `nodes` holds bare copies that point into them.
  std::vector<Data> children;
  std::vector<DataNode> nodes;
};

// Texts are checked when they are read, not when decoded: most cells of a table are never read at all.
std::string ValidUtf8(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : ToUtf8(ToUtf32(bytes));
}

template <class T>
T Require(const std::optional<T>& parsed, const Data& text, const char* target) {
  if (!parsed) throw DataError(fmt::format("\"{}\" is not {}", text.ToString(), target));
  return *parsed;
}

[[noreturn]] void ThrowNotAScalar(const char* target) {
  throw DataError(fmt::format("An array, a map or a binary cannot be converted to {}", target));
}

// `whole` has no fraction.
std::int64_t CheckedLong(double whole) {
  constexpr double LIMIT = 0x1p63;
  // 2^63 itself is excluded, being one more than the largest 64-bit integer. The condition is
  // written negated so that NaN, which fails both comparisons, throws as well.
  if (!(whole >= -LIMIT && whole < LIMIT)) throw DataRangeError(fmt::format("{} is out of range", whole));
  return static_cast<std::int64_t>(whole);
}

template <std::integral T>
T Narrowed(std::int64_t value) {
  if (!std::in_range<T>(value)) throw DataRangeError(fmt::format("{} is out of range", value));
  return static_cast<T>(value);
}

void AppendJsonText(std::string& json, const std::string& text) {
  json += '"';
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') json += '\\';
    if (static_cast<unsigned char>(letter) >= 0x20)
      json += letter;
    else
      json += letter == '\n' ? "\\n" : fmt::format("\\u{:04x}", static_cast<int>(letter));
  }
  json += '"';
}

void AppendJson(std::string& json, const Data& value) {
  const char* separator = "";
  if (value.IsArray()) {
    json += '[';
    // The exchange yields an empty text the first time and a comma from then on, so no comma leads
    // or trails.
    for (const Data& element : value) AppendJson(json += std::exchange(separator, ","), element);
    json += ']';
  } else if (value.IsObject()) {
    json += '{';
    for (const auto& [key, element] : value.ToObject()) {
      AppendJsonText(json += std::exchange(separator, ","), key);
      AppendJson(json += ':', element);
    }
    json += '}';
  } else if (value.Kind() == DataKind::String) {
    AppendJsonText(json, value.ToString());
  } else if (value.Kind() == DataKind::Boolean) {
    json += value.ToBool() ? "true" : "false";
  } else {
    // Nil needs its own word, since its ToString is empty and would leave a hole in the JSON.
    json += value.HasValue() ? value.ToString() : "null";
  }
}

}  // namespace

thread_local int StrictFigures::held = 0;

Data::Data(double value) : node{DataKind::Double, 0, {.real = value}} {}

Data::Data(std::string text) {
  // The text moves to its shared place before the node takes its address. Moving a short string
  // afterwards would leave the node pointing at the old buffer.
  auto kept = std::make_shared<const std::string>(std::move(text));
  node = {DataKind::String, static_cast<std::uint32_t>(kept->size()), {.bytes = kept->data()}};
  document = std::move(kept);
}

Data Data::Array(std::vector<Data> elements) {
  auto built = std::make_shared<BuiltContainer>();
  built->children = std::move(elements);
  for (const Data& child : built->children) built->nodes.push_back(child.node);
  // The address of the nodes is taken only once all are in, as a growing vector moves its
  // contents.
  return {{DataKind::Array, static_cast<std::uint32_t>(built->nodes.size()), {.items = built->nodes.data()}}, built};
}

Data Data::Map(std::vector<std::pair<std::string, Data>> entries) {
  std::vector<Data> alternating;
  for (auto& [key, value] : entries) {
    alternating.emplace_back(std::move(key));
    alternating.push_back(std::move(value));
  }
  Data map = Array(std::move(alternating));
  map.node.kind = DataKind::Map;
  // A map is laid out as key, value, key, value, and its size counts entries: two entries make
  // four nodes and a size of 2.
  map.node.size /= 2;
  return map;
}

Data Data::operator[](std::string_view key) const {
  for (std::size_t entry = 0; entry < static_cast<std::size_t>(Count()); ++entry) {
    // Entry i has its key at 2i and its value at 2i + 1. The first match wins, and a missing key
    // gives an empty value, so lookups can be chained.
    if (node.items[2 * entry].Bytes() == key) return {node.items[2 * entry + 1], document};
  }
  return {};
}

Data Data::operator[](std::int64_t position) const {
  // Something that is no array yields an empty value, while a position outside a real array
  // throws.
  if (!IsArray()) return {};
  if (position < 0 || position >= node.size) {
    throw std::out_of_range(fmt::format("Position {} lies outside an array of {}", position, node.size));
  }
  // A binary holds raw bytes and no nodes, so each byte is made into a number from 0 to 255.
  if (node.kind == DataKind::Binary) return static_cast<std::uint8_t>(node.bytes[position]);
  return {node.items[position], document};
}

std::vector<std::string> Data::Keys() const {
  std::vector<std::string> keys;
  for (std::size_t entry = 0; entry < static_cast<std::size_t>(Count()); ++entry) {
    keys.push_back(ValidUtf8(node.items[2 * entry].Bytes()));
  }
  return keys;
}

// Keeps the order and any repeated keys, unlike a lookup by key, which sees only the first.
std::vector<std::pair<std::string, Data>> Data::ToObject() const {
  std::vector<std::pair<std::string, Data>> entries;
  for (std::size_t entry = 0; entry < static_cast<std::size_t>(Count()); ++entry) {
    entries.emplace_back(ValidUtf8(node.items[2 * entry].Bytes()), Data(node.items[2 * entry + 1], document));
  }
  return entries;
}

int Data::ToInt() const {
  const std::int64_t value = ToLong();
  if (!std::in_range<int>(value)) throw DataRangeError(fmt::format("{} is out of range", value));
  return static_cast<int>(value);
}

std::int64_t Data::ToLong() const {
  switch (node.kind) {
    case DataKind::Nil: return 0;
    case DataKind::Boolean:
    case DataKind::Integer: return node.integer;
    // Rounds to the nearest whole number, in the default mode with halves going to the even one:
    // 2.5 gives 2 and 3.5 gives 4. The converters below cut the fraction off instead.
    case DataKind::Double: return CheckedLong(std::nearbyint(node.real));
    case DataKind::String: return Require(TryParseLong(node.Bytes()), *this, "a 64-bit integer");
    default: ThrowNotAScalar("an integer");
  }
}

// NaN and infinity pass as they are: a table's rate that is no number counts as nothing where it is used, and every
// conversion to an integer or a float refuses what does not fit.
double Data::ToDouble() const { return ToAnyDouble(); }

double Data::ToAnyDouble() const {
  switch (node.kind) {
    case DataKind::Nil: return 0;
    case DataKind::Boolean:
    case DataKind::Integer: return static_cast<double>(node.integer);
    case DataKind::Double: return node.real;
    // Commas are dropped before parsing, so "1,234.5" reads as 1234.5.
    case DataKind::String: return Require(TryParseDouble(Replace(node.Bytes(), ",", "")), *this, "a number");
    default: ThrowNotAScalar("a number");
  }
}

bool Data::ToBool() const {
  if (IsArray() || IsObject()) ThrowNotAScalar("a boolean");
  if (node.kind != DataKind::String) return ToDouble() != 0;
  return Require(TryParseBool(node.Bytes()), *this, "a boolean");
}

std::string Data::ToString() const {
  switch (node.kind) {
    case DataKind::Nil: return {};
    // Capitalized here, while AppendJson writes booleans in lower case.
    case DataKind::Boolean: return node.integer ? "True" : "False";
    case DataKind::Integer: return std::to_string(node.integer);
    case DataKind::Double: return fmt::format("{}", node.real);
    case DataKind::String: return ValidUtf8(node.Bytes());
    default: {
      std::string json;
      AppendJson(json, *this);
      return json;
    }
  }
}

std::string Data::ToString(std::size_t mostCharacters) const {
  // No character of UTF-8 takes more than four bytes, so those past the most are never read.
  std::string text = node.kind == DataKind::String
                         ? ValidUtf8(node.Bytes().substr(0, std::min<std::size_t>(node.size, mostCharacters * 4)))
                         : ToString();
  // The byte cut may split a character, but in valid text only one past the most. With a limit of
  // 2, three characters of three bytes each are cut to 8 bytes; the loop stops after 6, and the
  // broken rest is dropped.
  std::size_t end = 0;
  for (std::size_t count = 0; end < text.size() && count < mostCharacters; ++count) NextCodePoint(text, end);
  text.resize(end);
  return text;
}

DateTime Data::ToDateTime() const {
  if (!HasValue()) throw DataError("The empty value has no date");
  if (node.kind == DataKind::String) {
    const std::optional<DateTime> parsed = DateTime::TryParse(node.Bytes());
    if (!parsed) throw DateTextError(fmt::format("\"{}\" is not a date", ToString()));
    return *parsed;
  }
  // A boolean or a container gives the earliest date instead of an error.
  if (!IsNumeric()) return DateTime::MinValue();
  constexpr double FIRST_SECOND = -62'135'596'800, LAST_SECOND = 253'402'300'799;  // of the years 1 to 9999
  const double seconds = ToDouble();
  // Negated for NaN, as in CheckedLong. The check comes before the seconds are added to the epoch,
  // so the sum stays within the years a date can hold.
  if (!(seconds >= FIRST_SECOND && seconds <= LAST_SECOND)) throw DataRangeError(fmt::format("{} is no date", seconds));
  return DateTime::UnixEpoch().AddSeconds(seconds).ToLocalTime();
}

DateTime Data::ToDateTimeWithin() const {
  try {
    return ToDateTime();
  } catch (const DataRangeError&) {
    // Only a range error is clamped. 1e12 seconds lies past the year 9999 and gives the latest
    // date; NaN is not above 0 and gives the earliest.
    return ToDouble() > 0 ? DateTime::MaxValue() : DateTime::MinValue();
  }
}

DataGrid Data::To2DArray() const { return DataGrid(*this); }

DataGrid::DataGrid(Data sent) : table(std::move(sent)) {
  if (!table.IsArray()) return;
  const Data first = table[0];
  // A number in front marks the compact layout: the column count, then the cells row by row. With
  // 3 in front and six cells the length is 7, and (7 - 1) / 3 gives 2 rows; cells that do not fill
  // a row are left out.
  compact = first.IsNumeric();
  if (compact) {
    columns = first.ToInt();
    if (columns < 0) throw DataError("A table has a negative number of columns");
    // Zero columns are caught here, as the division would otherwise be by zero.
    rows = columns == 0 ? 0 : (table.Length() - 1) / columns;
    return;
  }
  rows = table.Length();
  columns = first.Length();
  for (const Data& row : table) {
    if (!row.IsArray()) throw DataError("A row of a table is not an array");
    // The first row sets the width. A shorter row is accepted, and At fills its missing cells with
    // empty values.
    if (row.Length() > columns) throw std::out_of_range("A row of a table is longer than the first");
  }
}

Data DataGrid::At(int row, int column) const {
  if (row < 0 || row >= rows || column < 0 || column >= columns) throw std::out_of_range("No such cell in a table");
  // Skips the leading count: with 3 columns, row 1 and column 2 lie at 1 + 3 + 2 = 6. The row is
  // widened first, so that the product cannot overflow an `int`.
  if (compact) return table[1 + std::int64_t{row} * columns + column];
  const Data cells = table[row];
  return column < cells.Length() ? cells[column] : Data();
}

std::int16_t DataConverter<std::int16_t>::Convert(const Data& data) {
  return Narrowed<std::int16_t>(CheckedLong(std::trunc(data.ToDouble())));
}

float DataConverter<float>::Convert(const Data& data) {
  const double value = data.ToDouble();
  // Only finite values are checked, because a float has its own infinity and NaN and takes them
  // over unchanged.
  if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
    throw DataRangeError(fmt::format("{} is out of range", value));
  }
  return static_cast<float>(value);
}

std::uint32_t DataConverter<std::uint32_t>::Convert(const Data& data) {
  // The fraction goes before the range check, so -0.5 becomes 0 and passes, while -1 throws.
  return Narrowed<std::uint32_t>(CheckedLong(std::trunc(data.ToDouble())));
}

void RequireArray(const Data& data, std::string_view targetName) {
  if (data.IsArray() && data.Length() > MOST_LISTED) {
    throw DataError(
        fmt::format("A list of {} values is longer than any list the game takes ({})", data.Length(), MOST_LISTED));
  }
  // An empty value passes like an array, so a list that was not sent is no error here.
  if (!data.HasValue() || data.IsArray()) return;
  throw DataError(
      fmt::format("\"{0}\"を{1}に変換しようとしていますが、配列でないため変換できません", data.ToString(), targetName));
}

}  // namespace olvane
