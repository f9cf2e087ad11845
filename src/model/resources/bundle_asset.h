#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/core/record.h"

namespace olvane {

// A bundle that the server publishes. An asset may have several, each for the game from some version on.
struct BundleAsset : Record<BundleAsset> {
  static constexpr auto EVENT_SCOUT_PATH = "event/event_scout";
  static constexpr auto EVENT_KING_FOR_VUVEVU_PATH = "event/event_king_for_vuvevu";
  static constexpr auto EVENT_KING_FOR_ATLAS_PATH = "event/event_king_for_atlas";
  static constexpr auto GACHA_SCRATCH_PATH = "gacha/gacha_scratch";
  static constexpr auto GACHA_DARTS_PATH = "gacha/gacha_darts";
  static constexpr auto GACHA_STAMP_PATH = "gacha/gacha_stamp";

  std::string FileName;  // the asset's name, "_" and the file's version: "event/event_scout_3"
  int VersionAndroid = 0;
  int VersionIos = 0;
  int VersionAu = 0;
  int VersionAmazon = 0;
  std::string ClientVersionAndroid;  // the oldest version of the game that may use it
  std::string ClientVersionIos;
  std::string ClientVersionAu;
  std::string ClientVersionAmazon;
  bool InitResource = false;      // it belongs to the first download
  std::optional<DateTime> EndAt;  // after this it is no longer downloaded in advance
  OptionalId MakeoverId;

  One<struct Makeover> Makeover;

  // The newest bundle of that asset which this version of the game supports, or null.
  static Rec<BundleAsset> FindBundleAssetByString(std::string_view assetName);
  // The bundles to download in advance.
  static RecList<BundleAsset> FindBundleAssetListByClientVersion(bool isOnlyInitialResource);
  // The same, taken a bundle at a time: the newest of each name that this version of the game can open, in the order
  // in which the names first come.
  class NewestOfEachName {
   public:
    NewestOfEachName();
    NewestOfEachName(const NewestOfEachName&) = delete;
    NewestOfEachName& operator=(const NewestOfEachName&) = delete;

    void Take(const Rec<BundleAsset>& bundle);
    // The newest of each name so far, in the order in which the names first came; null for a name that has no bundle
    // for this version of the game.
    const RecList<BundleAsset>& Newest() const { return newest; }
    // Whether a newest bundle is downloaded in advance.
    static bool IsChosen(const Rec<BundleAsset>& newest, bool isOnlyInitialResource);
    RecList<BundleAsset> Chosen(bool isOnlyInitialResource) const;
    // Lets go of up to `most` of the names taken, for a caller that spreads it over frames: tens of thousands let go of
    // at once hold a frame for milliseconds. Once begun, nothing else may be asked. False once none is left.
    bool Forget(std::size_t most);

   private:
    int app;
    RecList<BundleAsset> newest;
    std::vector<std::pair<int, int>> versions;
    std::map<std::string, std::size_t, std::less<>> byName;  // the place in `newest`
  };

  // The version under which it is requested and cached.
  int Version() const { return VersionAndroid; }
  std::string AssetName() const { return FileName.substr(0, FileName.rfind('_')); }
  int getFileVersion() const;
};

}  // namespace olvane
