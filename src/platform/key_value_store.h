#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace olvane {

struct StorageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The longest value that a store holds: the longest answer that a value of the game's comes from. A file of the data
// folder may hold a longer one, which is not read, as a damaged value is not.
inline constexpr std::size_t MOST_STORED_BYTES = std::size_t{64} << 20;

// Persistent values under text keys. A write that has returned survives the process being killed. Every operation
// may throw `StorageError`.
class KeyValueStore {
 public:
  struct Entry {
    int type = 0;  // Lets the owner of the store tell what the bytes encode.
    std::string bytes;
  };

  struct Change {
    std::string_view key;
    int type = 0;
    std::string_view bytes;
    bool isDeleted = false;  // the key goes, and type and bytes are not read
  };

  // The desktop form, an SQLite database. A file that turns out to be damaged is replaced by an empty one.
  static std::unique_ptr<KeyValueStore> Open(std::filesystem::path file);

  virtual ~KeyValueStore() = default;
  virtual bool Contains(std::string_view key) = 0;
  virtual std::optional<Entry> Read(std::string_view key) = 0;
  virtual void Write(std::string_view key, int type, std::string_view bytes) = 0;
  // All of them or, after a stop, none.
  virtual void WriteAll(std::span<const Change> changes) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void Clear() = 0;
};

}  // namespace olvane
