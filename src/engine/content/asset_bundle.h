#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace olvane {

// A downloaded archive of templates, pictures and clips.
class AssetBundle {
 public:
  // Null when the file is missing or is no archive.
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file);

  std::vector<std::string> Names() const;
  bool Contains(const std::string& name) const;
  // Whether reading compares an entry with the archive's checksum. A stored entry that checks itself, as a PNG's
  // chunks do, can skip that and be copied as it lies.
  enum class Check { Archive, ByContent };
  // Throws when the entry is missing or damaged.
  std::string Read(const std::string& name, Check check = Check::Archive) const;
  // Reads every entry.
  bool IsIntact() const;
  const std::filesystem::path& File() const { return file; }

 private:
  std::filesystem::path file;
  std::shared_ptr<zip> archive;
};

// The bundles on the device, by name and version.
namespace AssetBundleCache {

std::filesystem::path FileOf(const std::string& name, int version);
bool IsVersionCached(const std::string& name, int version);
// Null when it is not there. A damaged file is deleted, so that it is fetched again.
std::shared_ptr<AssetBundle> Open(const std::string& name, int version);
// For one that has just arrived: the same, and every entry is checked too.
std::shared_ptr<AssetBundle> OpenVerified(const std::string& name, int version);
// Deletes the bundle's other versions.
void KeepOnly(const std::string& name, int version);
void Clear();

}  // namespace AssetBundleCache
}  // namespace olvane
