#include "model/resources/bundle_asset.h"

#include <gmock/gmock.h>

#include "base/sequences.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

TEST(BundleAssetTest, ChoosesTheNewestBundleThatThisVersionSupports) {
  LoadTable("bundle_assets", {{"id", "file_name", "client_version_android", "init_resource", "end_at"},
                              {1, "gacha/gacha_9", "1.0.0", true, nullptr},
                              {2, "gacha/gacha_4", "1.9.9", false, nullptr},
                              {3, "gacha/gacha_3", "1.9.9", true, nullptr},
                              {4, "gacha/gacha_10", "99.0.0", true, nullptr},
                              {5, "gacha/gacha_normal_20", "1.10.0", true, nullptr},
                              {6, "event/ended_1", "1.0.0", true, 1000},
                              {7, "event/future_1", "99.0.0", true, nullptr}});
  const auto toDownload = [](bool onlyInitial) {
    return Seq::Select(BundleAsset::FindBundleAssetListByClientVersion(onlyInitial), &BundleAsset::Id);
  };
  EXPECT_THAT(toDownload(false), ElementsAre(2, 5));
  EXPECT_THAT(toDownload(true), ElementsAre(5));
  EXPECT_TRUE(BundleAsset::FindBundleAssetByString("event/ended"));
}

}  // namespace
}  // namespace olvane
