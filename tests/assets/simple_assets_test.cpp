#include <zip.h>

#include <chrono>

#include "assets/gacha_duel_assets.h"
#include "engine/widgets/sprite.h"
#include "model/resources/bundle_asset.h"
#include "platform/files.h"
#include "tests/assets/assets_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/pictures.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

class AssetSets : public AssetsTest {
 protected:
  AssetSets() { LoadTable("bundle_assets", {{"id", "file_name", "version_android"}, {1, "event/event_scout_3", 1}}); }

  // Not compressed, so that a test can find an entry's bytes.
  static std::string Zip(const std::map<std::string, std::string>& entries) {
    const std::filesystem::path file = PrivateDataFolder() / "made.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
      const auto index =
          zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
      zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return ReadAllBytes(file);
  }

  std::shared_ptr<SimpleAssets> Load(bool showDialogOnError = true) {
    return Finish(AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(BundleAsset::Find(1), showDialogOnError));
  }
};

TEST_F(AssetSets, ATemplateKeepsItsPicturesClipsAndPartsAfterDisposal) {
  server.Next("*").Body(Zip({
      {"Icon.png", Png(6)},
      {"clips.xml", R"(<Clips><Clip name="./blink"><Track alpha="0: 0; 1: 1"/></Clip></Clips>)"},
      {"Part.xml", R"(<Sprite sprite="./Icon" component="Animation" clip="./blink"/>)"},
      {"Field.xml", R"(<Object><Include template="./Part"/></Object>)"},
  }));
  const auto assets = Load();
  EXPECT_EQ(assets->EventFolderName, "EventScout");
  EXPECT_EQ(Finish(assets->LoadTextureAsync("Icon", AssetsFactory::Instance()))->Width(), 6);
  EXPECT_FALSE(assets->LoadSceneObjectImmediately("Absent"));
  const Template field = assets->LoadSceneObjectImmediately("Field");
  // Mounted, the bundle gives its picture's one texture to every use.
  EXPECT_EQ(assets->LoadTextureImmediately("Icon"), assets->LoadTextureImmediately("Icon"));
  EXPECT_EQ(assets->LoadTextureImmediately("Icon")->Width(), 6);
  assets->Dispose();
  EXPECT_FALSE(assets->LoadTextureImmediately("Icon"));
  EXPECT_EQ(field.Instantiate()->Find("Part")->Get<Sprite>()->NaturalSize(), Vec2(6));

  // A set that names what its screen loads refuses any other name, and reads the named ones from the same bundle.
  const auto again = AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset<GachaDuelAssets>(BundleAsset::Find(1));
  EXPECT_EQ(screens.loadings, 0);
  EXPECT_THROW(Finish(again)->LoadTextureImmediately("Icon"), std::invalid_argument);
  EXPECT_THROW(again.Value()->LoadSceneObjectImmediately("Field"), std::invalid_argument);
  EXPECT_FALSE(again.Value()->LoadSceneObjectImmediately("Duel3DRoot"));
  EXPECT_EQ(again.Value()->LoadGachaSceneObjectImmediately("Field"), field);
  EXPECT_EQ(server.Count("*"), 1);
}

TEST_F(AssetSets, ABundleThatIsMissingCutOrDamagedIsNotKept) {
  const std::string whole = Zip({{"Field.xml", "<Object/>"}});
  std::string garbled = whole;
  garbled[garbled.find("<Object")] = '?';
  using server::Fault;
  for (const Fault& fault : {Fault().Status(404), Fault().Body("<html>"), Fault().Body(whole).Cut(),
                             Fault().Body(whole.substr(0, whole.size() / 2)), Fault().Body(garbled)}) {
    server.Next("*") = fault;
    EXPECT_FALSE(Load(false));
    EXPECT_FALSE(AssetsFactory::IsCached(BundleAsset::Find(1)));
  }
  EXPECT_TRUE(screens.events.empty());

  server.Always("*").Body(garbled);
  EXPECT_FALSE(Load());
  EXPECT_EQ(screens.events.size(), 1u);
  EXPECT_FALSE(AssetsFactory::IsCached(BundleAsset::Find(1)));
}

// A bundle's pictures are not decoded as it arrives, only checked by its checksums. One whose header names a picture
// larger than any of the game's refuses the bundle as it is read; one whose header names more rows than its data holds
// draws blank, says so once, and its bundle goes, so that it is fetched again.
TEST_F(AssetSets, ABundleWhosePictureLiesIsFetchedAgain) {
  AllowLoggedError("The bundle's Huge.png is no picture");
  server.Next("*").Body(Zip({{"Huge.png", PngClaiming(30000, 30000)}, {"Field.xml", "<Object/>"}}));
  const auto refused = Load(false);
  EXPECT_FALSE(refused && refused->LoadTextureImmediately("Huge"));
  EXPECT_FALSE(AssetsFactory::IsCached(BundleAsset::Find(1)));

  server.Always("*").Body(Zip({{"Short.png", PngClaiming(64, 64)}, {"Icon.png", Png(6)}}));
  const auto assets = Load();
  ASSERT_TRUE(assets);
  ExpectLoggedError("a picture is damaged and stays blank");
  const TexturePtr blank = assets->LoadTextureImmediately("Short");
  ASSERT_TRUE(blank);
  EXPECT_FALSE(assets->LoadTextureImmediately("Icon")->IsRefused());
  blank->Pixels();
  EXPECT_TRUE(blank->IsRefused());
  EXPECT_FALSE(AssetsFactory::IsCached(BundleAsset::Find(1)));
}

// A template that names pictures and parts of its own bundle is read in time in proportion to its size: each name
// written over in place moved all that followed it, and one of nearly the size limit made of nothing else took 2.6 s
// where a tenth of it took 0.03 s (checked build).
TEST_F(AssetSets, ATemplateOfManyNamesOfItsOwnBundleIsReadInTimeInProportionToIt) {
  LoadTable("bundle_assets", {{"id", "file_name", "version_android"}, {1, "event/few_1", 1}, {2, "event/many_1", 1}});
  const auto secondsFor = [&](int id, int names) {
    std::string value;
    for (int i = 0; i < names; ++i) value += " ./Icon";
    server.Next("*").Body(Zip({{"Icon.png", Png(6)}, {"Field.xml", "<Object title=\"" + value + "\"/>"}}));
    const auto start = std::chrono::steady_clock::now();
    const auto assets = Finish(AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(BundleAsset::Find(id), true));
    EXPECT_TRUE(assets && assets->LoadSceneObjectImmediately("Field"));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const double few = secondsFor(1, 14'000);
  EXPECT_LT(secondsFor(2, 140'000), 20 * few + 0.2) << "a tenth took " << few << " s";
}

}  // namespace
}  // namespace olvane
