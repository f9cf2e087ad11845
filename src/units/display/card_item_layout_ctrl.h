#pragma once

#include <functional>
#include <string>

#include "base/enum.h"
#include "base/rec.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/wired.h"
#include "units/display/thumb_ctrl.h"

namespace olvane {

class Bar;
class ElmSKillCtrl;
class Grid;
class Label;
class LimitBreakBar;
class ListItemBoostCtrl;
class ScrollView;
class Sprite;
struct Beast;
struct Card;
struct CardLimitbreakSkill;
struct UserCard;
struct UserCardSkill;
struct UserDeckCard;

// What a host chooses about a unit's panel.
struct CardItemLayoutOptions {
  std::function<void()> onClickDecide;
  std::function<void()> onClickCancel;
  // The panel is `FIXED_BG_HEIGHT` high, with at least five skill rows.
  bool fixHeight = false;
  bool showDetail = false;
  bool showParamName = false;
  bool showDeckSprite = false;
  // What does not fit scrolls.
  bool showSkillBar = false;
  bool showLimitBreakDetailBtn = false;
  bool showLockInfo = false;
  // Also runs after the panel's own button has unlocked the unit.
  std::function<void()> onCloseDetailPopup;
  // The skills whose cap an item can raise; all others are dimmed.
  RecList<UserCardSkill> limitSkillList;
};

// The status card of an orb or a dragon: 680 wide, hanging from the origin of its parent. Its parts add to its height
// as they are filled, so it is set up once; for another unit, make another.
class CardItemLayoutCtrl : public Component {
  COMPONENT(CardItemLayoutCtrl, Component);

 public:
  NESTED_ENUM(FOOTER_TYPE, None = 0, Change = 1, ChangRemove = 2, Evol = 3, LimitBreak = 4, BoostOnly = 5);
  using DECK_ICON = ThumbCtrl::DECK_ICON;
  using Options = CardItemLayoutOptions;

  static constexpr char TEMPLATE[] = "Card/CardItemLayoutCtrl";
  static constexpr int FIXED_BG_HEIGHT = 455;

  static Ref<CardItemLayoutCtrl> Create(const Ref<SceneObject>& parent);

  // An owned unit whose master is missing shows as an unknown unit.
  void Init(const Rec<IUserUnit>& userUnit, FOOTER_TYPE footerType = FOOTER_TYPE::None, Options options = {});
  void Init(const Rec<IUnit>& unit, FOOTER_TYPE footerType = FOOTER_TYPE::None, Options options = {});
  void InitEmpty(bool isBeast);

  // Shows the orb's stats in that slot, pink where boost dragons add to them.
  void ChangeDeckBoostUI(const Rec<UserDeckCard>& udc);
  // Makes room above the footer for a block of the host, and puts it there.
  void SetFooterBoost(int boostInfoHeight, FOOTER_TYPE footerType, const Ref<SceneObject>& boostInfoRoot);

  bool IsLockUnit() const { return lockInfoRoot->ActiveSelf(); }
  // The owned unit that the card shows, if it shows one.
  const Rec<IUserUnit>& UserUnit() const { return userUnit; }
  Routine turnOffLock(Rec<IUserUnit> lockedUnit);
  void SetBGHeight();
  static void SetEmptyText(const Ref<SceneObject>& transform);

  void OnClickDecide() { onClickDecide(); }
  void OnClickCancel() { onClickCancel(); }
  void OnClickShowDetail();
  void OnClickShowLimitBreakDetailPopup();

  // Hosts write into these.
  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<Label> assaultAtkLabel{this, "assaultAtkLabel"};
  Wired<Label> assaultDfnLabel{this, "assaultDfnLabel"};
  Wired<Label> magicAtkLabel{this, "magicAtkLabel"};
  Wired<Label> magicDfnLabel{this, "magicDfnLabel"};
  Wired<Label> evolMyPennyLabel{this, "evolMyPennyLabel"};
  Wired<Label> evolUsePennyLabel{this, "evolUsePennyLabel"};
  Wired<Label> limitBreakMyPennyLabel{this, "limitBreakMyPennyLabel"};
  Wired<Label> limitBreakUsePennyLabel{this, "limitBreakUsePennyLabel"};
  // Its caption is part of its sprite.
  Wired<Sprite> footerChangeButtonSprite{this, "footerChangeButtonSprite"};

 private:
  void InitUnknown(const Rec<IUserUnit>& userUnit);
  void Place();
  // Makes room above the footer.
  void Extend(float height);
  void ShowUserUnitLayout();
  void ShowStats();
  void ShowEvolution();
  void ShowEvolArea(int evolStep, float gauge);
  DECK_ICON DeckIcon() const;
  void CreateThumbnail();
  void refreshLockIcon();
  void ShowLockInfo();
  void setFooter(FOOTER_TYPE footerType);
  void OnClickUnlock() { turnOffLock(userUnit); }
  void OnDetailPopupClosed();

  void showSkills(const Rec<Card>& card);
  void AddOwnedSkillRows(const UserCard& userCard);
  void AddMasterSkillRows(const Card& card);
  Ref<ElmSKillCtrl> AddSkillRow(const std::string& sortKey, std::int64_t skillId);
  void FillSkillRows();
  void ScrollToSingleLimitSkill();
  void ShowBeastSkills(const Rec<Beast>& beast, FOOTER_TYPE footerType);
  void ShowBreak(const Beast& beast);
  // Takes the skills or the break out of the scroll view, so that all of it shows.
  void Unclip();

  Wired<SceneObject> root{this, "root"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> levelLabel{this, "levelLabel"};
  Wired<Label> costLabel{this, "costLabel"};
  Wired<Bar> expSlider{this, "expSlider"};
  Wired<Label> expLabel{this, "expLabel"};
  Wired<Sprite> statusBgSprite{this, "statusBgSprite"};
  Wired<SceneObject> detailButton{this, "detailButton"};
  Wired<SceneObject> thumbRoot{this, "thumbRoot"};
  Wired<LimitBreakBar> limitBreakBar{this, "limitBreakBar"};
  Wired<ScrollView> eachCardUiPanel{this, "eachCardUiPanel"};
  Wired<SceneObject> skillAndHeart{this, "skillAndHeart"};

  Wired<SceneObject> cardEmpty{this, "cardEmpty"};
  Wired<SceneObject> skillLayout{this, "skillLayout"};
  Wired<Grid> skillsGrid{this, "skillsGrid"};
  Wired<Sprite> cardBoostMark{this, "cardBoostMark"};

  Wired<SceneObject> beastEmpty{this, "beastEmpty"};
  Wired<SceneObject> heartLayout{this, "heartLayout"};
  Wired<Sprite> heartBGSprite{this, "heartBGSprite"};
  Wired<Label> heartNameLabel{this, "heartNameLabel"};
  Wired<Label> heartLevelLabel{this, "heartLevelLabel"};
  Wired<Label> heartDescriptionLabel{this, "heartDescriptionLabel"};
  Wired<Sprite> dragonResoIcon{this, "dragonResoIcon"};
  Wired<SceneObject> evolBeastLayout{this, "evolBeastLayout"};
  Wired<Sprite> evolStep2Sprite{this, "evolStep2Sprite"};
  Wired<Sprite> evolStep3Sprite{this, "evolStep3Sprite"};
  Wired<Bar> evolSlider{this, "evolSlider"};
  Wired<ListItemBoostCtrl> boostInfo{this, "boostInfo"};

  Wired<SceneObject> lockInfoRoot{this, "lockInfoRoot"};
  Wired<SceneObject> footerRoot{this, "footerRoot"};
  Wired<SceneObject> footerChangeLayout{this, "footerChangeLayout"};
  Wired<SceneObject> footerChangeRemoveLayout{this, "footerChangeRemoveLayout"};
  Wired<SceneObject> footerEvolLayout{this, "footerEvolLayout"};
  Wired<SceneObject> footerLimitBreakLayout{this, "footerLimitBreakLayout"};
  Wired<SceneObject> footerEvolButton{this, "footerEvolButton"};
  Wired<SceneObject> footerLimitBreakButton{this, "footerLimitBreakButton"};

  Rec<IUnit> unit;
  Rec<IUserUnit> userUnit;
  // Without its actions, which are kept below.
  Options options;
  Callback<void()> onClickDecide{this};
  Callback<void()> onClickCancel{this};
  Callback<void()> onCloseDetailPopup{this};
  Ref<ThumbCtrl> thumbnail;
  Ref<SceneObject> singleLimitSkillRow;
};

}  // namespace olvane
