#include "model/resources/bundle_asset.h"

#include <utility>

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

RecList<BundleAsset> BundleAsset::FindBundleAssetListByClientVersion(bool isOnlyInitialResource) {
  const auto names = Seq::Distinct(Seq::Select(All(), &BundleAsset::AssetName));
  return Seq::Where(Seq::Select(names, FindBundleAssetByString), [&](const Rec<BundleAsset>& bundle) {
    return bundle && (bundle->InitResource || !isOnlyInitialResource) &&
           (!bundle->EndAt || *bundle->EndAt >= Times::Now());
  });
}

int BundleAsset::getFileVersion() const { return ParseInt(FileName.substr(FileName.rfind('_') + 1)); }

}  // namespace olvane
