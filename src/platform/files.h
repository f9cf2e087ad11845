#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace olvane {

enum class FileAccess { Everyone, OwnerOnly };

// A file that appears under its name only when it is whole: it is written under a temporary name and renamed by
// `Commit`. Missing folders are made. Failures throw `std::system_error`.
class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path target, FileAccess access = FileAccess::Everyone);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  void Append(std::string_view bytes);
  // Waits for the disk, for the few files that could not be fetched again after a power cut.
  void Sync();
  void Commit();

 private:
  std::filesystem::path target;
  std::string temporary;
  int descriptor = -1;
};

// A file opened for reading from the data folder, where anything may lie under a name the game expects: only a
// regular file is opened, and never by waiting, as opening or reading a pipe or a device would do. Every read of the
// data folder goes through it. Failures throw `std::system_error`.
class DataFile {
 public:
  explicit DataFile(const std::filesystem::path& file);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  int Descriptor() const { return descriptor; }
  // For a library that takes the descriptor over and closes it.
  int Release() { return std::exchange(descriptor, -1); }
  std::uintmax_t Size() const { return size; }
  // The whole file, which must not hold more than `maxBytes`.
  std::string ReadAll(std::size_t maxBytes);

 private:
  std::filesystem::path file;
  int descriptor = -1;
  std::uintmax_t size = 0;
};

// What a file may hold that has no limit of its own.
constexpr std::size_t MOST_READ_BYTES = std::size_t{64} << 20;

// Both throw `std::system_error`; reading goes through `DataFile`.
std::string ReadAllBytes(const std::filesystem::path& file, std::size_t maxBytes = MOST_READ_BYTES);
void WriteAllBytes(const std::filesystem::path& file, std::string_view bytes);

// Adds to a file of the data folder, made if it is missing; one that already holds more than `maxBytes` starts anew.
// Only a regular file is written, and never by waiting, as opening a pipe to write would do until somebody reads it;
// a link under the name is not followed. Throws `std::system_error`.
void AppendToFile(const std::filesystem::path& file, std::string_view bytes, std::uintmax_t maxBytes = MOST_READ_BYTES);

// Takes away what lies under a name that a library is about to open itself and that is no regular file, such as a
// pipe, which would hold it for good, a link, which would have it write wherever the link leads (the link goes, not
// what it leads to), or a folder, with all it holds. A missing file is left missing.
void RemoveIfNotRegular(const std::filesystem::path& file);

// The folder inside the data folder that only the player's account can enter. Made on demand.
std::filesystem::path PrivateDataFolder();

}  // namespace olvane
