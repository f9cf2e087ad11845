/*
 * Tests how a download states its size, counts its files, shows its progress and goes on after a
 * failure. The first journey is one long sequence on a single control: count, ask for the size,
 * fail at the third atlas, then download the rest. Each stage relies on the files that the one
 * before left on disk, so the stages cannot be reordered. The second journey starts from a running
 * game and takes two bundles away to see which downloads fetch them.
 */
#include "shell/download/download_progress_ctrl.h"

#include <filesystem>

#include "assets/assets_factory.h"
#include "assets/atlas_manager.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/template.h"
#include "engine/render/atlas.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "model/resources/bundle_asset.h"
#include "net/local_setting.h"
#include "platform/files.h"
#include "platform/http.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

TEST(DownloadSize, HasThreeSignificantDigits) {
  // The units are powers of 1024, but megabytes begin at a million bytes: 999,999 / 1024 gives
  // 977KB, while 1,000,000 / 1,048,576 gives 0.954MB. Zero and negative sizes both read 0KB.
  const std::pair<std::int64_t, const char*> cases[] = {{0, "0KB"},         {-5, "0KB"},
                                                        {999'999, "977KB"}, {1'000'000, "0.954MB"},
                                                        {50 << 20, "50MB"}, {1'000'000'000, "0.931GB"}};
  for (const auto& [size, text] : cases) EXPECT_EQ(DownloadProgressCtrl::displaySize(size), text);
}

using DownloadProgressJourney = JourneyTest;

// Counts the atlas files in a comma-separated list of paths by the directory that each path holds
// once. The count is signed so that it compares with std::ssize and can take a subtraction.
std::ptrdiff_t AtlasEntries(std::string_view files) {
  std::ptrdiff_t count = 0;
  for (std::size_t at = files.find("/atlas/"); at != std::string_view::npos; at = files.find("/atlas/", at + 1))
    ++count;
  return count;
}

TEST_F(DownloadProgressJourney, TellsTheSizeAndGoesOnWhereAFailureLeftOff) {
  // Set before the player's first step, as are the emptied tables, so that the game starts with
  // its files missing and the totals below do not depend on those tables.
  startsDownloaded = false;
  for (const char* table : {"sounds", "movies", "bundle_assets"}) server[table].Clear();
  player.Wait(1);
  const auto control = Template::FromText("<DownloadProgress/>", "Download")
                           .Instantiate<DownloadProgressCtrl>(World::Find("Managers")->FindById("20_PopupPanel"));
  const auto atlases = AtlasManager::AtlasVersions();
  // An older picture in the first atlas's directory. The first file asked for is number 012, and
  // taking that one up must remove this one.
  const auto olderPicture = AtlasManager::LocalDirectoryPath(atlases[0]) / "AtlasCardFrame011.png";
  WriteAllBytes(olderPicture, "old");
  // The full count, 55 + 30 = 85, comes back as the 0/85 of the first progress, and as 0/83 once
  // two atlases are in.
  for (const auto& [isOnlyInitial, files] : {std::pair(true, 16 + 30), std::pair(false, 55 + 30)}) {
    const Coroutine<int> counted = control->GetResourceTotalCount(isOnlyInitial);
    player.WaitFor([&] { return !counted.IsRunning(); });
    EXPECT_EQ(counted.Value(), files) << isOnlyInitial;
  }

  Coroutine<bool> step = control->ShowDownloadSize();
  player.Sees("MBのデータをダウンロードします").Shot("download/size").Tap("閉じる").WaitFor([&] {
    return step.Value();
  });
  const std::string files = server.Last("init/asset_size").Field("files");
  // A comma follows each path, the last one too, so both ends are compared with their comma.
  EXPECT_TRUE(files.starts_with("asset_bundle/images/atlas/AtlasCardFrame/AtlasCardFrame012.png,"));
  EXPECT_TRUE(files.ends_with("/field03_contents_bg_night_01/field03_contents_bg_night.png,"));
  EXPECT_EQ(AtlasEntries(files), std::ssize(atlases));

  // The next files travel while one is taken up, but none after a failure is kept.
  const std::string third = "asset_bundle/images/atlas/AtlasDeck/AtlasDeck009.png";
  // Spoils one answer for the third atlas with a body that is no picture. The retry further down
  // asks for the same file and gets it.
  server.Next(third).Body("<html>");
  step = control->DownloadResources(false);
  player.Sees("0/85").Sees(KsStrings::ERROR_ON_CONNECTION).Tap("閉じる").WaitFor([&] { return !step.IsRunning(); });
  EXPECT_FALSE(step.Value());
  EXPECT_FALSE(exists(olderPicture));
  // The size asked for after a failure counts only what is still missing, the atlases shown later included.
  const std::string stillMissing = AtlasManager::GetAllTexturesDownloadPath();
  // The first two atlases were taken up before the third failed, so two fewer are missing and the
  // list now begins with the third.
  EXPECT_EQ(AtlasEntries(stillMissing), std::ssize(atlases) - 2);
  EXPECT_TRUE(stillMissing.starts_with(third + ","));
  EXPECT_TRUE(stillMissing.ends_with("/AtlasTournamentMedal001.png,"));
  EXPECT_TRUE(AtlasManager::isFileExist(atlases[1]));
  for (std::size_t i = 2; i < atlases.size(); ++i) EXPECT_FALSE(AtlasManager::isFileExist(atlases[i])) << i;
  // Three requests lead up to the failure; beyond them, at most AHEAD more may already have been
  // sent.
  EXPECT_LE(server.Count("asset_bundle/*"), 3 + static_cast<int>(HttpQueue::AHEAD));

  // A frame takes up as many of the files that have come as it has room for, though an atlas ends its frame.
  server.ClearLog();
  step = control->DownloadResources(false);
  const Ref<Label> counter = player.Find("progressLabel")->Get<Label>();
  // The frames are counted from the first change of the counter, so the wait for the first file
  // does not weigh on the check that 83 files take fewer than 83 frames.
  player.WaitFor([&] { return counter->Text() != "0/83"; });
  const std::int64_t firstFrame = Clock::FrameCount();
  // stoi stops at the slash, so "40/83" is read as 40.
  player.WaitFor([&] { return std::stoi(counter->Text()) >= 40; }).Shot("download/progress", 0);
  player.Sees("83/83");
  EXPECT_LT(Clock::FrameCount() - firstFrame, 83);
  player.WaitFor([&] { return step.Value(); });
  EXPECT_THAT(server.Paths("asset_bundle/images/atlas/*"), testing::Contains(third));
  EXPECT_EQ(server.Count("asset_bundle/images/atlas/*"), 53);
  // With nothing left to fetch, the coroutine has its result at once, without a wait.
  EXPECT_TRUE(control->DownloadResources(false).Value());
  for (const auto& atlas : atlases) EXPECT_TRUE(Atlases::Named(atlas.AtlasName)->GetTexture()) << atlas.AtlasName;
}

// A new player's download counts only what the first start needs, whatever the count of everything it is given; and a
// bundle that does not come ends the download as a failure, once those before it are taken up.
TEST_F(DownloadProgressJourney, CountsWhatItFetchesAndABundleThatDoesNotComeFailsIt) {
  StartGame();
  const auto control = Template::FromText("<DownloadProgress/>", "Download")
                           .Instantiate<DownloadProgressCtrl>(World::Find("Managers")->FindById("20_PopupPanel"));
  RecList<BundleAsset> bundles;
  for (const char* name : {"grade/effect_grade", "gacha/gacha_normal"}) {
    const Rec<BundleAsset> bundle = BundleAsset::FindBundleAssetByString(name);
    // These are preconditions: if a bundle belonged to the first start, the initial download would
    // rightly fetch it and the checks below would prove nothing.
    ASSERT_TRUE(bundle) << name;
    ASSERT_FALSE(bundle->InitResource) << name;
    std::filesystem::remove(AssetBundleCache::FileOf(bundle->FileName, bundle->Version()));
    bundles.push_back(bundle);
  }
  const Coroutine<bool> initial = control->DownloadResources(true, false, 2);
  bool shown = false;
  // The comma expression looks for the progress at every poll and remembers a sighting, since one
  // that came and went would be missed by a single look at the end.
  player.WaitFor([&] { return (shown = shown || World::Find("downloadProgressRoot"), !initial.IsRunning()); });
  EXPECT_TRUE(initial.Value());
  EXPECT_FALSE(shown) << "a progress of the bundles that the first start does not need";

  server
      .Next(fmt::format("asset_bundle/{}/android/{}{}", LocalSetting::GetAssetBundleFolder(), bundles[1]->FileName,
                        LocalSetting::GetAssetBundleExtension()))
      .Body("<html>");
  const Coroutine<bool> step = control->DownloadResources(false);
  player.WaitFor(KsDialogManager::IsAlertShowing).Tap("閉じる").WaitFor([&] { return !step.IsRunning(); });
  EXPECT_FALSE(step.Value());
  EXPECT_TRUE(AssetsFactory::IsCached(bundles[0]));
  EXPECT_FALSE(AssetsFactory::IsCached(bundles[1]));
}

}  // namespace
}  // namespace olvane
