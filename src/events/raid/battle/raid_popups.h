#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "base/rec.h"
#include "engine/content/template.h"
#include "events/raid/battle/raid_attack_buttons.h"
#include "model/raid/battle_data.h"
#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Of the calls for help or the rescued battles that an answer lists: more than a raid gathers.
inline constexpr std::size_t MAX_RESCUE_ROWS = 100;

class AsyncChanger;
class Bar;
class Label;
class Picture;
class RaidEventBattleCtrl;
class ScrollView;
class Sprite;
class Table;
struct RaidEvent;
struct UserRaidBossBattle;

// The owner's call for help: guild members, followers, everyone; the choice is kept for later battles.
class RaidEventBattleSupportPopup : public BasePopup {
  COMPONENT(RaidEventBattleSupportPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickGuild();
  void OnClickFollow();
  void OnClickAll();
  void OnClickDecide();
  // The audiences of the call, the ones already asked included.
  static int RescueType(bool guild, bool follow, bool all);

 private:
  void updateUI();
  Routine sendSupportImpl();

  Wired<SceneObject> guildButton{this, "guildButton"};
  Wired<SceneObject> guildSendButton{this, "guildSendButton"};
  Wired<SceneObject> followButton{this, "followButton"};
  Wired<SceneObject> followSendButton{this, "followSendButton"};
  Wired<SceneObject> guildSendText{this, "guildSendText"};
  Wired<SceneObject> guildSendTextRare{this, "guildSendTextRare"};
  Wired<SceneObject> guildCheck{this, "guildCheck"};
  Wired<SceneObject> followCheck{this, "followCheck"};
  Wired<SceneObject> allCheck{this, "allCheck"};
  Wired<SceneObject> sendSpportButton{this, "sendSpportButton"};
  Wired<SceneObject> sendSpportDisableButton{this, "sendSpportDisableButton"};
  Ref<RaidEventBattleCtrl> battleCtrl;
  Rec<Raid::BattleData> battle;
};

// The horn: it starts the guild's item fever.
class RaidEventBattleItemUsePopup : public BasePopup {
  COMPONENT(RaidEventBattleItemUsePopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnCliclUse();

 private:
  Routine useImpl();

  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> amountLabel{this, "amountLabel"};
  Wired<Label> textLabel{this, "textLabel"};
};

// Too little RP: powder to spend on the next attack, and which attack.
class RaidEventBattlePowderPopup : public BasePopup {
  COMPONENT(RaidEventBattlePowderPopup, BasePopup);

 public:
  static constexpr int MOST_POWDER = 4;

  void Init(Params param) override;
  void OnClickUsePowder(int count);
  void OnClickAttck();
  void OnClickFullAttack();
  void OnClickGoShop();
  // The saved count within what is held, at least one.
  static int StartCount(int saved, int held);

 private:
  void showCount();
  void battleAttackUIUpdate();
  Routine timerRpImpl();

  Wired<Bar> userRPGauge{this, "userRPGauge"};
  Wired<Bar> userRPGaugeUP{this, "userRPGaugeUP"};
  Wired<Label> userRPLabel{this, "userRPLabel"};
  Wired<Label> userRPTimeLabel{this, "userRPTimeLabel"};
  Wired<Label> powderCountLabel{this, "powderCountLabel"};
  Wired<Label> usePowderCountLabel{this, "usePowderCountLabel"};
  Wired<Label> recoverRPLabel{this, "recoverRPLabel"};
  WiredList<SceneObject> powderButtons{this, "powderButtons"};
  WiredList<SceneObject> powderNotButtons{this, "powderNotButtons"};
  WiredList<SceneObject> powderSelectedButtons{this, "powderSelectedButtons"};
  RaidAttackButtons attackButtons{this};
  Wired<Bar> userRPNotingGauge{this, "userRPNotingGauge"};
  Wired<Label> userRPNotingLabel{this, "userRPNotingLabel"};
  Wired<Label> userRPNotingTimeLabel{this, "userRPNotingTimeLabel"};
  Wired<SceneObject> PowderUI{this, "PowderUI"};
  Wired<SceneObject> noPowderUI{this, "noPowderUI"};
  Wired<Label> attackButtonsLabel{this, "attackButtonsLabel"};
  Wired<Label> fullAttackButtonsLabel{this, "fullAttackButtonsLabel"};
  std::function<void(int)> OnAttck;
  std::function<void(int)> OnAttckFull;
  Ref<RaidEventBattleCtrl> battleCtrl;
  Rec<Raid::MemberData> myData;
  Rec<RaidEvent> curentRaidEvent;
  int usePowderCount = 1;
  int canUsePowderCount = 1;
  bool isGuildMemberBonusAttack = false;
};

// A battle of the rescue lists: the boss, its HP and combo, who asks, and the way in.
class RaidEventSupportRequestListItem : public Component {
  COMPONENT(RaidEventSupportRequestListItem, Component);

 public:
  void Init(const Rec<UserRaidBossBattle>& ownBattle, std::function<void()> onClickError);
  void Init(const Rec<Raid::RescueData>& request, std::function<void()> onClickError);
  void OnClickGoBattle();
  // The battle that the row calls to.
  std::int64_t BattleId() const { return battleDataID; }

 private:
  void battleDisp(const UserRaidBossBattle& battle);
  void bonusAttackDisp(int attackCount, bool isGuildMember);
  Routine entryImpl();

  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<SceneObject> rareBossEncountLabelSprite{this, "rareBossEncountLabelSprite"};
  Wired<Picture> bossTexture{this, "bossTexture"};
  Wired<Label> bossLevelNumLabel{this, "bossLevelNumLabel"};
  Wired<Label> bossNameLabel{this, "bossNameLabel"};
  Wired<Label> magnificationRescuePoint{this, "magnificationRescuePoint"};
  Wired<AsyncChanger> bossHpAsyncChanger{this, "bossHpAsyncChanger"};
  Wired<Bar> bossHpMainColorProgressBar{this, "bossHpMainColorProgressBar"};
  Wired<Bar> bossHpSubColorProgressBar{this, "bossHpSubColorProgressBar"};
  Wired<Label> bossHpLabel{this, "bossHpLabel"};
  Wired<Label> supportNumLabel{this, "supportNumLabel"};
  Wired<SceneObject> comboRoot{this, "comboRoot"};
  Wired<Label> comboNumLabel{this, "comboNumLabel"};
  Wired<SceneObject> comboChanceObj{this, "comboChanceObj"};
  Wired<Picture> userLeaderOrbTexture{this, "userLeaderOrbTexture"};
  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Sprite> supportTypeTexture{this, "supportTypeTexture"};
  Wired<SceneObject> joinLabelSprite{this, "joinLabelSprite"};
  Wired<Label> supportButtonLabelSprite{this, "supportButtonLabelSprite"};
  Wired<Sprite> supportButtonBgSprite{this, "supportButtonBgSprite"};
  Wired<SceneObject> bonusAttackCountRoot{this, "bonusAttackCountRoot"};
  // The box's own picture: a guild mate's free first attack has its own.
  Wired<Sprite> bonusAttackCountSprite{this, "bonusAttackCountSprite"};
  Wired<Label> bonusAttackCountLabel{this, "bonusAttackCountLabel"};
  std::int64_t battleDataID = 0;
  std::int64_t maxHp = 0;
  Rec<Raid::RescueData> rescue;
  std::function<void()> onClickError;
};

// A rescued battle whose boss has fallen; a tap shows what it brought.
class RaidEventSupportCompletionListItem : public Component {
  COMPONENT(RaidEventSupportCompletionListItem, Component);

 public:
  void Init(const Rec<Raid::DefeatedData>& defeated);
  void OnClickShowDetailPopup();
  const Rec<Raid::DefeatedData>& Defeated() const { return defeatedData; }

 private:
  Routine showDetailImpl();

  Wired<Picture> bossTexture{this, "bossTexture"};
  Wired<Label> bossLevelNumLabel{this, "bossLevelNumLabel"};
  Wired<Label> bossNameLabel{this, "bossNameLabel"};
  Wired<Label> magnificationRescuePoint{this, "magnificationRescuePoint"};
  Wired<Picture> userLeaderOrbTexture{this, "userLeaderOrbTexture"};
  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Label> supportNumLabel{this, "supportNumLabel"};
  Wired<Label> comboNumLabel{this, "comboNumLabel"};
  Wired<Sprite> supportTypeTexture{this, "supportTypeTexture"};
  Rec<Raid::DefeatedData> defeatedData;
};

// What a rescued battle brought the player, who found the boss, and its MVP, whom the player may follow.
class RaidEventSupportCompletionDetailPopup : public BasePopup {
  COMPONENT(RaidEventSupportCompletionDetailPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickFriend();
  void OnClickProfile();

 private:
  void friendButtonDisplayChange();
  Routine followImpl();

  Wired<Label> damageLabel{this, "damageLabel"};
  Wired<Label> contributionPointLabel{this, "contributionPointLabel"};
  Wired<SceneObject> rewardGrid{this, "rewardGrid"};
  Template rewardItemTemplate;
  Wired<SceneObject> noRewardLabel{this, "noRewardLabel"};
  Wired<Picture> helpUserLeaderOrbTexture{this, "helpUserLeaderOrbTexture"};
  Wired<Label> helpUserNameLabel{this, "helpUserNameLabel"};
  Wired<Label> helpSupportNumLabel{this, "helpSupportNumLabel"};
  Wired<Label> helpComboNumLabel{this, "helpComboNumLabel"};
  Wired<Sprite> helpSupportTypeTexture{this, "helpSupportTypeTexture"};
  Wired<Picture> userLeaderOrbTexture{this, "userLeaderOrbTexture"};
  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Label> userLevelLabel{this, "userLevelLabel"};
  Wired<SceneObject> mvpMeRoot{this, "mvpMeRoot"};
  Wired<Label> userTotalDamageLabelMe{this, "userTotalDamageLabelMe"};
  Wired<Label> userTotalPowerLabelMe{this, "userTotalPowerLabelMe"};
  Wired<Sprite> rookieBadgeMe{this, "rookieBadgeMe"};
  Wired<Label> myRescuePoint{this, "myRescuePoint"};
  Wired<SceneObject> mvpNotMeRoot{this, "mvpNotMeRoot"};
  Wired<Label> userTotalDamageLabelNotMe{this, "userTotalDamageLabelNotMe"};
  Wired<Label> userTotalPowerLabelNotMe{this, "userTotalPowerLabelNotMe"};
  Wired<Sprite> rookieBadgeNotMe{this, "rookieBadgeNotMe"};
  // The follow button's picture; its object carries the button.
  Wired<Sprite> friendButtonBgSprite{this, "friendButtonBgSprite"};
  Wired<Label> friendButtonLabelSprite{this, "friendButtonLabelSprite"};
  Wired<Label> notMeRescuePoint{this, "notMeRescuePoint"};
  Rec<Raid::MemberData> mvpMember;
};

// The calls for help inside a battle: the player's own boss first, then the others, without the battle on screen.
class RaidEventBattleSupportListPopup : public BasePopup {
  COMPONENT(RaidEventBattleSupportListPopup, BasePopup);

 public:
  enum class PARAMETER_KEY { Id = 0, Data = 1, Ctrl = 2, OnGoHome = 3 };
  static constexpr char ROW_TEMPLATE[] = "EventRaid/Battle/RaidEventBattleSupportRequestListItem";

  void Init(Params param) override;
  void OnClickRequestListButton();
  void OnClickGoHome();
  // Lays the rows out again; a row that could not enter its battle has gone.
  void listTableReposition();

 private:
  void updateRequestList(const Data& data);
  Routine reloadImpl();
  Routine RpImpl();

  Wired<SceneObject> listRoot{this, "listRoot"};
  Wired<Table> listTable{this, "listRoot"};
  Wired<ScrollView> listScrollView{this, "listScrollView"};
  Wired<SceneObject> noSupportTextUI{this, "noSupportTextUI"};
  Wired<Label> rpNumLabel{this, "rpNumLabel"};
  Wired<Bar> rpProgressBar{this, "rpProgressBar"};
  Wired<Label> rpTimerLabel{this, "rpTimerLabel"};
  Wired<SceneObject> closeButton{this, "closeButton"};
  Wired<SceneObject> goHomeButton{this, "goHomeButton"};
  std::int64_t currentBattleId = 0;
  std::function<void()> onGoHome;
  Routine requestRows;
};

// The calls for help on the home screen, and on the second tab the rescued battles whose bosses have fallen.
class RaidEventSupportListPopup : public BasePopup {
  COMPONENT(RaidEventSupportListPopup, BasePopup);

 public:
  enum class TYPE { Request = 0, Completion = 1 };
  enum class PARAMETER_KEY { Type = 0, Data = 1 };
  static constexpr char REQUEST_ROW[] = "EventRaid/Home/RaidEventSupportRequestListItem";
  static constexpr char COMPLETION_ROW[] = "EventRaid/Home/RaidEventSupportCompletionListItem";

  void Init(Params param) override;
  void OnClickRequestListTabButton();
  void OnClickCompletionListTabButton();
  void OnClickReloadButton();
  void listTableReposition();

 private:
  void show(TYPE shown, const Data& data);
  void updateRequestList(const Data& data);
  void updateCompletionList(const Data& data);
  void FillRows(std::size_t count, std::string list, std::function<void(std::size_t)> makeRow);
  Routine fetchImpl(TYPE shown);
  Routine RpImpl();

  Wired<SceneObject> supportRequestListTabButtonOn{this, "supportRequestListTabButtonOn"};
  Wired<SceneObject> supportRequestListTabButtonOff{this, "supportRequestListTabButtonOff"};
  Wired<SceneObject> supportCompletionListTabButtonON{this, "supportCompletionListTabButtonON"};
  Wired<SceneObject> supportCompletionListTabButtonOff{this, "supportCompletionListTabButtonOff"};
  Wired<SceneObject> reloadButton{this, "reloadButton"};
  Wired<Label> noListLabel{this, "noListLabel"};
  Wired<SceneObject> listRoot{this, "listRoot"};
  Wired<Table> listTable{this, "listRoot"};
  Wired<ScrollView> listScrollView{this, "listScrollView"};
  Wired<Label> rpNumLabel{this, "rpNumLabel"};
  Wired<Bar> rpProgressBar{this, "rpProgressBar"};
  Wired<Label> rpTimerLabel{this, "rpTimerLabel"};
  TYPE type = TYPE::Request;
  Routine rows;
};

// The request list of an answer: joined first marked, the player's own left out, in the lists' order.
std::vector<Rec<Raid::RescueData>> OrderedRescueList(const Data& data, std::int64_t myId);

}  // namespace olvane
