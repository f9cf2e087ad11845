/*
 * Chooses the seasonal skin's music and the bundle that holds its assets. The music comes from the
 * skins that FindsInTerm returns, so the setting that ignores makeovers silences it too.
 */
#include "model/campaigns/makeover.h"

#include "base/format.h"
#include "base/sequences.h"
#include "framework/debug.h"
#include "framework/game_day.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/masters/time_zone.h"
#include "model/resources/bundle_asset.h"
#include "net/app_version.h"
#include "net/local_setting.h"

namespace olvane {

TABLE(Makeover, "makeovers", COLUMNS(Id, Label, StartAt, EndAt, Order, BgmNoon, BgmEvening, BgmNight),
      LINK_BY(BundleAssets, MakeoverId));

RecList<Makeover> Makeover::FindsInTerm() {
  if (LocalSetting::GetIgnoreMakeover()) return {};
  return Where(
      [now = Times::Now()](const Makeover& skin) { return Extentions::InBetween(now, skin.StartAt, skin.EndAt); });
}

std::optional<std::string> Makeover::FindBgmFileName() {
  const Rec<Makeover> skin = Seq::MinBy(FindsInTerm(), &Makeover::Order);
  // Only the skin with the lowest Order is considered; if it lacks a track, the next skin is not
  // tried.
  if (!skin || !skin->BgmNoon || !skin->BgmEvening || !skin->BgmNight) return std::nullopt;
  switch (CurrentTimeZone()) {
    case TimeZoneType::Evening: return skin->BgmEvening;
    case TimeZoneType::Night: return skin->BgmNight;
    // Every zone other than evening and night gets the noon track.
    default: return skin->BgmNoon;
  }
}

Rec<BundleAsset> Makeover::FindBundleAsset() const {
  const int appVersion = ApplicationUtil::ConvertCompareInteger(ApplicationUtil::GetAppVersion());
  // Versions are compared as integers, because as text 1.10 would sort before 1.9.
  const auto neededVersion = [](const Rec<BundleAsset>& bundle) {
    return ApplicationUtil::ConvertCompareInteger(bundle->ClientVersionAndroid);
  };
  const RecList<BundleAsset> bundles = BundleAssets();
  const auto usable = Seq::Where(bundles, [&](const auto& bundle) { return neededVersion(bundle) <= appVersion; });
  Debug::Log(
      Format("Makeover {0}: version {1} can use {2} of {3} bundles", Id, appVersion, usable.size(), bundles.size()));
  // With bundles that need 3, 5 and 8 and a game at 6, the first two are usable and 5 is chosen.
  return Seq::MaxBy(usable, neededVersion);
}

}  // namespace olvane
