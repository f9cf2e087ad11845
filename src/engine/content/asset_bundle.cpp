#include "engine/content/asset_bundle.h"

#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/content/bundle_contents.h"
#include "engine/scene/apart.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace olvane {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t FIRST_ROOM = 16 << 10;
// Deflate makes at most 1,032 bytes of each byte that it reads.
constexpr zip_uint64_t MOST_INFLATED_PER_BYTE = 1032;

fs::path CacheFolder() { return Paths::Data() / "bundle_cache"; }

std::uint64_t Little(const unsigned char* bytes, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

bool ReadAt(int descriptor, std::uint64_t at, std::size_t size, unsigned char* into) {
  return pread(descriptor, into, size, static_cast<off_t>(at)) == static_cast<ssize_t>(size);
}

// The count of entries that the archive's end records give, as the archive's reader will take it, or nothing when it
// has none that can be read. The records end the file, after at most 64 KB of comment.
std::optional<std::uint64_t> DeclaredEntries(int descriptor, std::uint64_t size) {
  constexpr std::size_t END_RECORD = 22;
  constexpr std::size_t LOCATOR = 20;
  constexpr std::size_t LARGE_END_RECORD = 56;
  constexpr std::uint64_t MOST_COMMENT = 0xFFFF;
  const std::uint64_t from = size > END_RECORD + MOST_COMMENT ? size - END_RECORD - MOST_COMMENT : 0;
  std::vector<unsigned char> tail(size - from);
  if (tail.size() < END_RECORD || !ReadAt(descriptor, from, tail.size(), tail.data())) return std::nullopt;
  for (std::size_t at = tail.size() - END_RECORD + 1; at-- > 0;) {
    if (Little(&tail[at], 4) != 0x06054b50) continue;
    const std::uint64_t count = Little(&tail[at + 10], 2);
    // A large archive's count is in a record of its own, which a locator before this one points at.
    unsigned char locator[LOCATOR];
    unsigned char large[LARGE_END_RECORD];
    if (from + at < LOCATOR || !ReadAt(descriptor, from + at - LOCATOR, LOCATOR, locator) ||
        Little(locator, 4) != 0x07064b50) {
      return count;
    }
    if (!ReadAt(descriptor, Little(&locator[8], 8), LARGE_END_RECORD, large) || Little(large, 4) != 0x06064b50) {
      return std::nullopt;
    }
    return std::max(count, Little(&large[32], 8));
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const fs::path& file, std::size_t maxEntries) {
  zip* opened = nullptr;
  try {
    DataFile data(file);
    const std::optional<std::uint64_t> declared = DeclaredEntries(data.Descriptor(), data.Size());
    if (!declared || *declared > maxEntries) return nullptr;
    opened = zip_fdopen(data.Descriptor(), ZIP_RDONLY, nullptr);
    if (opened) data.Release();
  } catch (const std::system_error&) {
    return nullptr;
  }
  if (!opened) return nullptr;
  if (zip_get_num_entries(opened, 0) < 0 || static_cast<std::uint64_t>(zip_get_num_entries(opened, 0)) > maxEntries) {
    zip_discard(opened);
    return nullptr;
  }
  auto bundle = std::make_shared<AssetBundle>();
  bundle->archive.reset(opened, &zip_discard);
  bundle->file = file;
  return bundle;
}

std::vector<std::string> AssetBundle::Names() const {
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    if (const char* name = zip_get_name(archive.get(), i, 0)) names.push_back(name);
  }
  return names;
}

bool AssetBundle::Contains(const std::string& name) const {
  return zip_name_locate(archive.get(), name.c_str(), 0) >= 0;
}

std::string AssetBundle::Read(const std::string& name, Check check, std::size_t maxBytes) const {
  maxBytes = std::min(maxBytes, MAX_ENTRY_BYTES);
  zip_stat_t stat;
  zip_stat_init(&stat);
  const bool known = zip_stat(archive.get(), name.c_str(), 0, &stat) == 0;
  zip_flags_t flags = 0;
  if (check == Check::ByContent && known && (stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method == ZIP_CM_STORE) {
    flags = ZIP_FL_COMPRESSED;
  }
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(archive.get(), name.c_str(), flags),
                                                                 &zip_fclose);
  if (!entry) throw std::runtime_error("The bundle holds no " + name);
  // Read in place, into room for the size that the archive gives and one byte more, where the end shows, but never
  // for more than its packed bytes could make. A damaged archive may give a wrong size: the room then grows, up to the
  // limit.
  zip_uint64_t room = FIRST_ROOM;
  if (known && (stat.valid & ZIP_STAT_SIZE)) {
    room = stat.size;
    if (stat.valid & ZIP_STAT_COMP_SIZE) room = std::min(room, (stat.comp_size + 1) * MOST_INFLATED_PER_BYTE);
  }
  std::string bytes(std::min<zip_uint64_t>(room, maxBytes) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const zip_int64_t count = zip_fread(entry.get(), bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count > 0) filled += count;
    if (count < 0) throw std::runtime_error("The bundle's " + name + " is damaged");
    if (filled > maxBytes) throw std::runtime_error("The bundle's " + name + " is larger than it may be");
  }
  bytes.resize(filled);
  return bytes;
}

// Inflates every entry once, into the same small room, so that checking costs no more memory than that.
bool AssetBundle::IsIntact(std::uint64_t maxInflatedBytes) const {
  // What the archive says first, which is quick; then what inflating makes, which a damaged archive may not have said.
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::uint64_t declared = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), i, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) declared += stat.size;
    if (declared > maxInflatedBytes) return false;
  }
  std::vector<char> room(FIRST_ROOM * 4);
  std::uint64_t inflated = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), i, 0), &zip_fclose);
    if (!entry) return false;
    std::uint64_t ofEntry = 0;
    for (zip_int64_t got; (got = zip_fread(entry.get(), room.data(), room.size())) != 0;) {
      if (got < 0) return false;
      ofEntry += static_cast<std::uint64_t>(got);
      inflated += static_cast<std::uint64_t>(got);
      if (ofEntry > MAX_ENTRY_BYTES || inflated > maxInflatedBytes) return false;
    }
  }
  return true;
}

// The name comes from the server, so only its hash goes into the path.
fs::path AssetBundleCache::FileOf(const std::string& name, int version) {
  return CacheFolder() / Md5Hex(name) / std::to_string(version);
}

// With an extension, which the cache counts as a file still on its way.
fs::path AssetBundleCache::AheadFileOf(const std::string& name, int version) {
  return FileOf(name, version).concat(".ahead");
}

bool AssetBundleCache::TakeAhead(const fs::path& file) {
  std::error_code failed;
  fs::rename(fs::path(file).concat(".ahead"), file, failed);
  return !failed;
}

bool AssetBundleCache::IsVersionCached(const std::string& name, int version) {
  return fs::exists(FileOf(name, version));
}

std::shared_ptr<AssetBundle> AssetBundleCache::OpenVerified(const fs::path& file, BundleLimits limits) {
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return nullptr;
  auto bundle = AssetBundle::Open(file, limits.entries);
  if (bundle && bundle->IsIntact(limits.inflatedBytes)) return bundle;
  fs::remove(file, ignored);
  return nullptr;
}

Coroutine<std::shared_ptr<AssetBundle>> AssetBundleCache::OpenVerifiedApart(Host, fs::path file, BundleLimits limits) {
  // Shared with the thread, which a stopped routine no longer waits for.
  struct Check {
    std::atomic<bool> isDone = false;
    std::shared_ptr<AssetBundle> bundle;
  };
  const auto check = std::make_shared<Check>();
  Apart::Start([check, file = std::move(file), limits] {
    check->bundle = OpenVerified(file, limits);
    if (check->bundle) BundleContents::ReadAll(*check->bundle);
    check->isDone = true;
  });
  do co_await NextFrame();
  while (!check->isDone);
  co_return check->bundle;
}

void AssetBundleCache::KeepOnly(const std::string& name, int version) {
  const fs::path kept = FileOf(name, version);
  std::error_code ignored;
  for (const fs::path& file : fs::directory_iterator(kept.parent_path(), ignored)) {
    // One with an extension is still being downloaded.
    if (file != kept && !file.has_extension()) fs::remove(file, ignored);
  }
}

void AssetBundleCache::Clear() { fs::remove_all(CacheFolder()); }

}  // namespace olvane
