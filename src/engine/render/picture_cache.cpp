#include "engine/render/picture_cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "base/log.h"
#include "base/per_run.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace olvane::PictureCache {
namespace {
namespace fs = std::filesystem;

constexpr char MAGIC[8] = {'O', 'P', 'I', 'X', 'E', 'L', 'S', '1'};

struct Header {
  char magic[sizeof MAGIC];
  std::uint32_t width, height;
  std::uint64_t checksum;
};

// What the folder holds, counted at the first entry written in a run.
struct Usage {
  std::optional<std::uintmax_t> bytes;
};
PerRun<Usage> usage;

fs::path Folder() { return Paths::Data() / "picture_cache"; }

fs::path EntryOf(const std::string& key, int level) { return Folder() / fmt::format("{}-{}.pixels", key, level); }

std::size_t ByteCount(PixelSize size) {
  return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Pixel);
}

// Catches an entry that was cut, zeroed or scribbled over; it is read far more often than written, so it is a sum
// that adds eight bytes at a time.
std::uint64_t Checksum(const Bitmap& pixels) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.Row(0));
  const std::size_t size = ByteCount(pixels.Size());
  std::uint64_t sum = size;
  std::size_t at = 0;
  for (; at + sizeof sum <= size; at += sizeof sum) {
    std::uint64_t word;
    std::memcpy(&word, bytes + at, sizeof word);
    sum += word;
  }
  for (; at < size; ++at) sum += std::uint64_t{bytes[at]} << 8 * (at % 8);
  return sum;
}

bool ReadWhole(int descriptor, void* into, std::size_t size) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t got = read(descriptor, at, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

class Descriptor {
 public:
  explicit Descriptor(const fs::path& file) : value(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (value >= 0) close(value);
  }
  int operator*() const { return value; }

 private:
  int value;
};

void Drop(const fs::path& entry, std::string_view why) {
  Log::Warning(fmt::format("the decoded picture {} is {} and is made again", entry.filename().string(), why));
  std::error_code ignored;
  fs::remove(entry, ignored);
}

// Drops the entries least lately used until the folder holds three quarters of its limit.
void Trim() {
  struct Entry {
    fs::path path;
    fs::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const fs::directory_entry& file : fs::directory_iterator(Folder(), error)) {
    const std::uintmax_t bytes = file.file_size(error);
    if (error) continue;
    entries.push_back({file.path(), file.last_write_time(error), bytes});
    total += bytes;
  }
  if (total > LIMIT_BYTES) {
    std::ranges::sort(entries, std::less{}, &Entry::used);
    for (const Entry& entry : entries) {
      if (total <= LIMIT_BYTES / 4 * 3) break;
      if (fs::remove(entry.path, error)) total -= entry.bytes;
    }
  }
  usage->bytes = total;
}

}  // namespace

std::string KeyOf(std::uint64_t fingerprint) { return fmt::format("{:016x}", fingerprint); }

std::optional<Bitmap> Read(const std::string& key, int level, PixelSize size) {
  if (size.width * size.height < MIN_PIXELS) return std::nullopt;
  const fs::path entry = EntryOf(key, level);
  const Descriptor file(entry);
  if (*file < 0) return std::nullopt;

  Header header{};
  struct stat status{};
  const bool fits = fstat(*file, &status) == 0 &&
                    static_cast<std::size_t>(status.st_size) == sizeof header + ByteCount(size) &&
                    ReadWhole(*file, &header, sizeof header) && std::memcmp(header.magic, MAGIC, sizeof MAGIC) == 0 &&
                    PixelSize{static_cast<int>(header.width), static_cast<int>(header.height)} == size;
  if (!fits) {
    Drop(entry, "of another size");
    return std::nullopt;
  }
  Bitmap pixels(size.width, size.height);
  if (!ReadWhole(*file, pixels.Row(0), ByteCount(size)) || Checksum(pixels) != header.checksum) {
    Drop(entry, "damaged");
    return std::nullopt;
  }
  futimens(*file, nullptr);  // so that trimming keeps it
  return pixels;
}

void Write(const std::string& key, int level, const Bitmap& pixels) {
  if (pixels.Width() * pixels.Height() < MIN_PIXELS) return;
  Header header{};
  std::memcpy(header.magic, MAGIC, sizeof MAGIC);
  header.width = static_cast<std::uint32_t>(pixels.Width());
  header.height = static_cast<std::uint32_t>(pixels.Height());
  header.checksum = Checksum(pixels);
  try {
    AtomicFile file(EntryOf(key, level));
    file.Append({reinterpret_cast<const char*>(&header), sizeof header});
    file.Append({reinterpret_cast<const char*>(pixels.Row(0)), ByteCount(pixels.Size())});
    file.Commit();
  } catch (const std::system_error& error) {
    Log::Warning(fmt::format("a decoded picture is not kept: {}", error.what()));
    return;
  }
  if (usage->bytes) *usage->bytes += sizeof header + ByteCount(pixels.Size());
  if (!usage->bytes || *usage->bytes > LIMIT_BYTES) Trim();
}

}  // namespace olvane::PictureCache
