/*
 * Stores booleans, 64-bit integers and arrays in a key-value store that takes simple values.
 * Arrays become little-endian bytes and then Base64 text; int and string arrays begin with a type
 * byte that the getters check, while long arrays have none. String arrays add the joined text
 * after a separator. The array setters answer false when they refuse a value or storage fails, and
 * the array getters log unreadable data and return an empty array.
 */
#include "model/preferences/prefs_x.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/text.h"
#include "framework/debug.h"
#include "platform/crypto.h"
#include "platform/key_value_store.h"
#include "platform/preferences.h"

namespace olvane {
namespace {

constexpr std::string_view TAG = "[PrefsX]";
// Each length is stored in a single byte, which holds at most 255.
constexpr int MAX_ENTRY_LENGTH = 255;
// Base64 writes groups of four characters and a block is never empty, so a separator before index
// 4 means damage.
constexpr std::size_t SHORTEST_BASE64 = 4;

std::string BlockOf(PrefsX::ArrayType type) { return std::string(1, static_cast<char>(type)); }

template <class T>
std::string ToLittleEndian(const std::vector<T>& values) {
  std::string bytes;
  for (const T value : values) {
    // The lowest byte goes first whatever the device's own order: the int 300 becomes 2C 01 00 00.
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes += static_cast<char>(value >> 8 * i);
  }
  return bytes;
}

template <class T>
std::vector<T> FromLittleEndian(std::string_view bytes) {
  // GetLongArray catches this; GetIntArray checks the size beforehand and so does not reach it.
  if (bytes.size() % sizeof(T) != 0) throw std::invalid_argument("The bytes end inside a value");
  std::vector<T> values(bytes.size() / sizeof(T));
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The cast to unsigned char keeps a byte such as FF from spreading its sign over the higher
    // bits, and the cast to T lets a byte shift by up to 56 bits. The |= relies on the vector
    // starting at zero.
    values[i / sizeof(T)] |= static_cast<T>(static_cast<unsigned char>(bytes[i])) << 8 * (i % sizeof(T));
  }
  return values;
}

// Empty when the text is not Base64: a sound block holds at least its type.
std::string DecodeBlock(std::string_view text) {
  try {
    return FromBase64(text);
  } catch (const std::invalid_argument&) {
    return "";
  }
}

// Turns a storage failure into false, so that the array setters report it in the same way as a
// refused value.
bool Store(std::string_view key, std::string_view text) {
  try {
    Preferences::SetString(key, text);
    return true;
  } catch (const StorageError&) {
    return false;
  }
}

// Logs an error and gives false or an empty array.
template <class Result, class... Args>
Result Refuse(fmt::format_string<Args...> format, Args&&... args) {
  Debug::LogError(fmt::format(format, std::forward<Args>(args)...));
  return {};
}

template <class Result>
Result Corrupt(std::string_view key) {
  return Refuse<Result>("Corrupt preference file for {}", key);
}

}  // namespace

bool PrefsX::SetBool(std::string_view key, bool value) {
  try {
    Preferences::SetInt(key, value ? 1 : 0);
    return true;
  } catch (const StorageError&) {
    return false;
  }
}

bool PrefsX::GetBool(std::string_view key, bool defaultValue) {
  // Only 1 reads as true; another stored number gives false, not the default.
  return Preferences::HasKey(key) ? Preferences::GetInt(key) == 1 : defaultValue;
}

// Kept as decimal text, so that the value need not fit the store's int.
void PrefsX::SetLong(std::string_view key, std::int64_t value) { Preferences::SetString(key, std::to_string(value)); }

std::int64_t PrefsX::GetLong(std::string_view key, std::int64_t defaultValue) {
  if (!Preferences::HasKey(key)) return defaultValue;
  const std::string text = Preferences::GetString(key);
  // The test is whether parsing succeeded, so a stored "0" is returned as 0 and does not fall back
  // to the default.
  if (const auto value = TryParseLong(text)) return *value;
  Debug::Log(fmt::format("The preference {} holds \"{}\", which is no 64-bit integer", key, text));
  return defaultValue;
}

bool PrefsX::SetLongArray(std::string_view key, const std::vector<std::int64_t>& values) {
  if (key.empty()) return Refuse<bool>("{} SetLongArray() - specified key is null or empty", TAG);
  if (values.empty()) return Refuse<bool>("{} SetLongArray() - specified array is null or has 0 length", TAG);
  // Without a type byte the length is a multiple of 8, so GetIntArray rejects such an entry as
  // corrupt.
  return Store(key, ToBase64(ToLittleEndian(values)));
}

std::vector<std::int64_t> PrefsX::GetLongArray(std::string_view key) {
  if (!Preferences::HasKey(key)) {
    Debug::LogWarning(fmt::format("{} GetLongArray() - <{}> does not exists!", TAG, key));
    return {};
  }
  try {
    // Bad Base64 and a length that ends inside a value both arrive as invalid_argument, and both
    // are logged and give an empty array.
    return FromLittleEndian<std::int64_t>(FromBase64(Preferences::GetString(key)));
  } catch (const std::invalid_argument& error) {
    return Refuse<std::vector<std::int64_t>>("{} GetLongArray() for key <{}> throw exception: {}", TAG, key,
                                             error.what());
  }
}

bool PrefsX::SetIntArray(std::string_view key, const std::vector<int>& values) {
  if (values.empty()) return Refuse<bool>("The Int32 array cannot have 0 entries when setting {}", key);
  return Store(key, ToBase64(BlockOf(ArrayType::Int32) + ToLittleEndian(values)));
}

std::vector<int> PrefsX::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
  using Result = std::vector<int>;
  // A missing key gives defaultSize copies of defaultValue, whereas damaged data below gives an
  // empty array.
  if (!Preferences::HasKey(key)) return Result(defaultSize, defaultValue);
  const std::string block = DecodeBlock(Preferences::GetString(key));
  // One type byte plus four bytes per int leaves a remainder of 1: two ints make 9 bytes. An
  // undecodable text gives an empty block, remainder 0, and is caught here too.
  if (block.size() % sizeof(int) != 1) return Corrupt<Result>(key);
  if (!block.starts_with(BlockOf(ArrayType::Int32))) return Refuse<Result>("{} is not a Int32 array", key);
  return FromLittleEndian<int>(block.substr(1));
}

bool PrefsX::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  if (values.empty()) return Refuse<bool>("The string array cannot have 0 entries when setting {}", key);
  std::string block = BlockOf(ArrayType::String);
  std::string joined;
  for (const std::string& value : values) {
    // Counted in UTF-16 units and not in bytes, to match how GetStringArray cuts the text: "é"
    // takes two bytes in UTF-8 but counts as 1.
    const int length = Utf16Length(value);
    if (length > MAX_ENTRY_LENGTH) {
      // Returns before anything is stored, so one entry that is too long leaves the previous array
      // in place.
      return Refuse<bool>("Strings cannot be longer than 255 characters when setting {}", key);
    }
    block += static_cast<char>(length);
    joined += value;
  }
  // For "ab" and "c" the block holds the type and the lengths 2 and 1, and "abc" follows the
  // separator.
  return Store(key, ToBase64(block) + "|" + joined);
}

std::vector<std::string> PrefsX::GetStringArray(std::string_view key) {
  using Result = std::vector<std::string>;
  if (!Preferences::HasKey(key)) return {};
  const std::string text = Preferences::GetString(key);
  // Base64 has no '|', so the first one is the separator, and entries may contain the character
  // themselves.
  const std::size_t separator = text.find('|');
  if (separator == std::string::npos || separator < SHORTEST_BASE64) return Corrupt<Result>(key);
  const std::string block = DecodeBlock(text.substr(0, separator));
  if (block.empty()) return Corrupt<Result>(key);
  if (!block.starts_with(BlockOf(ArrayType::String))) return Refuse<Result>("{} is not a string array", key);

  Result values;
  const std::string joined = text.substr(separator + 1);
  int start = 0;
  // Read as unsigned, because a length above 127 could otherwise turn negative.
  for (const unsigned char length : block.substr(1)) {
    // Checked before cutting, so lengths that claim more text than is there reject the whole
    // array.
    if (start + length > Utf16Length(joined)) return Corrupt<Result>(key);
    values.push_back(Utf16Substring(joined, start, length));
    start += length;
  }
  return values;
}

// Does not go through Store, so a StorageError reaches the caller.
void PrefsX::SetString(std::string_view key, std::string_view value) { Preferences::SetString(key, value); }

std::string PrefsX::GetString(std::string_view key, std::string_view defaultValue) {
  return Preferences::GetString(key, defaultValue);
}

void PrefsX::DeleteKey(std::string_view key) { Preferences::DeleteKey(key); }

}  // namespace olvane
