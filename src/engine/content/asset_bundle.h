#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

struct zip;

namespace olvane {
namespace BundleContents {
struct ReadAhead;
}

// What a bundle may hold: its entries together may inflate to no more than `inflatedBytes`, and it may have no more
// than `entries` of them.
struct BundleLimits {
  std::uint64_t inflatedBytes = std::uint64_t{512} << 20;
  std::size_t entries = 4096;
};

// A downloaded archive of templates, pictures and clips.
class AssetBundle {
 public:
  // Null when the file is missing, is no archive, or has more than `maxEntries` entries. The archive's own count is
  // read first, so that one of many entries costs no more than one of a few before it is refused; opening one within
  // the bound still takes time in proportion to its entries, so it belongs on a thread of its own.
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file,
                                           std::size_t maxEntries = BundleLimits().entries);

  std::vector<std::string> Names() const;
  bool Contains(const std::string& name) const;
  // Whether reading compares an entry with the archive's checksum. A stored entry that checks itself, as a PNG's
  // chunks do, can skip that and be copied as it lies.
  enum class Check { Archive, ByContent };
  // What an entry may inflate to, unless the caller allows it less.
  static constexpr std::size_t MAX_ENTRY_BYTES = std::size_t{256} << 20;
  // Throws when the entry is missing or damaged, or holds more than `maxBytes`.
  std::string Read(const std::string& name, Check check = Check::Archive, std::size_t maxBytes = MAX_ENTRY_BYTES) const;
  // Reads every entry, which together must not inflate to more than the limit. Takes time in proportion to that.
  bool IsIntact(std::uint64_t maxInflatedBytes) const;
  const std::filesystem::path& File() const { return file; }

  // What its entries hold, read on the thread that opened it, for the frame that first uses it to take.
  std::shared_ptr<BundleContents::ReadAhead> readAhead;

 private:
  std::filesystem::path file;
  std::shared_ptr<zip> archive;
};

// The bundles on the device, by name and version.
namespace AssetBundleCache {

std::filesystem::path FileOf(const std::string& name, int version);
// Where a bundle that travels ahead of its request arrives, and where `TakeAhead` moves it to `FileOf` from.
std::filesystem::path AheadFileOf(const std::string& name, int version);
bool TakeAhead(const std::filesystem::path& file);
bool IsVersionCached(const std::string& name, int version);
// Opens the bundle and checks every entry within the limits, which takes time in proportion to its entries and to
// what they inflate to, so it belongs on a thread of its own. Null when it is not there; a damaged file, or one beyond
// the limits, is deleted, so that it is fetched again. Safe on any thread.
std::shared_ptr<AssetBundle> OpenVerified(const std::filesystem::path& file, BundleLimits limits);
// The same on a thread of its own, while the frames go on, for a bundle that has just arrived and for one from the
// data folder alike, which also reads there what its entries hold: one made of many entries, or made to inflate to far
// more than it weighs, or of large templates, would otherwise hold a frame for as long as it takes to read.
Coroutine<std::shared_ptr<AssetBundle>> OpenVerifiedApart(Host host, std::filesystem::path file, BundleLimits limits);
// Deletes the bundle's other versions.
void KeepOnly(const std::string& name, int version);
void Clear();

}  // namespace AssetBundleCache
}  // namespace olvane
