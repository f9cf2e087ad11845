/*
 * Forwards file operations to std::filesystem and `platform/files.h`, adding a check that what is
 * deleted is a folder.
 */
#include "platform/io_util.h"

#include "platform/files.h"

namespace olvane {
namespace fs = std::filesystem;

void IOUtil::DirectoryDelete(const fs::path& path, bool recursive) {
  if (!fs::is_directory(path)) {
    throw fs::filesystem_error("Cannot delete the folder", path, std::make_error_code(std::errc::not_a_directory));
  }
  if (recursive) {
    fs::remove_all(path);
  } else {
    // Throws when the folder is not empty.
    fs::remove(path);
  }
}

void IOUtil::FileWriteAllBytes(const fs::path& path, std::string_view bytes) { WriteAllBytes(path, bytes); }

// `canonical` needs an existing path, which `PrivateDataFolder` provides.
fs::path IOUtil::GetPrivateDataPath() { return fs::canonical(PrivateDataFolder()); }

}  // namespace olvane
