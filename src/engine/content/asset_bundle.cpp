#include "engine/content/asset_bundle.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>

#include "platform/crypto.h"
#include "platform/paths.h"

namespace olvane {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t MAX_ENTRY_BYTES = 256 << 20;
constexpr std::size_t FIRST_ROOM = 16 << 10;
// Deflate makes at most 1,032 bytes of each byte that it reads.
constexpr zip_uint64_t MOST_INFLATED_PER_BYTE = 1032;

fs::path CacheFolder() { return Paths::Data() / "bundle_cache"; }

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const fs::path& file) {
  zip* opened = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
  if (!opened) return nullptr;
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

std::string AssetBundle::Read(const std::string& name, Check check) const {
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
  std::string bytes(std::min<zip_uint64_t>(room, MAX_ENTRY_BYTES) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const zip_int64_t count = zip_fread(entry.get(), bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count > 0) filled += count;
    if (count < 0 || filled > MAX_ENTRY_BYTES) throw std::runtime_error("The bundle's " + name + " is damaged");
  }
  bytes.resize(filled);
  return bytes;
}

bool AssetBundle::IsIntact() const {
  try {
    for (const std::string& name : Names()) Read(name);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// The name comes from the server, so only its hash goes into the path.
fs::path AssetBundleCache::FileOf(const std::string& name, int version) {
  return CacheFolder() / Md5Hex(name) / std::to_string(version);
}

bool AssetBundleCache::IsVersionCached(const std::string& name, int version) {
  return fs::exists(FileOf(name, version));
}

std::shared_ptr<AssetBundle> AssetBundleCache::Open(const std::string& name, int version) {
  auto bundle = AssetBundle::Open(FileOf(name, version));
  std::error_code ignored;
  if (!bundle) fs::remove(FileOf(name, version), ignored);
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundleCache::OpenVerified(const std::string& name, int version) {
  auto bundle = Open(name, version);
  if (!bundle || bundle->IsIntact()) return bundle;
  std::error_code ignored;
  fs::remove(bundle->File(), ignored);
  return nullptr;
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
