/*
 * Declares what several gacha variants and their surroundings need beside the main presentation:
 * the treasure scene's wired pieces, the scratch bundle's template names, a sound component for
 * the stamp clips, a popup of banners, and builders of trial units. Only the popup has a flow of
 * its own: Init fills the banner list and the slots, and a click on a slot looks its banner up in
 * that list by index.
 */
#pragma once

#include <string>
#include <vector>

#include "assets/asset_bundle_util.h"
#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "gacha/presentation/screens.h"
#include "shell/popups/base_popup.h"
#include "shell/sound/play_se.h"

namespace olvane {

class Animator;
class Picture;
struct Banner;
struct Beast;
struct Card;

// The pieces of the treasure variant's scene, by role.
class TreasureGachaReference : public Component {
  COMPONENT(TreasureGachaReference, Component);

 public:
  // All the pieces are wired as optional, so code that uses one has to allow for its absence.
  WiredList<SceneObject> Panels{this, "Panels", Need::Optional};
  Wired<SceneObject> CursolDozuzu{this, "CursolDozuzu", Need::Optional};
  WiredList<SceneObject> MaohFacialExpression{this, "MaohFacialExpression", Need::Optional};
  Wired<SceneObject> MaohTextBeforeSlot{this, "MaohTextBeforeSlot", Need::Optional};
  Wired<SceneObject> MaohTextInSlot{this, "MaohTextInSlot", Need::Optional};
  Wired<SceneObject> MaohTextAfterGift{this, "MaohTextAfterGift", Need::Optional};
  Wired<SceneObject> MaohTextNextStep{this, "MaohTextNextStep", Need::Optional};
  Wired<SceneObject> Dozuzu{this, "Dozuzu", Need::Optional};
  // Wired under the same name as the object above, so one scene piece is reached both as an object
  // and through its animator. Other pairs below do the same.
  Wired<Animator> DozuzuAnimator{this, "Dozuzu", Need::Optional};
  Wired<SceneObject> BalloonRoot{this, "BalloonRoot", Need::Optional};
  Wired<Animator> BalloonRootAnimator{this, "BalloonRoot", Need::Optional};
  Wired<Animator> PanelGachaAnimator{this, "PanelGacha", Need::Optional};
  Wired<SceneObject> PanelParentPfbCtrl{this, "PanelParentPfbCtrl", Need::Optional};
  Wired<SceneObject> PanelGetPfbCtrl{this, "PanelGetPfbCtrl", Need::Optional};
  Wired<Animator> PanelGetAnimator{this, "PanelGetPfbCtrl", Need::Optional};
  Wired<SceneObject> GachaUISuggestTouch{this, "GachaUISuggestTouch", Need::Optional};
  Wired<Animator> GachaUISuggestTouchAnimator{this, "GachaUISuggestTouch", Need::Optional};
  Wired<SceneObject> SpecialGachaCamera{this, "SpecialGachaCamera", Need::Optional};
  Wired<SceneObject> SpecialGachaUIMain2DCamera{this, "SpecialGachaUIMain2DCamera", Need::Optional};
};

// The templates of the scratch variant's bundle.
struct AssetBundle_ScratchGachaData : IAssetBundleManage {
  static constexpr int m_Version = 1;
  static constexpr char m_AssetName[] = "GachaScratch";
  // Builds a new list at each call.
  static std::vector<std::string> Names() {
    return {"GachaScratchRoot", "GachaScratchTap",   "GachaScratchEnter",  "GachaScratchNum",
            "GachaScratchGet",  "GachaScratchFever", "GachaScratchDozuzu", "GachaScratchNavi"};
  }
};

// The sounds of the stamp variant's clips.
class PlaySEForStampGacha : public PlaySE {
  COMPONENT(PlaySEForStampGacha, PlaySE);
};

// Points from a gacha to the dragon battle's lessons, and to the power-up of units.
class DevilRecommendGachaPopup : public BasePopup {
  COMPONENT(DevilRecommendGachaPopup, BasePopup);

 public:
  void Init(Params param) override;
  // The actions are registered by method name and carry no argument, so each slot has a method of
  // its own that passes its index.
  void OnClickBanner0() { OnClickBanner(0); }
  void OnClickBanner1() { OnClickBanner(1); }
  void OnClickBanner2() { OnClickBanner(2); }
  void OnClickPowerup();
  void OpenBanner(const Rec<Banner>& banner);

 private:
  // Counts from 0. An index without a banner is allowed and just closes the popup.
  void OnClickBanner(int index);

  // Pictures, buttons and banners are matched by index: slot 1 shows banners[1] in
  // bannerTextures[1], and its click opens the same one.
  WiredList<Picture> bannerTextures{this, "bannerTexture"};
  WiredList<SceneObject> bannerButtons{this, "bannerButton"};
  // Empty until Init. Kept afterwards, so that a click opens the banner that its slot shows.
  RecList<Banner> banners;
};

// Made-up units of a chosen rarity, for trying the presentation out.
namespace Check {

Rec<Card> MakeCardData(int rarlity);
Rec<Beast> MakeBeastData(int rarlity);

}  // namespace Check
}  // namespace olvane
