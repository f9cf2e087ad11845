#pragma once

#include <optional>
#include <string>

#include "model/core/record.h"

namespace olvane {

// A seasonal skin of the home screen. Its pictures and templates come in a bundle.
struct Makeover : Record<Makeover> {
  std::string Label;
  DateTime StartAt;
  DateTime EndAt;
  int Order = 0;  // among the skins in term, the lowest comes first
  std::optional<std::string> BgmNoon;
  std::optional<std::string> BgmEvening;
  std::optional<std::string> BgmNight;

  Many<struct BundleAsset> BundleAssets;

  // In table order. Both ends of a term are included.
  static RecList<Makeover> FindsInTerm();
  // The first skin's music for this time of day; none unless that skin names all three.
  static std::optional<std::string> FindBgmFileName();

  // The newest of its bundles that this version of the game supports, or null.
  Rec<BundleAsset> FindBundleAsset() const;
};

}  // namespace olvane
