#pragma once

#include <memory>
#include <string>

#include "base/rec.h"
#include "gacha/presentation/screens.h"
#include "net/data.h"
#include "shell/pages/base_page.h"

namespace olvane {

class BaseGachaMain;
class BaseOption;
class GachaBG;
struct GachaData;
class IAssets;
class NormalGachaMain;
struct BundleAsset;
struct Gacha;

// Presents one draw that the server has answered: loads the bundles of the normal presentation and of the variant
// that the answer asks for, plays the one and then the other, and returns to the gacha page at the draw's result.
// Without its bundles there is no presentation: the gacha page shows the result at once.
class GachaEffectPage : public BasePage {
  COMPONENT(GachaEffectPage, BasePage);

 public:
  static constexpr char NORMAL_BUNDLE[] = "gacha/gacha_normal";

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  std::string bgm() const override;

  void SkipGachaEffect(const std::string& resultUrl);
  void GachaEffectEnd();

  Rec<struct Gacha> Gacha;
  Ref<NormalGachaMain> NormalGacha;
  Ref<SceneObject> SpecialGachaOption;
  Ref<BaseOption> SpecialGachaOptionScript;
  std::string ResultUrl;
  bool IsGachaEffectUse = false;
  bool IsChangeBackground = false;

 private:
  Routine showAnimation(Params param);
  Rec<BundleAsset> findSpecialGachaAsset(const GachaData& data);
  Ref<NormalGachaMain> createNormalGachaMain(const std::shared_ptr<IAssets>& normalAssets);
  Ref<BaseGachaMain> createSpecialGachaMain(const Data& data, const std::shared_ptr<IAssets>& specialAssets);
  Ref<GachaBG> loadSpecialBgIfNeeded(const Ref<BaseGachaMain>& main, const std::shared_ptr<IAssets>& specialAssets);
  Coroutine<std::shared_ptr<IAssets>> LoadBundle(Rec<BundleAsset> row);
};

}  // namespace olvane
