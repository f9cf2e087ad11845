#include "engine/content/asset_bundle.h"

#include <gtest/gtest.h>
#include <zip.h>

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
  EXPECT_TRUE(bundle->IsIntact());
  EXPECT_THROW(bundle->Read("missing.png"), std::runtime_error);

  // One byte of the stored entry changed, where its checksum no longer matches.
  std::ifstream in(file, std::ios::binary);
  std::string zipped((std::istreambuf_iterator<char>(in)), {});
  in.close();
  zipped[zipped.find("the end")] = 'T';
  std::ofstream(file, std::ios::binary | std::ios::trunc) << zipped;
  const auto damaged = AssetBundle::Open(file);
  ASSERT_TRUE(damaged);
  EXPECT_THROW(damaged->Read("tail.bin"), std::runtime_error);
  EXPECT_FALSE(damaged->IsIntact());
}

}  // namespace
}  // namespace olvane
