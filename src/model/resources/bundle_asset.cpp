/*
 * Chooses which bundle of each asset the running game uses. Bundles that need a newer game are
 * passed over; among the rest the higher client version wins, then the higher file version. The
 * list is built by `NewestOfEachName`: `Take` is fed the rows one by one, and `Chosen` then
 * filters the winners.
 */
#include "model/resources/bundle_asset.h"

#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "base/sequences.h"
#include "base/text.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "net/app_version.h"
#include "net/local_setting.h"

namespace olvane {

using ApplicationUtil::ConvertCompareInteger;

TABLE(BundleAsset, "bundle_assets",
      COLUMNS(Id, FileName, VersionAndroid, VersionIos, VersionAu, VersionAmazon, ClientVersionAndroid,
              ClientVersionIos, ClientVersionAu, ClientVersionAmazon, InitResource, EndAt, MakeoverId),
      LINK(Makeover, MakeoverId));

Rec<BundleAsset> BundleAsset::FindBundleAssetByString(std::string_view assetName) {
  const int app = ConvertCompareInteger(ApplicationUtil::GetAppVersion());
  const auto supported = Where([&](const BundleAsset& bundle) {
    return bundle.AssetName() == assetName && ConvertCompareInteger(bundle.ClientVersionAndroid) <= app;
  });
  return Seq::MaxBy(supported, [](const Rec<BundleAsset>& bundle) {
    // Pairs compare their first part first: client 20 with file 1 beats client 10 with file 9.
    return std::pair(ConvertCompareInteger(bundle->ClientVersionAndroid), bundle->getFileVersion());
  });
}

// The newest of each name in one pass, in the order in which the names first come: the table may list thousands, and a
// look for each name through all of them held the frame that starts the downloads for seconds.
RecList<BundleAsset> BundleAsset::FindBundleAssetListByClientVersion(bool isOnlyInitialResource) {
  NewestOfEachName newest;
  for (const Rec<BundleAsset>& bundle : Models()) newest.Take(bundle);
  return newest.Chosen(isOnlyInitialResource);
}

BundleAsset::NewestOfEachName::NewestOfEachName() : app(ConvertCompareInteger(ApplicationUtil::GetAppVersion())) {}

void BundleAsset::NewestOfEachName::Take(const Rec<BundleAsset>& bundle) {
  // The size before the new entry is added is the index that entry will get. `newest` and
  // `versions` grow together and share it.
  const auto [entry, isNew] = byName.try_emplace(bundle->AssetName(), newest.size());
  if (isNew) {
    newest.emplace_back();
    versions.emplace_back();
  }
  const int client = ConvertCompareInteger(bundle->ClientVersionAndroid);
  // Comes after the name has its place, so a name without a usable bundle stays in the list as
  // null.
  if (client > app) return;
  const std::size_t place = entry->second;
  const std::pair version(client, bundle->getFileVersion());
  // A place still empty takes any bundle, whatever its version. On equal versions the one taken
  // first stays.
  if (!newest[place] || version > versions[place]) {
    newest[place] = bundle;
    versions[place] = version;
  }
}

// Tests only the winner: when the newest has ended, no older bundle stands in for it. The moment
// of `EndAt` itself still counts.
bool BundleAsset::NewestOfEachName::IsChosen(const Rec<BundleAsset>& bundle, bool isOnlyInitialResource) {
  return bundle && (bundle->InitResource || !isOnlyInitialResource) &&
         (!bundle->EndAt || *bundle->EndAt >= Times::Now());
}

RecList<BundleAsset> BundleAsset::NewestOfEachName::Chosen(bool isOnlyInitialResource) const {
  RecList<BundleAsset> chosen;
  for (const Rec<BundleAsset>& bundle : newest) {
    if (IsChosen(bundle, isOnlyInitialResource)) chosen.push_back(bundle);
  }
  return chosen;
}

bool BundleAsset::NewestOfEachName::Forget(std::size_t most) {
  for (std::size_t forgotten = 0; forgotten < most && !byName.empty(); ++forgotten) {
    // The name erased last in sort order need not be the one at the back of the vectors, so the
    // places no longer hold. Only the counts agree: 2500 names at 1000 a call return true, true,
    // false.
    byName.erase(std::prev(byName.end()));
    newest.pop_back();
    versions.pop_back();
  }
  return !byName.empty();
}

// "event/event_scout_3" gives 3. Without an underscore `npos + 1` wraps to 0, and the whole name
// is parsed.
int BundleAsset::getFileVersion() const { return ParseInt(FileName.substr(FileName.rfind('_') + 1)); }

}  // namespace olvane
