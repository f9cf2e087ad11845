/*
 * Reads and writes files through POSIX descriptors, with Fail turning errno into an exception. An
 * AtomicFile collects new content in a temporary file beside its target, and Commit renames it
 * over the target, so that a reader finds either the old file or the whole new one. Its calls go
 * Append, then Sync if wanted, then Commit; destroyed before Commit, it leaves the target as it
 * was. Reading and appending accept only regular files and take a size limit from the caller.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  // Saved first, because building the message may change errno.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), std::string(action) + " " + file.string());
}

}  // namespace

AtomicFile::AtomicFile(fs::path file, FileAccess access)
    : target(std::move(file)), temporary(target.string() + ".partXXXXXX") {
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  // Replaces the X's in `temporary` with the name it chose, which Commit and the destructor use.
  descriptor = mkostemp(temporary.data(), O_CLOEXEC);  // Made with mode 0600.
  if (descriptor < 0) Fail("Cannot create", target);
  if (access == FileAccess::Everyone) fchmod(descriptor, 0644);
}

AtomicFile::~AtomicFile() {
  if (descriptor >= 0) close(descriptor);
  // Commit empties the name, so a finished file is not touched.
  if (!temporary.empty()) unlink(temporary.c_str());
}

void AtomicFile::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes; the loop goes on with the rest, and repeats one
    // that a signal interrupted.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("Cannot write", target);
    if (written > 0) bytes.remove_prefix(written);
  }
}

void AtomicFile::Sync() {
  if (fsync(descriptor) != 0) Fail("Cannot write", target);
}

void AtomicFile::Commit() {
  // The descriptor is given up before the result is known, so the destructor cannot close it
  // again.
  if (close(std::exchange(descriptor, -1)) != 0) Fail("Cannot write", target);
  if (std::rename(temporary.c_str(), target.c_str()) != 0) Fail("Cannot replace", target);
  temporary.clear();
}

// O_NONBLOCK keeps the opening of a pipe without a writer from waiting for ever.
DataFile::DataFile(const fs::path& path)
    : file(path), descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
  if (descriptor < 0) Fail("Cannot open", file);
  struct stat status{};
  if (fstat(descriptor, &status) != 0) Fail("Cannot open", file);
  if (!S_ISREG(status.st_mode)) {
    close(std::exchange(descriptor, -1));
    errno = EINVAL;
    Fail("Not a regular file:", file);
  }
  size = static_cast<std::uintmax_t>(status.st_size);
}

DataFile::~DataFile() {
  if (descriptor >= 0) close(descriptor);
}

std::string DataFile::ReadAll(std::size_t maxBytes) {
  if (size > maxBytes) {
    errno = EFBIG;
    Fail("Too large to read:", file);
  }
  // The file may still grow or shrink while it is read.
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  // The buffer has one byte more than the file's size: 10 bytes fill 10 of 11, and the next read
  // gives 0 and ends the loop without growing it.
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() > maxBytes) {
        errno = EFBIG;
        Fail("Too large to read:", file);
      }
      // With a limit of 100 the buffer stops at 101, enough to notice one byte too many.
      bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    const ssize_t got = read(descriptor, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("Cannot read", file);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > maxBytes) {
    errno = EFBIG;
    Fail("Too large to read:", file);
  }
  bytes.resize(filled);
  return bytes;
}

std::string ReadAllBytes(const fs::path& file, std::size_t maxBytes) { return DataFile(file).ReadAll(maxBytes); }

void RemoveIfNotRegular(const fs::path& file) {
  std::error_code error;
  // Looks at a link itself, so a link is removed even when it leads to a regular file.
  const fs::file_status status = fs::symlink_status(file, error);
  if (error || !fs::exists(status) || fs::is_regular_file(status)) return;
  // A folder goes with what it holds, or the library could never open its file there; links within it go themselves.
  if (fs::is_directory(status)) {
    fs::remove_all(file, error);
  } else {
    fs::remove(file, error);
  }
}

void AppendToFile(const fs::path& file, std::string_view bytes, std::uintmax_t maxBytes) {
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0644);
  if (descriptor < 0) Fail("Cannot open", file);
  // Closes the file on every way out, also when Fail throws.
  const struct Closing {
    int descriptor;
    ~Closing() { close(descriptor); }
  } closing{descriptor};
  struct stat status{};
  if (fstat(descriptor, &status) != 0) Fail("Cannot open", file);
  if (!S_ISREG(status.st_mode)) {
    errno = EINVAL;
    Fail("Not a regular file:", file);
  }
  // The size is compared before the new bytes are added: with a limit of 1000, a file of 1000
  // still grows and one of 1001 starts again from empty.
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes && ftruncate(descriptor, 0) != 0)
    Fail("Cannot write", file);
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("Cannot write", file);
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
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
