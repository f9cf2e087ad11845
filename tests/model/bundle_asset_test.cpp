/*
 * Checks which bundles are picked for download from a loaded table: among rows whose names differ
 * only in the last number, the one for the highest client version that the app supports wins,
 * while ended and too new rows drop out. The second test times the same choice on generated tables
 * of two sizes.
 */
#include "model/resources/bundle_asset.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/sequences.h"
#include "tests/support/tables.h"
#include "tests/support/work_time.h"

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
  // Rows 1 to 4 compete as gacha/gacha: row 4 is too new, and row 2 beats row 1 by client version
  // although its number is lower. The initial filter applies after that choice, so row 3, though
  // initial, does not stand in for row 2.
  EXPECT_THAT(toDownload(false), ElementsAre(2, 5));
  EXPECT_THAT(toDownload(true), ElementsAre(5));
  EXPECT_TRUE(BundleAsset::FindBundleAssetByString("event/ended"));
}

// Ten times as many bundles take about ten times as long to choose from, not a hundred: a table of 5,000 took seconds.
TEST(BundleAssetTest, ChoosingAmongManyBundlesTakesTimeInProportionToTheirCount) {
  const auto secondsFor = [](int count) {
    std::vector<Data> cells = {3, "id", "file_name", "client_version_android"};
    for (int row = 1; row <= count; ++row) {
      // Halving the row number pairs neighbours under one name, from 0 to count / 2, so 500 rows
      // make 251 names and as many chosen bundles.
      cells.insert(cells.end(), {row, "event/bundle" + std::to_string(row / 2) + "_" + std::to_string(row), "1.0.0"});
    }
    BundleAsset::Reload(Data::Array(cells).To2DArray());
    const auto start = ThreadWorkTime();
    EXPECT_EQ(BundleAsset::FindBundleAssetListByClientVersion(false).size(), count / 2 + 1);
    return std::chrono::duration<double>(ThreadWorkTime() - start).count();
  };
  const double few = secondsFor(500);
  EXPECT_LT(secondsFor(5000), 20 * few + 0.05) << "500 took " << few << " s";
}

}  // namespace
}  // namespace olvane
