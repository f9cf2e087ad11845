/*
 * Packs map rows into byte strings and makes them again on demand. `Add` numbers the row's keys,
 * writes its values through `Write` and replaces a value unchanged within the run by one byte;
 * `operator[]` replays the run from its first row, noting where each key's latest value lies, and
 * decodes just those through `Read`. `Write`, `Read` and `Reader::Skip` share one format and must
 * change together. Key numbers are positions in `keys`, so that list may only grow.
 */
#include "model/livebattle/packed_rows.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace olvane {
namespace {

constexpr int CHUNK_BITS = 14;
constexpr std::size_t CHUNK = std::size_t{1} << CHUNK_BITS;
constexpr std::size_t ROWS_PER_RUN = 32;

// A tag: the kind in its low three bits, and above them a count, a length or a small number, or 31 when that follows.
enum Kind : std::uint8_t { NIL, BOOLEAN, INTEGER, REAL, TEXT, BYTES, ARRAY, MAP };
constexpr std::uint8_t FOLLOWS = 31;
// This is byte 8. A nil value is written as byte 0, so the two can't be confused.
constexpr std::uint8_t REPEAT = NIL | 1 << 3;  // the value of the same key in the row before

// Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02.
void PutNumber(std::string& out, std::uint64_t number) {
  for (; number >= 0x80; number >>= 7) out += static_cast<char>((number & 0x7F) | 0x80);
  out += static_cast<char>(number);
}

// An integer 5 fits in one byte, 2 | 5 << 3 = 42. A text of 40 bytes takes tag 252 and then the
// number 40. A count of exactly 31 must follow too, since 31 in the tag is the mark for that.
void PutTag(std::string& out, Kind kind, std::uint64_t small) {
  if (small < FOLLOWS) {
    out += static_cast<char>(kind | small << 3);
  } else {
    out += static_cast<char>(kind | FOLLOWS << 3);
    PutNumber(out, small);
  }
}

void PutBytes(std::string& out, Kind kind, std::string_view bytes) {
  PutTag(out, kind, bytes.size());
  out += bytes;
}

}  // namespace

// A cursor over packed bytes that moves past what it reads. Running out of bytes throws instead of
// reading beyond `end`.
struct PackedRows::Reader {
  const char* at;
  const char* end;

  std::uint8_t Byte() {
    if (at == end) throw std::out_of_range("a packed row ends early");
    return static_cast<std::uint8_t>(*at++);
  }
  std::uint64_t Number() {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t byte = Byte();
      number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return number;
    }
  }
  std::uint64_t Small(std::uint8_t tag) { return tag >> 3 == FOLLOWS ? Number() : tag >> 3; }
  std::string_view Bytes(std::size_t size) {
    // Compared with the bytes left, as adding a huge `size` to `at` could overflow the pointer.
    if (static_cast<std::size_t>(end - at) < size) throw std::out_of_range("a packed row ends early");
    const std::string_view bytes(at, size);
    at += size;
    return bytes;
  }
  // Passes over one value.
  void Skip() {
    const std::uint8_t tag = Byte();
    switch (tag & 7) {
      case NIL:
      case BOOLEAN: return;
      // The number is still zigzag coded here if it follows the tag, which doesn't matter when it
      // is only passed over.
      case INTEGER: return static_cast<void>(Small(tag));
      case REAL: return static_cast<void>(Bytes(sizeof(double)));
      case TEXT:
      case BYTES: return static_cast<void>(Bytes(Small(tag)));
      case ARRAY:
        for (std::uint64_t left = Small(tag); left > 0; --left) Skip();
        return;
      default:
        for (std::uint64_t left = Small(tag); left > 0; --left) {
          Bytes(Number());
          Skip();
        }
    }
  }
};

// A linear search, suited to the few distinct keys that rows share. A new key extends `keys`,
// `lastValues` and `hasLastValue` together, so one number indexes all three.
std::uint32_t PackedRows::KeyNumber(const std::string& key) {
  const auto known = std::find(keys.begin(), keys.end(), key);
  if (known != keys.end()) return static_cast<std::uint32_t>(known - keys.begin());
  keys.push_back(key);
  lastValues.emplace_back();
  hasLastValue.push_back(false);
  return static_cast<std::uint32_t>(keys.size() - 1);
}

void PackedRows::Write(std::string& out, const Data& value) const {
  switch (value.Kind()) {
    case DataKind::Nil: out += static_cast<char>(NIL); return;
    case DataKind::Boolean: out += static_cast<char>(BOOLEAN | (value.ToBool() ? 1 << 3 : 0)); return;
    case DataKind::Integer: {
      const std::int64_t number = value.ToLong();
      if (number >= 0 && number < FOLLOWS) return PutTag(out, INTEGER, static_cast<std::uint64_t>(number));
      out += static_cast<char>(INTEGER | FOLLOWS << 3);
      // Zigzag keeps small negatives short: -1 becomes 1, -2 becomes 3 and 31 becomes 62. A plain
      // cast would make -1 take ten bytes.
      return PutNumber(out, (static_cast<std::uint64_t>(number) << 1) ^ static_cast<std::uint64_t>(number >> 63));
    }
    case DataKind::Double: {
      const double real = value.ToDouble();
      char bytes[sizeof real];
      // The double's bytes are copied in the machine's own order, which suits rows that are read
      // back in the same process.
      std::memcpy(bytes, &real, sizeof real);
      out += static_cast<char>(REAL);
      out.append(bytes, sizeof bytes);
      return;
    }
    case DataKind::String: return PutBytes(out, TEXT, value.ToString());
    case DataKind::Binary: {
      std::string bytes;
      for (int at = 0; at < value.Length(); ++at) bytes += static_cast<char>(value[at].ToInt());
      return PutBytes(out, BYTES, bytes);
    }
    case DataKind::Array:
      PutTag(out, ARRAY, static_cast<std::uint64_t>(value.Length()));
      for (const Data& element : value) Write(out, element);
      return;
    case DataKind::Map:
      PutTag(out, MAP, static_cast<std::uint64_t>(value.Count()));
      // Keys of nested maps are written out as text; only a row's own keys are numbered.
      for (const auto& [key, entry] : value.ToObject()) {
        PutNumber(out, key.size());
        out += key;
        Write(out, entry);
      }
      return;
  }
}

bool PackedRows::Add(const Data& row) {
  if (!row.IsObject()) return false;
  const std::vector<std::pair<std::string, Data>> entries = row.ToObject();
  const bool standsAlone = starts.size() % ROWS_PER_RUN == 0;
  // Forgetting the last values at rows 0, 32, 64 and so on keeps a repeat from pointing back
  // beyond its run, where the replay in `operator[]` doesn't look.
  if (standsAlone) std::fill(hasLastValue.begin(), hasLastValue.end(), false);

  std::vector<std::uint32_t> numbers;
  for (const auto& [key, value] : entries) numbers.push_back(KeyNumber(key));
  // The keys must match in order as well, since values are stored without their keys.
  const bool sameKeys = !standsAlone && numbers == lastKeys;
  std::string packed;
  // The lowest bit tells whether the key numbers are left out: three new keys give 6 and then
  // their numbers, the same three again give just 7.
  PutNumber(packed, entries.size() << 1 | (sameKeys ? 1 : 0));
  if (!sameKeys) {
    for (const std::uint32_t number : numbers) PutNumber(packed, number);
  }
  std::string value;
  for (std::size_t at = 0; at < entries.size(); ++at) {
    const std::uint32_t number = numbers[at];
    value.clear();
    Write(value, entries[at].second);
    // Values are compared in packed form, nested ones included. A key missing from some rows keeps
    // its last value, so a repeat can refer to a row further back in the run.
    if (hasLastValue[number] && lastValues[number] == value) {
      packed += static_cast<char>(REPEAT);
    } else {
      packed += value;
      lastValues[number] = value;
      hasLastValue[number] = true;
    }
  }
  lastKeys = std::move(numbers);

  // A row is never split over chunks. One larger than `CHUNK` gets a chunk of its own, starting at
  // 0, so a start within a chunk always fits in `CHUNK_BITS` bits.
  if (chunks.empty() || chunks.back().size() + packed.size() > CHUNK) {
    chunks.emplace_back().reserve(std::max(CHUNK, packed.size()));
  }
  // Byte 100 of chunk 2 gives 2 << 14 | 100 = 32868.
  starts.push_back(static_cast<std::uint32_t>((chunks.size() - 1) << CHUNK_BITS | chunks.back().size()));
  chunks.back() += packed;
  return true;
}

// Decodes one value and leaves `in` just behind it, which the recursion for arrays and maps relies
// on. Repeat marks must be resolved beforehand, as their tag would read as nil here.
Data PackedRows::Read(Reader& in) const {
  const std::uint8_t tag = in.Byte();
  switch (tag & 7) {
    case NIL: return {};
    case BOOLEAN: return tag >> 3 != 0;
    case INTEGER: {
      if (tag >> 3 != FOLLOWS) return static_cast<std::int64_t>(tag >> 3);
      const std::uint64_t zigzag = in.Number();
      // Undoes the zigzag: 1 becomes -1 again and 62 becomes 31.
      return static_cast<std::int64_t>((zigzag >> 1) ^ (0 - (zigzag & 1)));
    }
    case REAL: {
      double real = 0;
      std::memcpy(&real, in.Bytes(sizeof real).data(), sizeof real);
      return real;
    }
    case TEXT: return std::string(in.Bytes(in.Small(tag)));
    case BYTES: {
      std::vector<Data> bytes;
      for (const char byte : in.Bytes(in.Small(tag))) bytes.emplace_back(static_cast<std::uint8_t>(byte));
      return Data::Array(std::move(bytes));
    }
    case ARRAY: {
      std::vector<Data> elements;
      for (std::uint64_t left = in.Small(tag); left > 0; --left) elements.push_back(Read(in));
      return Data::Array(std::move(elements));
    }
    default: {
      std::vector<std::pair<std::string, Data>> entries;
      for (std::uint64_t left = in.Small(tag); left > 0; --left) {
        std::string key(in.Bytes(in.Number()));
        entries.emplace_back(std::move(key), Read(in));
      }
      return Data::Map(std::move(entries));
    }
  }
}

Data PackedRows::operator[](std::size_t index) const {
  if (index >= starts.size()) throw std::out_of_range("no packed row " + std::to_string(index));
  // From the last row that stands alone up to this one, each key's latest value.
  std::vector<std::uint32_t> rowKeys;
  std::vector<std::string_view> latest(keys.size());
  // For row 70 this reads rows 64 to 70.
  for (std::size_t row = index - index % ROWS_PER_RUN; row <= index; ++row) {
    const std::string& chunk = chunks[starts[row] >> CHUNK_BITS];
    Reader in{chunk.data() + (starts[row] & (CHUNK - 1)), chunk.data() + chunk.size()};
    const std::uint64_t header = in.Number();
    // With the bit set, `rowKeys` still holds the keys of the row before. The first row of a run
    // never has it set, so the list is filled before its first use.
    if (!(header & 1)) {
      rowKeys.resize(header >> 1);
      for (std::uint32_t& number : rowKeys) number = static_cast<std::uint32_t>(in.Number());
    }
    for (const std::uint32_t number : rowKeys) {
      // A repeat leaves `latest` as it is, already showing the value meant.
      if (in.at != in.end && static_cast<std::uint8_t>(*in.at) == REPEAT) {
        in.Byte();
        continue;
      }
      const char* start = in.at;
      in.Skip();
      // Just the place is noted, so values that a later row replaces are never decoded. The views
      // point into `chunks` and hold only while no row is added.
      latest.at(number) = std::string_view(start, static_cast<std::size_t>(in.at - start));
    }
  }
  std::vector<std::pair<std::string, Data>> entries;
  for (const std::uint32_t number : rowKeys) {
    Reader in{latest[number].data(), latest[number].data() + latest[number].size()};
    entries.emplace_back(keys[number], Read(in));
  }
  return Data::Map(std::move(entries));
}

// Counts reserved room, not bytes in use. The key names and the last values kept for packing are
// left out.
std::size_t PackedRows::Bytes() const {
  std::size_t bytes = starts.capacity() * sizeof(std::uint32_t);
  for (const std::string& chunk : chunks) bytes += chunk.capacity();
  return bytes;
}

}  // namespace olvane
