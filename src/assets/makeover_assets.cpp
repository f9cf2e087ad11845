/*
 * Loads the bundles of seasonal skins and looks pictures and templates up in them by name. A
 * skin's row is fetched through the assets factory, and the resulting bundle is wrapped together
 * with its skin. Lookups over a list ask the sets in their order, and some fall back to a default
 * set. Loading through a skin's set first checks the name against a fixed list of replaceable
 * names, built once from the constants and the generated background and word names. The home
 * header picture goes through the same check.
 */
#include "assets/makeover_assets.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "assets/assets_factory.h"
#include "assets/background_util.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/content/bundle_contents.h"
#include "framework/debug.h"
#include "framework/ks_const.h"
#include "model/resources/bundle_asset.h"

namespace olvane {
namespace {

// A field, its effect and a header for each partition and time of day.
std::vector<std::string> BackgroundNames() {
  // Shared by the list of replaceable names and the test for a complete background, so a name
  // added here is demanded of both. Each partition gets nine names: partition 0 in the evening
  // gives "Bg_0_Evening", "Bg_0_Evening_Effect" and "home_header_blur_0_evening", the last in
  // lower case.
  std::vector<std::string> names;
  for (const std::string time : {"Noon", "Evening", "Night"}) {
    for (int partition = 0; partition < KsConst::HOME_PARTITION_COUNT; ++partition) {
      names.push_back(fmt::format("Bg_{}_{}", partition, time));
      names.push_back(fmt::format("Bg_{}_{}_Effect", partition, time));
      names.push_back(fmt::format("home_header_blur_{}_{}", partition, ToLower(time)));
    }
  }
  return names;
}

// Names are compared exactly, including case. A skin can replace a new prefab or texture only once
// its name is listed here or generated below.
constexpr std::array FIXED_NAMES{
    "Export",
    "Prefab",
    "Texture",
    "EnSlime01",
    "EnSlime02",
    "EnSlime03",
    "EnSlime90",
    "EnSlime91",
    "EnSlime95",
    "Hero01",
    "ScoutAttack",
    "ScoutBonusTimer",
    "ScoutCharacter",
    "ScoutCriticalRush",
    "ScoutDamageCritical",
    "ScoutDamageNormal",
    "ScoutDropView",
    "ScoutFail",
    "ScoutFallItem",
    "ScoutGetItem",
    "ScoutGetSP",
    "ScoutGionCritical",
    "ScoutGionNormal",
    "ScoutGreatSuccess",
    "ScoutHomeBlocker",
    "ScoutInfoRoot",
    "ScoutOnemore",
    "ScoutPopupCancel",
    "ScoutPopupInfoBuy",
    "ScoutPopupStamina",
    "ScoutPopupTutorial",
    "ScoutSuccess",
    "ScoutTalkView",
    "ScoutTouchdownView",
    "ScoutUIRoot",
    "ScoutResultReward",
    "Slime_kieru",
    "SlimeWipe",
    "SlimeWipeHome",
    "TalksUIContainer",
    "WastelanMap_Reverse",
    "scout_tutorial_popup",
    "capture_info_under_button",
    "capture_event_fever_gauge_icon"  //
};

std::set<std::string> ResourceNames() {
  std::set<std::string> names(FIXED_NAMES.begin(), FIXED_NAMES.end());
  for (const std::string& name : BackgroundNames()) names.insert(name);
  // Four voices, four words and two sizes give 32 names, such as "words_female_full_01_l".
  for (const char* voice : {"female_full", "female_normal", "male_full", "male_normal"}) {
    for (const char* word : {"01", "02", "03", "04"}) {
      for (const char* size : {"l", "s"}) names.insert(fmt::format("words_{}_{}_{}", voice, word, size));
    }
  }
  return names;
}

void CheckResourceName(const std::string& name) {
  // Built at the first check and kept for later ones, as each load by name comes through here.
  static const std::set<std::string> accepted = ResourceNames();
  if (!accepted.contains(name)) {
    throw std::invalid_argument(" Not have " + name + " - Prefab or Texture that Specified  ");
  }
}

// The sets are in order of precedence, so when two skins hold the same name the earlier one wins.
// Only the presence of the name is tested here; the check against the replaceable names comes when
// the found set loads it.
std::shared_ptr<IAssets> FirstWith(const std::string& name, const MakeoverAssets::List& sets) {
  for (const MakeoverAssets::Ptr& set : sets) {
    if (MakeoverAssets::isAssetBundleContains(set, name)) return set;
  }
  return nullptr;
}

std::shared_ptr<IAssets> FirstWithOrDefault(const std::string& name, const MakeoverAssets::List& sets,
                                            const std::shared_ptr<IAssets>& defaultSet) {
  if (const auto set = FirstWith(name, sets)) return set;
  if (MakeoverAssets::isAssetBundleContains(defaultSet, name)) return defaultSet;
  Log::Error(name + " does not exist!");
  return nullptr;
}

}  // namespace

MakeoverAssets::MakeoverAssets(std::shared_ptr<AssetBundle> ab, const Rec<BundleAsset>& ua,
                               Rec<olvane::Makeover> makeover)
    : SimpleAssets(std::move(ab), ua), Makeover(std::move(makeover)) {
  // The base class has already derived a folder name from the bundle's row; the skin's label
  // overrides it. This reads the member, as the parameter has been moved from.
  if (Makeover) EventFolderName = Camelize(Makeover->Label);
}

Coroutine<MakeoverAssets::Ptr> MakeoverAssets::LoadFromCacheOrDownload(Rec<olvane::Makeover> makeover,
                                                                       bool showDialogOnError) {
  if (!makeover) {
    Debug::Log("makeover is null");
    co_return nullptr;
  }
  const Rec<BundleAsset> row = makeover->FindBundleAsset();
  const auto plain = co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(row, showDialogOnError);
  if (!plain) co_return nullptr;
  Debug::Log(" ============= AssetBundle LoaderFactory Load AssetBundle For MakeOver  Success   =========== ");
  // The new set shares the bundle of the plain one, which is simply let go without being disposed.
  co_return std::make_shared<MakeoverAssets>(plain->GetAssetBundle(), row, makeover);
}

// Works as all or nothing, one skin after another. If the second of three fails, the first is
// disposed and the third is not requested. No skins in term gives an empty list, which callers can
// tell from the failure's nullopt.
Coroutine<std::optional<MakeoverAssets::List>> MakeoverAssets::LoadAllInTerm() {
  List sets;
  for (const auto& makeover : Seq::OrderBy(olvane::Makeover::FindsInTerm(), &olvane::Makeover::Order)) {
    const Ptr set = co_await AssetsFactory::LoadFromCacheOrDownload(makeover, true);
    if (!set) {
      DisposeAssetsList(sets);
      co_return std::nullopt;
    }
    sets.push_back(set);
  }
  co_return sets;
}

MakeoverAssets::Ptr MakeoverAssets::CheckBgResourceForMakeover(const List& sets) {
  const std::vector<std::string> names = BackgroundNames();
  for (const Ptr& set : sets) {
    // A single set must hold them all: backgrounds are not pieced together from several skins, and
    // one missing effect rules a set out.
    if (std::ranges::all_of(names, [&](const std::string& name) { return isAssetBundleContains(set, name); })) {
      return set;
    }
  }
  return nullptr;
}

bool MakeoverAssets::isAssetBundleContains(const std::shared_ptr<IAssets>& set, const std::string& name) {
  // A null set and a disposed one both count as holding nothing, so the list lookups pass over
  // them.
  const std::shared_ptr<AssetBundle> bundle = set ? set->GetAssetBundle() : nullptr;
  return bundle && BundleContents::Contains(*bundle, name);
}

void MakeoverAssets::DisposeAssetsList(const List& sets) {
  // The list itself keeps its entries, now without bundles. None of them may be null.
  for (const Ptr& set : sets) set->Dispose();
}

Template MakeoverAssets::LoadSceneObjectImmediately(const std::string& name) {
  // Checked before the bundle is asked, so a name outside the list throws even if the bundle holds
  // it.
  CheckResourceName(name);
  return SimpleAssets::LoadSceneObjectImmediately(name);
}

TexturePtr MakeoverAssets::LoadTextureImmediately(const std::string& name) {
  CheckResourceName(name);
  return SimpleAssets::LoadTextureImmediately(name);
}

Template MakeoverAssets::LoadSceneObjectImmediately(const std::string& name, const List& sets) {
  // A name that no set holds gives null without an exception, but one found in a set still passes
  // through that set's own check.
  const auto set = FirstWith(name, sets);
  return set ? set->LoadSceneObjectImmediately(name) : nullptr;
}

TexturePtr MakeoverAssets::LoadTextureImmediately(const std::string& name, const List& sets) {
  const auto set = FirstWith(name, sets);
  return set ? set->LoadTextureImmediately(name) : nullptr;
}

Template MakeoverAssets::LoadSceneObjectMakeoverOrDefault(const std::string& name, const List& sets,
                                                          const std::shared_ptr<IAssets>& defaultSet) {
  const auto set = FirstWithOrDefault(name, sets, defaultSet);
  return set ? set->LoadSceneObjectImmediately(name) : nullptr;
}

TexturePtr MakeoverAssets::LoadTextureMakeoverOrDefault(const std::string& name, const List& sets,
                                                        const std::shared_ptr<IAssets>& defaultSet) {
  const auto set = FirstWithOrDefault(name, sets, defaultSet);
  return set ? set->LoadTextureImmediately(name) : nullptr;
}

TexturePtr HomeSkin::HeaderPicture(MakeoverAssets& set) {
  // A stored "Now" is no name of a picture, so it is resolved to the current time zone first. Any
  // other stored value is used as it is, which keeps the header matched to the page as built.
  const olvane::TimeZoneType time = TimeZoneType() == olvane::TimeZoneType::Now ? CurrentTimeZone() : TimeZoneType();
  return set.LoadTextureImmediately(
      ToLower(fmt::format("{}_{}", EnumName(BackGroundUtil::HomeHeaderBgKind()), EnumName(time))));
}

}  // namespace olvane
