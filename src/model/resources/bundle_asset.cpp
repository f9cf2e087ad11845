#include "model/resources/bundle_asset.h"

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
  const auto [entry, isNew] = byName.try_emplace(bundle->AssetName());
  if (isNew) inOrder.push_back(&entry->second);
  const int client = ConvertCompareInteger(bundle->ClientVersionAndroid);
  if (client > app) return;
  const std::pair version(client, bundle->getFileVersion());
  if (!entry->second.bundle || version > entry->second.version) entry->second = {bundle, version};
}

RecList<BundleAsset> BundleAsset::NewestOfEachName::Chosen(bool isOnlyInitialResource) const {
  RecList<BundleAsset> chosen;
  for (const Newest* newest : inOrder) {
    const Rec<BundleAsset>& bundle = newest->bundle;
    if (bundle && (bundle->InitResource || !isOnlyInitialResource) &&
        (!bundle->EndAt || *bundle->EndAt >= Times::Now())) {
      chosen.push_back(bundle);
    }
  }
  return chosen;
}

int BundleAsset::getFileVersion() const { return ParseInt(FileName.substr(FileName.rfind('_') + 1)); }

}  // namespace olvane
