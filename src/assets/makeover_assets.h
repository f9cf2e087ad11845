#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/simple_assets.h"
#include "model/campaigns/makeover.h"
#include "model/masters/time_zone.h"
#include "model/preferences/preference.h"

namespace olvane {

// The bundle of one seasonal skin. It throws for a name that no skin may replace.
class MakeoverAssets : public SimpleAssets {
 public:
  using Ptr = std::shared_ptr<MakeoverAssets>;
  // In the order of precedence.
  using List = std::vector<Ptr>;

  MakeoverAssets(std::shared_ptr<AssetBundle> ab, const Rec<BundleAsset>& ua, Rec<olvane::Makeover> makeover = {});

  // Null without a skin or a bundle for this version, and when the bundle cannot be had.
  static Coroutine<Ptr> LoadFromCacheOrDownload(Rec<olvane::Makeover> makeover, bool showDialogOnError);
  // The sets of all skins in term, by their order. None, after an alert, if one of them cannot be had.
  static Coroutine<std::optional<List>> LoadAllInTerm();
  // The first set that has every background of the home screen, or null.
  static Ptr CheckBgResourceForMakeover(const List& sets);
  static bool isAssetBundleContains(const std::shared_ptr<IAssets>& set, const std::string& name);
  static void DisposeAssetsList(const List& sets);

  Template LoadSceneObjectImmediately(const std::string& name) override;
  TexturePtr LoadTextureImmediately(const std::string& name) override;
  // From the first set that has it, or null.
  static Template LoadSceneObjectImmediately(const std::string& name, const List& sets);
  static TexturePtr LoadTextureImmediately(const std::string& name, const List& sets);
  // These log an error when the default set lacks it too.
  static Template LoadSceneObjectMakeoverOrDefault(const std::string& name, const List& sets,
                                                   const std::shared_ptr<IAssets>& defaultSet);
  static TexturePtr LoadTextureMakeoverOrDefault(const std::string& name, const List& sets,
                                                 const std::shared_ptr<IAssets>& defaultSet);

  Rec<olvane::Makeover> Makeover;
};

// The skin and the time of day with which the home page was last built. Pages and popups match their backgrounds to it.
struct HomeSkin {
  RUN_VALUE(Rec<Makeover>, MakeoverForBg);
  RUN_VALUE(olvane::TimeZoneType, TimeZoneType);

  // The header background of the present partition; null when the set lacks it.
  static TexturePtr HeaderPicture(MakeoverAssets& set);
};

}  // namespace olvane
