#include "net/message_pack_reader.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory_resource>
#include <vector>

namespace olvane {
namespace {

// What the nodes of one decode point into.
struct Document {
  std::shared_ptr<const std::string> bytes;
  std::pmr::monotonic_buffer_resource nodes;
};

[[noreturn]] void Fail(const char* reason) { throw DataError(std::string("MessagePack: ") + reason); }

// Made from two words, so that the compiler need not keep the padding after the kind through every path.
static_assert(std::endian::native == std::endian::little && offsetof(DataNode, size) == 4 &&
              offsetof(DataNode, integer) == 8);
DataNode Node(DataKind kind, std::uint32_t size, std::uint64_t bits) {
  struct Words {
    std::uint64_t head, body;
  };
  return std::bit_cast<DataNode>(Words{static_cast<std::uint64_t>(kind) | std::uint64_t{size} << 32, bits});
}

DataNode Integer(std::int64_t value) { return Node(DataKind::Integer, 0, static_cast<std::uint64_t>(value)); }
DataNode Boolean(bool value) { return Node(DataKind::Boolean, 0, value); }
DataNode Double(double value) { return Node(DataKind::Double, 0, std::bit_cast<std::uint64_t>(value)); }

// Where decoding stands, and where the document ends.
struct Cursor {
  const char* next;
  const char* end;
  // Before this there is room for any number or text header: the end less the longest of them, or the start of a
  // document shorter than that.
  const char* roomy;
};

class Decoder {
 public:
  // A type byte and an eight-byte number: with more than this left, no number or text header needs its length checked.
  static constexpr std::size_t LONGEST_SCALAR = 9;

  Decoder(Document& document, MapCapture* capture, std::size_t maxValues)
      : nodes(document.nodes),
        capture(capture),
        next(document.bytes->data()),
        end(next + document.bytes->size()),
        roomy(end - std::min<std::size_t>(document.bytes->size(), LONGEST_SCALAR)),
        nodesLeft(document.bytes->size()),
        valuesLeft(maxValues) {}

  // Decodes one value at `at`, which the container loops keep in a local: a member would be reloaded after every
  // node they store, as the compiler cannot tell the nodes from the decoder. Inlined into those loops.
  [[gnu::always_inline]] DataNode ReadValue(Cursor& at) {
    if (at.next < at.roomy) [[likely]]
      return ReadValueWithRoom(at);
    next = at.next;
    const DataNode node = ReadCheckedValue();
    at.next = next;
    return node;
  }

  DataNode ReadValue() {
    Cursor at{next, end, roomy};
    const DataNode node = ReadValue(at);
    next = at.next;
    return node;
  }

 private:
  // One jump on the type byte, for the formats that fill tables, whose lengths then need no checks.
  [[gnu::always_inline]] DataNode ReadValueWithRoom(Cursor& at) {
    const char* from = at.next;
    const auto type = static_cast<std::uint8_t>(*from);
    switch (type) {
      case 0x00 ... 0x7f: return at.next = from + 1, Integer(type);
      case 0xe0 ... 0xff: return at.next = from + 1, Integer(static_cast<std::int8_t>(type));
      // Short and longer texts share a column as often as not, and so share a case, choosing without a jump.
      case 0xa0 ... 0xbf:
      case 0xd9: {
        const bool longer = type == 0xd9;
        const std::uint32_t length = longer ? Load<std::uint8_t>(from + 1) : type & 0x1f;
        return at.next = from + 1 + longer, ReadBytes(at, DataKind::String, length);
      }
      case 0xc0:
      case 0xc1: return at.next = from + 1, Node(DataKind::Nil, 0, 0);
      // One case for both, so that a column of mixed booleans does not keep mispredicting the jump.
      case 0xc2:
      case 0xc3: return at.next = from + 1, Boolean(type & 1);
      case 0xca: return at.next = from + 5, Double(std::bit_cast<float>(Load<std::uint32_t>(from + 1)));
      case 0xcb: return at.next = from + 9, Double(std::bit_cast<double>(Load<std::uint64_t>(from + 1)));
      case 0xcc: return at.next = from + 2, Integer(Load<std::uint8_t>(from + 1));
      case 0xcd: return at.next = from + 3, Integer(Load<std::uint16_t>(from + 1));
      case 0xce: return at.next = from + 5, Integer(Load<std::uint32_t>(from + 1));
      case 0xd3: return at.next = from + 9, Integer(static_cast<std::int64_t>(Load<std::uint64_t>(from + 1)));
      case 0xd0: return at.next = from + 2, Integer(static_cast<std::int8_t>(Load<std::uint8_t>(from + 1)));
      case 0xd1: return at.next = from + 3, Integer(static_cast<std::int16_t>(Load<std::uint16_t>(from + 1)));
      case 0xd2: return at.next = from + 5, Integer(static_cast<std::int32_t>(Load<std::uint32_t>(from + 1)));
      case 0x80 ... 0x9f: {
        next = from + 1;
        const DataNode node = ReadLongValue(type);
        at.next = next;
        return node;
      }
      default: {
        // Out of line, and through the member, so that the loops can keep `at` in registers.
        next = at.next;
        const DataNode node = ReadCheckedValue();
        at.next = next;
        return node;
      }
    }
  }

  [[gnu::noinline]] DataNode ReadCheckedValue() {
    Cursor at{next, end, roomy};
    const DataNode node = ReadCheckedValue(at);
    next = at.next;
    return node;
  }

  // Checks each length as it reads: near the end of the document, and for the formats that tables seldom hold.
  DataNode ReadCheckedValue(Cursor& at) {
    const auto type = Read<std::uint8_t>(at);
    if (type <= 0x7f) return Integer(type);
    if (type >= 0xe0) return Integer(static_cast<std::int8_t>(type));
    if (type >= 0xa0 && type <= 0xbf) return ReadBytes(at, DataKind::String, type & 0x1f);
    switch (type) {
      case 0xc0:
      case 0xc1: return {};
      case 0xc2: return Boolean(false);
      case 0xc3: return Boolean(true);
      case 0xca: return Double(std::bit_cast<float>(Read<std::uint32_t>(at)));
      case 0xcb: return Double(std::bit_cast<double>(Read<std::uint64_t>(at)));
      case 0xcc: return Integer(Read<std::uint8_t>(at));
      case 0xcd: return Integer(Read<std::uint16_t>(at));
      case 0xce: return Integer(Read<std::uint32_t>(at));
      case 0xcf: return Integer(Unsigned64(Read<std::uint64_t>(at)));
      case 0xd3: return Integer(static_cast<std::int64_t>(Read<std::uint64_t>(at)));
      case 0xd0: return Integer(static_cast<std::int8_t>(Read<std::uint8_t>(at)));
      case 0xd1: return Integer(static_cast<std::int16_t>(Read<std::uint16_t>(at)));
      case 0xd2: return Integer(static_cast<std::int32_t>(Read<std::uint32_t>(at)));
      case 0xd9: return ReadBytes(at, DataKind::String, Read<std::uint8_t>(at));
      default: {
        next = at.next;
        const DataNode node = ReadLongValue(type);
        at.next = next;
        return node;
      }
    }
  }

  // Containers, and the formats that tables seldom hold; reads and moves `next`.
  DataNode ReadLongValue(std::uint8_t type) {
    if (type <= 0x8f) return ReadMap(type & 0x0f);
    if (type <= 0x9f) return ReadArray(type & 0x0f);
    switch (type) {
      case 0xc4: return ReadBytes(DataKind::Binary, Read<std::uint8_t>());
      case 0xc5: return ReadBytes(DataKind::Binary, Read<std::uint16_t>());
      case 0xc6: return ReadBytes(DataKind::Binary, Read<std::uint32_t>());
      case 0xc7: return SkipExtension(Read<std::uint8_t>());
      case 0xc8: return SkipExtension(Read<std::uint16_t>());
      case 0xc9: return SkipExtension(Read<std::uint32_t>());
      case 0xda: return ReadBytes(DataKind::String, Read<std::uint16_t>());
      case 0xdb: return ReadBytes(DataKind::String, Read<std::uint32_t>());
      case 0xdc: return ReadArray(Read<std::uint16_t>());
      case 0xdd: return ReadArray(Read<std::uint32_t>());
      case 0xde: return ReadMap(Read<std::uint16_t>());
      case 0xdf: return ReadMap(Read<std::uint32_t>());
      default: return SkipExtension(std::size_t{1} << (type - 0xd4));  // fixext 1 to 16 are all that is left
    }
  }

  static std::int64_t Unsigned64(std::uint64_t value) {
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      Fail("a number is beyond the signed 64-bit range");
    }
    return static_cast<std::int64_t>(value);
  }

  static const char* Take(Cursor& at, std::size_t length) {
    if (length > static_cast<std::size_t>(at.end - at.next)) Fail("the document ends inside a value");
    return std::exchange(at.next, at.next + length);
  }

  // Big-endian, from bytes known to be there.
  template <class Unsigned>
  static Unsigned Load(const char* bytes) {
    Unsigned value;
    std::memcpy(&value, bytes, sizeof(Unsigned));
    if constexpr (sizeof(Unsigned) == 2) return __builtin_bswap16(value);
    if constexpr (sizeof(Unsigned) == 4) return __builtin_bswap32(value);
    if constexpr (sizeof(Unsigned) == 8) return __builtin_bswap64(value);
    return value;
  }

  template <class Unsigned>
  static Unsigned Read(Cursor& at) {
    const char* bytes = Take(at, sizeof(Unsigned));
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
      value = static_cast<Unsigned>(value << 8 | static_cast<std::uint8_t>(bytes[i]));
    }
    return value;
  }

  template <class Unsigned>
  Unsigned Read() {
    Cursor at{next, end, roomy};
    const Unsigned value = Read<Unsigned>(at);
    next = at.next;
    return value;
  }

  static DataNode ReadBytes(Cursor& at, DataKind kind, std::uint32_t length) {
    return Node(kind, length, reinterpret_cast<std::uintptr_t>(Take(at, length)));
  }

  DataNode ReadBytes(DataKind kind, std::uint32_t length) {
    Cursor at{next, end, roomy};
    const DataNode node = ReadBytes(at, kind, length);
    next = at.next;
    return node;
  }

  DataNode SkipExtension(std::size_t length) {
    Cursor at{next, end, roomy};
    Take(at, 1 + length);
    next = at.next;
    return {};
  }

  // Every value takes at least a byte, so a sound document never declares more values than it has bytes. Counting
  // over the whole document stops nested containers from each claiming the same remaining bytes.
  DataNode* EnterContainer(std::size_t count) {
    if (++depth > MessagePackReader::MAX_DEPTH) Fail("the document is nested too deeply");
    if (count > static_cast<std::size_t>(end - next) || count > nodesLeft) Fail("a count exceeds the document");
    if (count > valuesLeft) Fail("the document holds more values than it may");
    nodesLeft -= count;
    valuesLeft -= count;
    if (count == 0) return nullptr;
    return static_cast<DataNode*>(nodes.allocate(count * sizeof(DataNode), alignof(DataNode)));
  }

  // The loops of these two decode nearly every value. Each starts a cache line, so that how fast they run depends on
  // their own code and not on where the linker happens to put them.
  [[gnu::aligned(64)]] DataNode ReadArray(std::uint32_t count) {
    DataNode* items = EnterContainer(count);
    Cursor at{next, end, roomy};
    for (std::uint32_t i = 0; i < count; ++i) items[i] = ReadValue(at);
    next = at.next;
    --depth;
    return {DataKind::Array, count, {.items = items}};
  }

  [[gnu::aligned(64)]] DataNode ReadMap(std::uint32_t count) {
    DataNode* items = EnterContainer(2 * std::size_t{count});
    std::size_t kept = 0;
    Cursor at{next, end, roomy};
    for (std::uint32_t i = 0; i < count; ++i) {
      const DataNode key = ReadValue(at);
      const bool named = key.kind == DataKind::String;
      DataNode value;
      if (capture) {
        next = at.next;
        value = ReadCapturedValue(named ? key.Bytes() : std::string_view{});
        at.next = next;
      } else {
        value = ReadValue(at);
      }
      if (!named) continue;
      items[2 * kept] = key;
      items[2 * kept + 1] = value;
      ++kept;
    }
    next = at.next;
    RefuseRepeatedKeys(items, kept);
    --depth;
    return {DataKind::Map, static_cast<std::uint32_t>(kept), {.items = items}};
  }

  DataNode ReadCapturedValue(std::string_view key) {
    levels.push_back(key);
    const bool wanted = capture->Capture(levels);
    const char* start = next;
    const DataNode value = ReadValue();
    if (wanted) capture->Captured(levels, {start, next});
    levels.pop_back();
    return value;
  }

  // Up to this many keys, comparing each with those before it is cheaper than sorting them.
  static constexpr std::size_t FEW_KEYS = 16;

  // Keys of one length mostly differ in their first byte already.
  static bool SameKey(const DataNode& a, const DataNode& b) {
    if (a.size != b.size) return false;
    return a.size == 0 || (a.bytes[0] == b.bytes[0] && std::memcmp(a.bytes + 1, b.bytes + 1, a.size - 1) == 0);
  }

  // One of 64 buckets for a key, from its length and its two ends.
  static unsigned Bucket(const DataNode& key) {
    const unsigned ends = key.size == 0 ? 0
                                        : static_cast<std::uint8_t>(key.bytes[0]) * 131u +
                                              static_cast<std::uint8_t>(key.bytes[key.size - 1]);
    return ((key.size * 2654435761u) ^ (ends * 40503u)) >> 26;
  }

  void RefuseRepeatedKeys(const DataNode* items, std::size_t count) {
    if (count <= FEW_KEYS) {
      // A key is compared with the earlier ones only when its bucket is taken, which in a map of different keys is
      // seldom.
      std::uint64_t taken = 0;
      for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << Bucket(items[2 * i]);
        if (taken & bit) {
          for (std::size_t j = 0; j < i; ++j) {
            if (SameKey(items[2 * i], items[2 * j])) Fail("a map repeats a key");
          }
        }
        taken |= bit;
      }
      return;
    }
    sortedKeys.clear();
    for (std::size_t i = 0; i < count; ++i) sortedKeys.push_back(items[2 * i].Bytes());
    std::ranges::sort(sortedKeys);
    if (std::ranges::adjacent_find(sortedKeys) != sortedKeys.end()) Fail("a map repeats a key");
  }

  std::pmr::memory_resource& nodes;
  MapCapture* capture;
  const char* next;
  const char* end;
  const char* roomy;
  std::size_t nodesLeft;
  std::size_t valuesLeft;
  int depth = 0;
  std::vector<std::string_view> levels;
  std::vector<std::string_view> sortedKeys;
};

}  // namespace

Data MessagePackReader::Unpack(std::string bytes, MapCapture* capture, std::size_t maxValues) {
  return Unpack(std::make_shared<const std::string>(std::move(bytes)), capture, maxValues);
}

Data MessagePackReader::Unpack(std::shared_ptr<const std::string> bytes, MapCapture* capture, std::size_t maxValues) {
  auto document = std::make_shared<Document>();
  document->bytes = std::move(bytes);
  const DataNode root = Decoder(*document, capture, maxValues).ReadValue();
  return {root, std::move(document)};
}

}  // namespace olvane
