#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/paths.h"

namespace olvane {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(std::string_view action, const fs::path& file) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), std::string(action) + " " + file.string());
}

}  // namespace

AtomicFile::AtomicFile(fs::path file, FileAccess access)
    : target(std::move(file)), temporary(target.string() + ".partXXXXXX") {
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  descriptor = mkostemp(temporary.data(), O_CLOEXEC);  // Made with mode 0600.
  if (descriptor < 0) Fail("Cannot create", target);
  if (access == FileAccess::Everyone) fchmod(descriptor, 0644);
}

AtomicFile::~AtomicFile() {
  if (descriptor >= 0) close(descriptor);
  if (!temporary.empty()) unlink(temporary.c_str());
}

void AtomicFile::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("Cannot write", target);
    if (written > 0) bytes.remove_prefix(written);
  }
}

void AtomicFile::Sync() {
  if (fsync(descriptor) != 0) Fail("Cannot write", target);
}

void AtomicFile::Commit() {
  if (close(std::exchange(descriptor, -1)) != 0) Fail("Cannot write", target);
  if (std::rename(temporary.c_str(), target.c_str()) != 0) Fail("Cannot replace", target);
  temporary.clear();
}

std::string ReadAllBytes(const fs::path& file) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rbe"), &std::fclose);
  if (!stream) Fail("Cannot open", file);
  std::string bytes(fs::file_size(file), '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream.get()));
  if (std::ferror(stream.get())) Fail("Cannot read", file);
  return bytes;
}

void WriteAllBytes(const fs::path& file, std::string_view bytes) {
  AtomicFile output(file);
  output.Append(bytes);
  output.Commit();
}

// Also a folder that an older build or the player made: it holds the user key.
fs::path PrivateDataFolder() {
  const fs::path folder = Paths::Data() / "private";
  fs::create_directories(folder);
  if (fs::status(folder).permissions() != fs::perms::owner_all) fs::permissions(folder, fs::perms::owner_all);
  return folder;
}

}  // namespace olvane
