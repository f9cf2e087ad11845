#include "engine/content/asset_bundle.h"

#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/paths.h"

namespace olvane {
namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string name;
  std::string bytes;
  bool stored;
};

fs::path Pack(const std::vector<Entry>& entries) {
  const fs::path file = Paths::Data() / "test_bundle.zip";
  fs::create_directories(file.parent_path());
  fs::remove(file);
  zip* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const Entry& entry : entries) {
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_OVERWRITE);
    zip_set_file_compression(archive, index, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  zip_close(archive);
  return file;
}

// Every entry reads back whole, however it lies and whichever check it asks for; a damaged one throws.
TEST(AssetBundles, ReadWhatTheyHoldAndRefuseADamagedEntry) {
  std::string large(100'000, 'x');
  for (std::size_t i = 0; i < large.size(); i += 7) large[i] = static_cast<char>(i);
  const std::vector<Entry> entries{
      {"empty.txt", "", true},     {"small.xml", "<Object/>", false}, {"large.bin", large, true},
      {"large.xml", large, false}, {"tail.bin", "the end", true},
  };
  const fs::path file = Pack(entries);
  const auto bundle = AssetBundle::Open(file);
  ASSERT_TRUE(bundle);
  for (const Entry& entry : entries) {
    for (const AssetBundle::Check check : {AssetBundle::Check::Archive, AssetBundle::Check::ByContent}) {
      EXPECT_EQ(bundle->Read(entry.name, check), entry.bytes) << entry.name;
    }
  }
  EXPECT_TRUE(bundle->IsIntact(1 << 20));
  EXPECT_THROW(bundle->Read("missing.png"), std::runtime_error);
  EXPECT_THROW(bundle->Read("large.xml", AssetBundle::Check::Archive, large.size() - 1), std::runtime_error);
  EXPECT_EQ(bundle->Read("large.xml", AssetBundle::Check::Archive, large.size()), large);

  // One byte of the stored entry changed, where its checksum no longer matches.
  std::ifstream in(file, std::ios::binary);
  std::string zipped((std::istreambuf_iterator<char>(in)), {});
  in.close();
  zipped[zipped.find("the end")] = 'T';
  std::ofstream(file, std::ios::binary | std::ios::trunc) << zipped;
  const auto damaged = AssetBundle::Open(file);
  ASSERT_TRUE(damaged);
  EXPECT_THROW(damaged->Read("tail.bin"), std::runtime_error);
  EXPECT_FALSE(damaged->IsIntact(1 << 20));
}

// Entries that each fit may still make too much together, as a small archive of zeros can inflate to gigabytes. The
// archive is honest about its sizes here and lies about them in the second round, as a hostile server could.
TEST(AssetBundles, AreIntactOnlyWhileAllTheirEntriesInflateToNoMoreThanTheLimit) {
  constexpr std::size_t ENTRY = 600'000;
  const std::vector<Entry> entries{{"a.bin", std::string(ENTRY, '\0'), false},
                                   {"b.bin", std::string(ENTRY, '\0'), false}};
  const fs::path file = Pack(entries);
  for (const bool liesAboutSizes : {false, true}) {
    SCOPED_TRACE(liesAboutSizes);
    if (liesAboutSizes) {
      std::ifstream in(file, std::ios::binary);
      std::string zipped((std::istreambuf_iterator<char>(in)), {});
      in.close();
      const std::uint32_t claimed = 10;
      for (const auto& [header, sizeAt] : {std::pair{std::string("PK\x03\x04"), 22}, {std::string("PK\x01\x02"), 24}}) {
        for (std::size_t at = zipped.find(header); at != std::string::npos; at = zipped.find(header, at + 1)) {
          std::memcpy(zipped.data() + at + sizeAt, &claimed, sizeof claimed);
        }
      }
      std::ofstream(file, std::ios::binary | std::ios::trunc) << zipped;
    }
    const auto bundle = AssetBundle::Open(file);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->IsIntact(2 * ENTRY - 1));
    EXPECT_FALSE(bundle->IsIntact(ENTRY));
    EXPECT_TRUE(bundle->IsIntact(2 * ENTRY));
  }
  EXPECT_FALSE(AssetBundleCache::OpenVerified(file, {.inflatedBytes = ENTRY}));
  EXPECT_FALSE(fs::exists(file)) << "deleted, to be fetched again";
}

std::atomic<std::size_t>* largestAllocation = nullptr;

void WatchAllocation(const volatile void*, std::size_t size) {
  if (const auto largest = largestAllocation) *largest = std::max(largest->load(), size);
}

// A size in the archive's headers that its packed bytes could never make, as a few bytes of a hostile server can state.
TEST(AssetBundles, AnEntryThatClaimsMoreThanItsBytesCanMakeReservesNoMore) {
  const std::string xml = "<Object name=\"small\"/>";
  const fs::path file = Pack({{"small.xml", xml, false}});
  std::ifstream in(file, std::ios::binary);
  std::string zipped((std::istreambuf_iterator<char>(in)), {});
  in.close();
  const std::uint32_t claimed = 250u << 20;
  for (const auto& [header, sizeAt] : {std::pair{std::string("PK\x03\x04"), 22}, {std::string("PK\x01\x02"), 24}}) {
    const std::size_t at = zipped.find(header);
    ASSERT_NE(at, std::string::npos);
    std::memcpy(zipped.data() + at + sizeAt, &claimed, sizeof claimed);
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << zipped;

  static const bool installed =
      __sanitizer_install_malloc_and_free_hooks(&WatchAllocation, [](const volatile void*) {});
  ASSERT_TRUE(installed);
  const auto bundle = AssetBundle::Open(file);
  ASSERT_TRUE(bundle);
  std::atomic<std::size_t> largest = 0;
  largestAllocation = &largest;
  try {
    EXPECT_EQ(bundle->Read("small.xml"), xml);
  } catch (const std::runtime_error&) {
    // Refused as damaged, which it is.
  }
  largestAllocation = nullptr;
  EXPECT_LT(largest, 1u << 20);
}

// A bundle has a bounded number of entries, and the archive's own count of them is read before its directory is, so
// that one of many entries is refused before the reader makes room for them. Beyond 65,535 entries the count is in the
// records of a large archive.
TEST(AssetBundles, OfMoreEntriesThanTheBoundAreRefusedBeforeTheyAreTakenIn) {
  for (const std::size_t count : {std::size_t{8}, std::size_t{70'000}}) {
    SCOPED_TRACE(count);
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < count; ++i) entries.push_back({std::to_string(i), "", true});
    const fs::path file = Pack(entries);
    const auto atTheBound = AssetBundle::Open(file, count);
    ASSERT_TRUE(atTheBound);
    EXPECT_EQ(atTheBound->Names().size(), count);

    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(&WatchAllocation, [](const volatile void*) {});
    ASSERT_TRUE(installed);
    std::atomic<std::size_t> largest = 0;
    largestAllocation = &largest;
    EXPECT_FALSE(AssetBundle::Open(file, count - 1));
    largestAllocation = nullptr;
    EXPECT_LT(largest, 128u << 10) << "no room for the entries";
    EXPECT_FALSE(AssetBundleCache::OpenVerified(file, {.entries = count - 1}));
    EXPECT_FALSE(fs::exists(file)) << "deleted, to be fetched again";
  }
}

// The archive's end record is looked for over the last 64 KB of the file, the most that a comment after it holds: a
// bundle of the longest comment opens, and one whose record lies a byte further from the end is refused.
TEST(AssetBundles, AreReadWithACommentUpToItsMostAndRefusedWithMoreAfterTheirRecord) {
  const fs::path file = Pack({{"a.txt", "a", true}});
  {
    zip* archive = zip_open(file.c_str(), 0, nullptr);
    ASSERT_TRUE(archive);
    const std::string comment(0xFFFF, 'c');
    ASSERT_EQ(zip_set_archive_comment(archive, comment.data(), static_cast<zip_uint16_t>(comment.size())), 0);
    ASSERT_EQ(zip_close(archive), 0);
  }
  const auto commented = AssetBundle::Open(file);
  ASSERT_TRUE(commented);
  EXPECT_EQ(commented->Read("a.txt"), "a");
  std::ofstream(file, std::ios::binary | std::ios::app) << 'x';
  EXPECT_FALSE(AssetBundle::Open(file));
}

// An entry makes at most 256 MB, however well it packs: at the bound and a byte past it.
TEST(AssetBundles, AnEntryThatInflatesBeyondTheMostIsRefused) {
  constexpr std::size_t MOST = 256 << 20;
  fs::path file;
  {
    const std::string zeros(MOST + 1, '\0');
    file = Pack({{"most.bin", zeros.substr(0, MOST), false}, {"over.bin", zeros, false}});
  }
  const auto bundle = AssetBundle::Open(file);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->Read("most.bin").size(), MOST);
  EXPECT_THROW(bundle->Read("over.bin"), std::runtime_error);
}

}  // namespace
}  // namespace olvane
