/*
 * Stores each bitmap as one file of header, key and raw pixels, and loads it back. Write fills the
 * header, checksums it with the key and pixels and appends the three in that order; Read builds
 * the header it expects and accepts a file only if length, header, key and checksum agree in turn.
 * A file that fails a check is dropped, and the caller sees just an empty result. Write and Trim
 * share a byte count for the run, and the write times that Read renews decide what Trim removes
 * first.
 */
#include "engine/render/picture_cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

#include "base/log.h"
#include "base/per_run.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace olvane::PictureCache {
namespace {
namespace fs = std::filesystem;

// The second form: the first held neither its key nor a checksum that notices words swapped.
constexpr char MAGIC[8] = {'O', 'P', 'I', 'X', 'E', 'L', 'S', '2'};

// Followed by the key, then the pixels. The checksum covers all of it but itself.
struct Header {
  // Hashed, compared and written as raw memory: the fields take 8 + 16 + 8 bytes, which leaves no
  // padding with stray contents.
  char magic[sizeof MAGIC];
  std::uint32_t width, height, level, keyBytes;
  // Has to stay last, since its offset is the length of what is hashed and compared.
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
  // Each side is widened before the product, which could otherwise overflow an int.
  return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Pixel);
}

// Stops short of the checksum field, so Write gets the same value before that field is set as Read
// does after loading it.
std::uint64_t Checksum(const Header& header, std::string_view key, const Bitmap& pixels) {
  const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), XXH3_freeState);
  if (!state) throw std::bad_alloc();
  XXH3_64bits_reset(state.get());
  XXH3_64bits_update(state.get(), &header, offsetof(Header, checksum));
  XXH3_64bits_update(state.get(), key.data(), key.size());
  // Takes all rows in one go from the first, which relies on them lying in memory without gaps.
  XXH3_64bits_update(state.get(), pixels.Row(0), ByteCount(pixels.Size()));
  return XXH3_64bits_digest(state.get());
}

Header HeaderOf(const std::string& key, int level, PixelSize size) {
  Header header{};
  std::memcpy(header.magic, MAGIC, sizeof MAGIC);
  header.width = static_cast<std::uint32_t>(size.width);
  header.height = static_cast<std::uint32_t>(size.height);
  header.level = static_cast<std::uint32_t>(level);
  header.keyBytes = static_cast<std::uint32_t>(key.size());
  return header;
}

// A single read may bring less than was asked for, so this goes on until `size` bytes are in. The
// descriptor moves along, so header, key and pixels must be read in the order they were written.
bool ReadWhole(int descriptor, void* into, std::size_t size) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t got = read(descriptor, at, size);
    if (got < 0 && errno == EINTR) continue;
    // Zero is the end of the file: an entry cut short fails here.
    if (got <= 0) return false;
    at += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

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
      // From 512 MiB down to 384 MiB, so that the next trim comes only after another 128 MiB or so
      // and not at every write.
      if (total <= LIMIT_BYTES / 4 * 3) break;
      // Only what was really removed leaves the total.
      if (fs::remove(entry.path, error)) total -= entry.bytes;
    }
  }
  usage->bytes = total;
}

}  // namespace

std::string KeyOf(std::string_view fileBytes) {
  const XXH128_hash_t hash = XXH3_128bits(fileBytes.data(), fileBytes.size());
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

std::optional<Bitmap> Read(const std::string& key, int level, PixelSize size) {
  // The same bound as in Write: 256 by 256 is 65536 pixels and is looked up, 255 by 257 is 65535
  // and is not.
  if (size.width * size.height < MIN_PIXELS) return std::nullopt;
  const fs::path entry = EntryOf(key, level);
  std::optional<DataFile> opened;
  try {
    opened.emplace(entry);
  } catch (const std::system_error& error) {
    // Missing, as a rule; what is no file is made again in its place.
    if (error.code() != std::errc::no_such_file_or_directory) Drop(entry, "no regular file");
    return std::nullopt;
  }
  const int file = opened->Descriptor();

  // An entry of the first form, or of another size, is simply made again.
  const Header expected = HeaderOf(key, level, size);
  Header header{};
  // The length comes first as the cheapest test, and the header is compared only once it has been
  // read in full.
  const bool fits = opened->Size() == sizeof header + key.size() + ByteCount(size) &&
                    ReadWhole(file, &header, sizeof header) &&
                    std::memcmp(&header, &expected, offsetof(Header, checksum)) == 0;
  if (!fits) {
    Drop(entry, "of another size or form");
    return std::nullopt;
  }
  std::string madeFor(key.size(), '\0');
  if (!ReadWhole(file, madeFor.data(), madeFor.size()) || madeFor != key) {
    Drop(entry, "of another picture");
    return std::nullopt;
  }
  Bitmap pixels(size.width, size.height);
  if (!ReadWhole(file, pixels.Row(0), ByteCount(size)) || Checksum(header, key, pixels) != header.checksum) {
    Drop(entry, "damaged");
    return std::nullopt;
  }
  futimens(file, nullptr);  // so that trimming keeps it
  return pixels;
}

void Write(const std::string& key, int level, const Bitmap& pixels) {
  if (pixels.Width() * pixels.Height() < MIN_PIXELS) return;
  Header header = HeaderOf(key, level, pixels.Size());
  header.checksum = Checksum(header, key, pixels);
  try {
    AtomicFile file(EntryOf(key, level));
    file.Append({reinterpret_cast<const char*>(&header), sizeof header});
    file.Append(key);
    file.Append({reinterpret_cast<const char*>(pixels.Row(0)), ByteCount(pixels.Size())});
    file.Commit();
  } catch (const std::system_error& error) {
    Log::Warning(fmt::format("a decoded picture is not kept: {}", error.what()));
    return;
  }
  // Adds to a count that exists; entries dropped or replaced are not taken off, as Trim counts the
  // folder afresh.
  if (usage->bytes) *usage->bytes += sizeof header + key.size() + ByteCount(pixels.Size());
  // The first write of a run has no count yet, so Trim makes one, with the new entry already in
  // it.
  if (!usage->bytes || *usage->bytes > LIMIT_BYTES) Trim();
}

}  // namespace olvane::PictureCache
