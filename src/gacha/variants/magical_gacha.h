#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "gacha/presentation/base_gacha_main.h"
#include "gacha/variants/screens.h"
#include "model/gacha/magical_gacha_param.h"
#include "shell/pages/base_page.h"
#include "shell/sound/play_se.h"

namespace olvane {

class Animator;
class Label;
class Picture;
class Quad;
class Sprite;

// The board of the magical gacha's stock: how many bonuses are left, and the two most prominent.
class MagicalGachaUIReference : public Component {
  COMPONENT(MagicalGachaUIReference, Component);

 public:
  Wired<Label> remainBonusCountLabel{this, "remainBonusCountLabel"};
  Wired<Label> primaryBonusCountLabel{this, "primaryBonusCountLabel"};
  Wired<Label> secondaryBonusCountLabel{this, "secondaryBonusCountLabel"};
  Wired<Picture> primaryBonusTexture{this, "primaryBonusTexture"};
  Wired<Picture> firstBonusTexture{this, "secondaryBonusTexture"};
  const Ref<Picture>& SecondaryBonusTexture() const { return firstBonusTexture; }
};

// The bonus machine: three fillings by how much of the stock is left, the balls that drop for the bonuses won.
class MagicalGachaThreeDimentionsReference : public Component {
  COMPONENT(MagicalGachaThreeDimentionsReference, Component);

 public:
  Wired<Animator> specialGachaReferenceAnimator{this, "MachineTimeline"};
  Wired<SceneObject> lergeRoot{this, "lergeRoot"};
  Wired<SceneObject> middleRoot{this, "middleRoot"};
  Wired<SceneObject> smallRoot{this, "smallRoot"};
  WiredList<SceneObject> firstBonus{this, "firstBonus"};
  WiredList<SceneObject> secondBonus{this, "secondBonus"};
  WiredList<SceneObject> flashFirstBonus{this, "flashFirstBonus"};
  WiredList<SceneObject> flashSpecialBonus{this, "flashSpecialBonus"};
  WiredList<SceneObject> fallBallBaseList{this, "fallBallBase"};
  WiredList<SceneObject> fallBallList{this, "fallBall"};
  Wired<SceneObject> rainbowBG{this, "rainbowBG"};
  WiredList<Quad> largeRootUnderSecondBallList{this, "largeUnderSecondBall"};
  WiredList<Quad> middleRootUnderSecondBallList{this, "middleUnderSecondBall"};
  WiredList<Quad> smallRootUnderSecondBallList{this, "smallUnderSecondBall"};
  Wired<Quad> largeRootDummy{this, "largeRootDummy"};
  Wired<Quad> middleRootDummy{this, "middleRootDummy"};
  // Of the bundle.
  std::string sixthMaterial = "ball_sixth";
  std::string sixthMaterialForDummy = "ball_sixth_dummy";
};

class MagicalGachaPage;

// The relays of the machine's timeline.
class MagicalGachaCallAnimationEvent : public Component {
  COMPONENT(MagicalGachaCallAnimationEvent, Component);

 public:
  void SetInit(Ref<MagicalGachaPage> page) { this->page = page; }
  void ForChangeLightBallCallByAnimation();
  void ForFlashBonusCallByAnimation();
  void ForGachaEndCallByAnimation();

 private:
  Ref<MagicalGachaPage> page;
};

// A magical draw first plays its bonus machine: the stock's fill level, a ball for each bonus won, the flash of the
// big ones. Then it hands its bundle to the draw presentation, which shows the units with the bonus board.
class MagicalGachaPage : public BasePage {
  COMPONENT(MagicalGachaPage, BasePage);

 public:
  static constexpr char NAME_SPECIAL_GACHA_OPTION[] = "SpecialGachaOption";
  // Not a way into a screen: the state of the option's animation that ends its board.
  static constexpr char ANIMATION_KEY_MAGICAL_GACHA_UI_END[] = "MagicalGachaUIEnd";
  static constexpr char BONUS_RARITY_SPRITE_NAME[] = "cannon_after_icon{:02}";
  static constexpr char BUNDLE_ASSETS_KAY_GACHA_MAGICAL[] = "gacha/gacha_magical";
  static constexpr char NAME_SPECIAL_GACHA_REFERENCE[] = "SpecialGachaReference";
  static constexpr float LERGE_ROOT_ACTIVELINE_RATE = 0.8f;
  static constexpr float MIDDLE_ROOT_ACTIVELINE_RATE = 0.4f;

  // The folder and file of a bonus's picture: "gacha_magical_bonus/00012_" and "00012_panel.png".
  static std::string BonusFolder(int bonusId);
  static std::string BonusFile(const char* format, int bonusId);
  // 0 large, 1 middle, 2 small.
  static int FillingFor(float remainRate);

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  void StartBGM() override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }

  void ChangeLightBallCallByAnimation();
  void FlashBonusCallByAnimation();
  void GachaEndCallByAnimation();
  const Rec<MagicalGacha::Param>& Param() const { return param; }
  int ShownFilling() const { return filling; }

 private:
  void OnDisable() override;
  Routine setBoard();
  Routine downloadTexture();
  void addFallBall();
  void SetMachine();
  Routine end();

  Ref<MagicalGachaThreeDimentionsReference> threeDimentionsReference;
  Ref<MagicalGachaUIReference> uiReference;
  Data gachaNormalParams;
  Rec<MagicalGacha::Param> param;
  // The draw, which the page hands on to the draw's presentation with its bundle.
  GachaDraw draw;
  std::shared_ptr<IAssets> asset;
  std::vector<Ref<Animator>> bonusAnimatorList;
  int filling = 0;
  bool isCanDispose = true;
  bool isEnding = false;
};

// The magical draw's part in the draw presentation: it leaves a board of the bonuses won over the normal one.
class MagicalGachaMain : public BaseGachaMain {
  COMPONENT(MagicalGachaMain, BaseGachaMain);

 public:
  Routine Init() override;
  void Enter() override { IsExit = true; }
};

class MagicalGachaOptionReference : public Component {
  COMPONENT(MagicalGachaOptionReference, Component);

 public:
  WiredList<Picture> oneBonusTexture{this, "oneBonusTexture"};
  WiredList<Picture> fiveBonusTextures{this, "fiveBonusTexture"};
  WiredList<Picture> tenBonusTextures{this, "tenBonusTexture"};
  WiredList<Sprite> oneBonusRankSprite{this, "oneBonusRank"};
  WiredList<Sprite> fiveBonusRankSprites{this, "fiveBonusRank"};
  WiredList<Sprite> tenBonusRankSprites{this, "tenBonusRank"};
  WiredList<SceneObject> oneBonusEffect{this, "oneBonusEffect"};
  WiredList<SceneObject> fiveBonusEffects{this, "fiveBonusEffect"};
  WiredList<SceneObject> tenBonusEffects{this, "tenBonusEffect"};
  Wired<SceneObject> oneBonusRoot{this, "oneBonusRoot"};
  Wired<SceneObject> fiveBonusRoot{this, "fiveBonusRoot"};
  Wired<SceneObject> tenBonusRoot{this, "tenBonusRoot"};
  Wired<SceneObject> maohRoot{this, "maohRoot"};
  Wired<SceneObject> singleBalloon{this, "singleBalloon"};
  Wired<SceneObject> doubleBalloon{this, "doubleBalloon"};
  Wired<Picture> singleSerifTexture{this, "singleSerifTexture"};
  Wired<Picture> doubleUpperSerifTexture{this, "doubleUpperSerifTexture"};
  Wired<Picture> doubleLowerSerifTexture{this, "doubleLowerSerifTexture"};
  Wired<Animator> animator{this, "SpecialGachaOption"};
};

class MagicalGachaOption : public BaseOption {
  COMPONENT(MagicalGachaOption, BaseOption);

 public:
  Routine SetInit(Rec<MagicalGacha::Param> param);
  Routine phaseStart() override;
  Routine phaseCutinMaoh() override;
  Routine phaseDrawSword() override;

 private:
  Routine setBoard();
  Routine setMaouBalloon();

  Ref<MagicalGachaOptionReference> optionReference;
  Rec<MagicalGacha::Param> param;
};

// Plays the magical gacha's sounds at half their volume.
class PlaySEForMagicalGacha : public PlaySE {
  COMPONENT(PlaySEForMagicalGacha, PlaySE);

 public:
  void PlayGachaSEHalfVolume(GACHA_SE se);
  void PlayHomeSEHalfVolume(HOME_SE se);
  void PlayPowerupSEHalfVolume(POWERUP_SE se);
  void PlayScoutRushEventSEHalfVolume(SCOUT_RUSH_EVENT_SE se);
};

}  // namespace olvane
