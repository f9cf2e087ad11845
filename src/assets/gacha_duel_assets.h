/*
 * Limits a template bundle to the three names the duel uses, by overriding AcceptedNames;
 * construction is inherited from TemplateAssets.
 */
#pragma once

#include <string>
#include <vector>

#include "assets/simple_assets.h"

namespace olvane {

// The duel gacha's bundle, for `AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset<GachaDuelAssets>`.
class GachaDuelAssets : public TemplateAssets {
 public:
  using TemplateAssets::TemplateAssets;

 private:
  std::vector<std::string> AcceptedNames() const override { return {"Export", "Duel3DRoot", "GachaDuelUIRoot"}; }
};

}  // namespace olvane
