#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

// Both throw `std::system_error`.
std::string ReadAllBytes(const std::filesystem::path& file);
void WriteAllBytes(const std::filesystem::path& file, std::string_view bytes);

// The folder inside the data folder that only the player's account can enter. Made on demand.
std::filesystem::path PrivateDataFolder();

}  // namespace olvane
