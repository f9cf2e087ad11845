#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Animator;
class Bar;
class Button;
class Label;
class Picture;
class Quad;
class Sprite;
class Texture;
class TouchArea;

// One enemy of the duel's row: faces, HP bars, damage marks and the effect of its fall.
class DuelGachaUIEnemy : public Component {
  COMPONENT(DuelGachaUIEnemy, Component);

 public:
  void InitializeDamageGuage2(int currentHP, int maxHP);
  // Only the complete form is played: the white bar trails the red one and the label counts down.
  Routine DamageGaugeMove2(int fromHp, int toHp, int maxHp, bool complete);
  // Starts the unit's damage motion over.
  void ShowDamageEffect();
  // Takes away the marks of a turn that has ended, faded as they are, so that none of them stands over an enemy that
  // the next turn leaves alone.
  void HideDamage();

  Wired<Picture> DragonFaceTexture{this, "DragonFace"};
  Wired<Picture> CardFaceTexture{this, "CardFace"};
  Wired<Label> HPLabel{this, "HPLabel"};
  Wired<Sprite> RedGauge{this, "RedGauge"};
  Wired<Sprite> WhiteGauge{this, "WhiteGauge"};
  Wired<Label> DamageNormalLabel{this, "DamageNormalLabel"};
  Wired<Label> DamageBreakLabel{this, "DamageBreakLabel"};
  Wired<Label> DamageChaseLabel{this, "DamageChaseLabel"};
  Wired<SceneObject> DamageNormal{this, "DamageNormal"};
  Wired<SceneObject> DamageBreak{this, "DamageBreak"};
  Wired<SceneObject> DamageChase{this, "DamageChase"};
  Wired<SceneObject> Destroy{this, "Destroy"};
  Wired<SceneObject> FrameR{this, "FrameR"};
  Wired<SceneObject> FrameSR{this, "FrameSR"};
  Wired<SceneObject> FrameUR{this, "FrameUR"};
  Wired<SceneObject> GaugeRoot{this, "GaugeRoot"};
  Wired<SceneObject> Root{this, "Root"};

  float m_RedGaugeDuration = 0.3f;
  float m_WhiteGaugeDuration = 0.6f;
  float m_WhiteGaugeDelay = 0.7f;

 private:
  float m_CurrentHp = 0;
};

// A drawn unit's thumbnail, on the player's side and in the choice popup.
class DuelGachaUIPlayerThumb : public Component {
  COMPONENT(DuelGachaUIPlayerThumb, Component);

 public:
  // 4, 3 and 2 show only the UR, SR or R mark; any other rarity leaves the marks as they are.
  void ChangeRarity(int rarity);

  Wired<Picture> Thumb{this, "Thumb"};
  Wired<SceneObject> RaritySpriteUR{this, "RarityUR"};
  Wired<SceneObject> RaritySpriteSR{this, "RaritySR"};
  Wired<SceneObject> RaritySpriteR{this, "RarityR"};
  Wired<Label> CostLabel{this, "ThumbCost"};
};

// The points a duel adds to the break gauge, shown for a moment.
class DuelGachaAddPoint : public Component {
  COMPONENT(DuelGachaAddPoint, Component);

 public:
  void ShowAddPoint(const std::string& pointString);

 private:
  Wired<Label> m_PointLabel{this, "PointLabel"};
};

// The soul of a fallen enemy, which flies to the gauge.
class DuelGachaSoulEffect : public Component {
  COMPONENT(DuelGachaSoulEffect, Component);

 public:
  Routine MoveSoul(float duration, Ref<SceneObject> target);
};

class DuelGachaURCutIn : public Component {
  COMPONENT(DuelGachaURCutIn, Component);

 public:
  Wired<Picture> IconTexture{this, "URIcon"};
};

class DuelGachaHelpPager : public Component {
  COMPONENT(DuelGachaHelpPager, Component);

 public:
  void ChangeActive(bool active);

 private:
  Wired<SceneObject> m_On{this, "PagerOn"};
  Wired<SceneObject> m_Off{this, "PagerOff"};
};

// The help pages of the duel, turned by the arrows; the tutorial popup is one of them too.
class DuelGachaHelpPopUp : public Component {
  COMPONENT(DuelGachaHelpPopUp, Component);

 public:
  static constexpr float PAGE_WIDTH = 674;

  void SetTexture(const std::vector<std::shared_ptr<Texture>>& pictures, const Template& page, const Template& pager);
  void SetBtnEvent(std::function<void()> onClose);
  void OnClickLeftArrow();
  void OnClickRightArrow();
  int CurrentPage() const { return m_currentPage; }
  int PageCount() const { return static_cast<int>(m_TextureObjPosList.size()); }

 private:
  void ShowPage(int index);
  Routine MoveTo(int index);

  Wired<Button> m_CloseBtn{this, "HelpClose"};
  Wired<SceneObject> m_HelpTextureRoot{this, "HelpPages"};
  Wired<SceneObject> m_HelpPagerRoot{this, "HelpPagers"};
  Wired<SceneObject> m_LeftArrowSprite{this, "HelpLeft"};
  Wired<SceneObject> m_RightArrowSprite{this, "HelpRight"};
  std::vector<Ref<DuelGachaHelpPager>> m_PagerList;
  std::vector<Ref<SceneObject>> m_TextureObjPosList;
  int m_currentPage = 0;
  bool m_IsMoveCenter = false;
};

// The player's layer of the duel: the enemy row, the player's units, the buttons and the break gauge.
class DuelGachaReferenceLayer12UI : public Component {
  COMPONENT(DuelGachaReferenceLayer12UI, Component);

 public:
  Wired<SceneObject> PlayerUI{this, "PlayerUI"};
  Wired<Animator> playerAnimator{this, "PlayerUI"};
  Wired<Button> AttackBtn{this, "AttackBtn"};
  Wired<TouchArea> AttackCenterBtn{this, "AttackCenterBtn"};
  Wired<Button> MagicBtn{this, "MagicBtn"};
  Wired<SceneObject> DisabledMagicBtn{this, "DisabledMagicBtn"};
  Wired<Button> HelpBtn{this, "HelpBtn"};
  Wired<Button> SkipBtn{this, "SkipBtn"};
  WiredList<DuelGachaUIEnemy> Enemys{this, "Enemy"};
  Wired<Label> CenterEnemyCost{this, "CenterEnemyCost"};
  WiredList<SceneObject> SoulPositions{this, "SoulPosition"};
  Wired<SceneObject> SoulTarget{this, "SoulTarget"};
  Wired<Bar> DuelBreakSlider{this, "DuelBreakSlider"};
  WiredList<SceneObject> DuelBreakGaugeEffects{this, "DuelBreakGaugeEffect"};
  Wired<SceneObject> DuelBreakUsedGaugeEffect{this, "DuelBreakUsedGaugeEffect"};
  Wired<Label> BalloonLabel{this, "BalloonLabel"};
  WiredList<SceneObject> DuelBreakGaugeLevels{this, "DuelBreakGaugeLevel"};
  Wired<DuelGachaAddPoint> AddGaugeNum{this, "AddGaugeNum"};
  WiredList<DuelGachaUIPlayerThumb> PlayerUIThumbs{this, "PlayerThumb"};
  Wired<TouchArea> PlayerUIThumbScroll{this, "PlayerThumbs"};
  Wired<SceneObject> PlayerKousenryokuFrame{this, "PlayerKousenryokuFrame"};
  Wired<SceneObject> InfoRoot{this, "InfoRoot"};
  WiredList<Picture> PlayerAuraCharaTextures{this, "PlayerAura"};
  Wired<SceneObject> DuelBreakLevelUpEffect{this, "DuelBreakLevelUpEffect"};
};

// The layer over it: the captions, the choice popup, the cut-ins and the help.
class DuelGachaReferenceLayer13UI : public Component {
  COMPONENT(DuelGachaReferenceLayer13UI, Component);

 public:
  Wired<SceneObject> StartText{this, "StartText"};
  Wired<SceneObject> EndText{this, "EndText"};
  Wired<SceneObject> CompleteText{this, "CompleteText"};
  Wired<Sprite> StartCutInText{this, "StartCutInText"};
  Wired<SceneObject> Popup{this, "Popup"};
  Wired<Button> PopupAttackBtn{this, "PopupAttackBtn"};
  Wired<Button> PopupBreakAttackBtn{this, "PopupBreakAttackBtn"};
  Wired<Button> PopupCloseBtn{this, "PopupCloseBtn"};
  WiredList<DuelGachaUIPlayerThumb> PlayerUIThumbs{this, "PopupThumb"};
  Wired<SceneObject> PopUpHeaderAttackLabel{this, "PopUpHeaderAttack"};
  Wired<SceneObject> PopUpHeaderMagicLabel{this, "PopUpHeaderMagic"};
  Wired<SceneObject> PopUpChanceBoard{this, "PopUpChanceBoard"};
  Wired<SceneObject> PopUpKousenryokuFrame{this, "PopUpKousenryokuFrame"};
  Wired<Bar> PopUpDuelBreakSlider{this, "PopUpDuelBreakSlider"};
  Wired<Label> PopUpDamageLabel{this, "PopUpDamageLabel"};
  Wired<Label> PopUpDuelBreakDamageLabel{this, "PopUpDuelBreakDamageLabel"};
  WiredList<SceneObject> PopUpDuelBreakGaugeEffects{this, "PopUpDuelBreakGaugeEffect"};
  Wired<SceneObject> PopUpBreakBtnEmptyCover{this, "PopUpBreakBtnEmptyCover"};
  Wired<SceneObject> PopUpDuelBreakAttackDisp{this, "PopUpDuelBreakAttackDisp"};
  Wired<SceneObject> PopUpDuelBreakMagicDisp{this, "PopUpDuelBreakMagicDisp"};
  Wired<Label> PopUpTargetNumLabel{this, "PopUpTargetNumLabel"};
  Wired<Label> PopUpDuelBreakScaleLabel{this, "PopUpDuelBreakScaleLabel"};
  WiredList<SceneObject> PopUpDuelBreakGaugeLevels{this, "PopUpDuelBreakGaugeLevel"};
  Wired<SceneObject> DuelBreakCutIn{this, "DuelBreakCutIn"};
  Wired<Label> DuelBreakScaleLabel{this, "DuelBreakScaleLabel"};
  WiredList<SceneObject> DuelBreakCutInLevelObject{this, "DuelBreakCutInLevel"};
  Wired<SceneObject> ChaseCutIn{this, "ChaseCutIn"};
  Wired<DuelGachaHelpPopUp> HelpPopUp{this, "HelpPopUp"};
  Wired<DuelGachaHelpPopUp> TutorialPopUp{this, "TutorialPopUp"};
};

// The 3D attack effects: each carries the pictures of up to five enemies it hits.
class DuelGachaReferenceSkillEffect : public Component {
  COMPONENT(DuelGachaReferenceSkillEffect, Component);

 public:
  Wired<SceneObject> DuelBG{this, "DuelBG"};
  Wired<SceneObject> Assault{this, "Assault"};
  Wired<SceneObject> Magic{this, "Magic"};
  WiredList<Quad> AssaultMeshRenderer{this, "AssaultMesh"};
  WiredList<Quad> MagicMeshRenderer{this, "MagicMesh"};
};

class DuelGachaCameraReference : public Component {
  COMPONENT(DuelGachaCameraReference, Component);

 public:
  Wired<SceneObject> Layer13UICamera{this, "Layer13UICamera"};
};

}  // namespace olvane
