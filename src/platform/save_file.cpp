/*
 * Turns typed values into bytes and back, and keeps them in a key-value store with a number for
 * the type beside each. Encode and Decode pick a form by type at compile time and mirror each
 * other, so a change to one needs its match in the other. Load compares the type number before it
 * decodes, and then requires that no bytes are left over. A Batch encodes values as they are added
 * and reaches the store only when a SaveFile saves it.
 */
#include "platform/save_file.h"

#include <fmt/format.h>

#include <charconv>

#include "base/per_run.h"
#include "platform/files.h"
#include "platform/key_value_store.h"

namespace olvane {
namespace {

PerRun<SaveFile> defaultFile;

// The numbers are in players' files.
template <class T>
constexpr int TYPE = 0;
// Each type needs its own number, because the bytes do not tell types apart: an int and a 64-bit 5
// are both "5,".
template <>
constexpr int TYPE<bool> = 1;
template <>
constexpr int TYPE<int> = 2;
template <>
constexpr int TYPE<std::int64_t> = 3;
template <>
constexpr int TYPE<std::string> = 4;
template <>
constexpr int TYPE<std::vector<int>> = 5;
template <>
constexpr int TYPE<std::map<std::string, int>> = 6;
template <>
constexpr int TYPE<SaveFile::TextPairs> = 7;

// A number is its digits and a comma, a text its length and its bytes, a collection its size and its elements.
template <class T>
void Encode(const T& value, std::string& out) {
  if constexpr (std::integral<T>) {
    // The longest number, the smallest 64-bit integer, takes 20 characters.
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), static_cast<std::int64_t>(value));
    out.append(digits, written.ptr);
    out += ',';
  } else if constexpr (requires { value.first; }) {
    Encode(value.first, out);
    Encode(value.second, out);
  } else if constexpr (std::same_as<T, std::string>) {
    Encode(value.size(), out);
    out += value;
  } else {
    // The vector {7, -2} becomes "2,7,-2," and a map of "a" to 1 becomes "1,1,a1,".
    Encode(value.size(), out);
    for (const auto& element : value) Encode(element, out);
  }
}

[[noreturn]] void Damaged() { throw StorageError("The saved value is damaged"); }

template <class T>
T Decode(std::string_view& in) {
  if constexpr (std::integral<T>) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(in.data(), in.data() + in.size(), number);
    in.remove_prefix(end - in.data());
    if (error != std::errc() || !in.starts_with(',')) Damaged();
    in.remove_prefix(1);
    return static_cast<T>(number);
  } else if constexpr (requires { typename T::first_type; }) {
    // The braces matter: they evaluate from left to right, so the first member is read before the
    // second. A map's element type has a const key, which Decode could not fill, hence the
    // remove_const.
    return T{Decode<std::remove_const_t<typename T::first_type>>(in), Decode<typename T::second_type>(in)};
  } else {
    const auto size = Decode<std::size_t>(in);
    // Every element takes at least two bytes, so a size above the bytes left is damage. This also
    // catches a negative size, which turns into a huge one, before the loop or substr relies on
    // it.
    if (size > in.size()) Damaged();
    T value;
    if constexpr (std::same_as<T, std::string>) {
      value = in.substr(0, size);
      in.remove_prefix(size);
    } else {
      // Inserting at the end works for vectors and maps alike.
      for (std::size_t i = 0; i < size; ++i) value.insert(value.end(), Decode<typename T::value_type>(in));
    }
    return value;
  }
}

}  // namespace

SaveFile& SaveFile::Default() { return *defaultFile; }

SaveFile::SaveFile() : store(KeyValueStore::Open(PrivateDataFolder() / "save.db")) {}

SaveFile::~SaveFile() = default;

bool SaveFile::Exists(std::string_view key) { return store->Contains(key); }

void SaveFile::Delete(std::string_view key) { store->Delete(key); }

template <Savable T>
void SaveFile::Save(std::string_view key, const T& value) {
  std::string bytes;
  Encode(value, bytes);
  store->Write(key, TYPE<T>, bytes);
}

template <Savable T>
SaveFile::Batch& SaveFile::Batch::Save(std::string_view key, const T& value) {
  Entry& entry = entries.emplace_back(std::string(key), TYPE<T>, std::string());
  Encode(value, entry.bytes);
  return *this;
}

void SaveFile::Save(const Batch& batch) {
  std::vector<KeyValueStore::Change> changes;
  changes.reserve(batch.entries.size());
  for (const auto& [key, type, bytes] : batch.entries) changes.push_back({key, type, bytes});
  store->WriteAll(changes);
}

template <Savable T>
T SaveFile::Load(std::string_view key) {
  const auto entry = store->Read(key);
  if (!entry) throw StorageError(fmt::format("Nothing is saved under \"{}\"", key));
  if (entry->type != TYPE<T>) throw StorageError(fmt::format("The value saved under \"{}\" is of another type", key));
  std::string_view bytes = entry->bytes;
  T value = Decode<T>(bytes);
  if (!bytes.empty()) Damaged();
  return value;
}

// The templates are defined in this file, so callers elsewhere link to these instantiations. A
// type added to Savable needs a line below and a number above.
#define SAVABLE(...)                                                                     \
  template void SaveFile::Save(std::string_view, const __VA_ARGS__&);                    \
  template SaveFile::Batch& SaveFile::Batch::Save(std::string_view, const __VA_ARGS__&); \
  template __VA_ARGS__ SaveFile::Load(std::string_view)

SAVABLE(bool);
SAVABLE(int);
SAVABLE(std::int64_t);
SAVABLE(std::string);
SAVABLE(std::vector<int>);
SAVABLE(std::map<std::string, int>);
SAVABLE(SaveFile::TextPairs);

}  // namespace olvane
