#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Button;
class Label;
class Table;
class TabCtrl;
struct GuildBattle;
struct GuildBattleSchedule;
struct GuildMemberListItem;
struct GuildUser;

// One member's row in the battle's member lists.
class MemberListItemCtrl : public Component {
  COMPONENT(MemberListItemCtrl, Component);

 public:
  using Cheer = std::function<void(std::int64_t)>;

  void Init(const Rec<GuildBattle>& battle, const Rec<GuildUser>& member, bool isEnemy, Cheer cheer);
  void UpdateState(const Rec<GuildMemberListItem>& record);
  void ChangeUI(bool isHeartsUI, bool isSubbreaksUI, bool isState);
  // The rows of the planned order, before the members are matched.
  void InitBeforeMatching(const Rec<GuildMemberListItem>& record);
  void InitBeforeMatchingDragon(const Rec<GuildMemberListItem>& record, const Rec<GuildBattleSchedule>& schedule,
                                DateTime dateTime, bool isSub);
  Ref<SceneObject> IconTexture() const;

  Rec<GuildUser> guildUser;

 protected:
  void Update() override;

 private:
  void ShowAp(int ap, int maxAp);

  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> atkDfnSumLabel{this, "atkDfnSumLabel"};
  Wired<SceneObject> frontBadge{this, "frontBadge"};
  Wired<SceneObject> backBadge{this, "backBadge"};
  Wired<SceneObject> frame{this, "frame"};
  Wired<SceneObject> selfFrame{this, "selfFrame"};
  Wired<SceneObject> youMark{this, "youMark"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
  Cheer cheer;
  bool followsBattleAp = false;
  int shownAp = -1;
};

// The members of both sides: their lines, AP, power and marks, with cheers for the player's mates and the
// notification that calls the guild to the battle.
class MemberListPopup : public BasePopup {
  COMPONENT(MemberListPopup, BasePopup);

 public:
  NESTED_ENUM(MEMBER_LIST_TYPE, GuildBattle = 0, GuildBattlePrepare = 1);
  NESTED_ENUM(TAB_STATE, StatusInfo = 0, Hearts = 1, Subbreaks = 2);
  static constexpr char SPRITE_NAME_BATTLE_JOIN_NOTIFIED_BUTTON[] = "btn_notification_disable";

  void InitMemberListPopup(const Rec<GuildBattle>& battle, MEMBER_LIST_TYPE type, Ref<SceneObject> gauges,
                           std::function<void()> close);
  void GrayOutTapped(std::function<void()> action);
  Routine ShowMemberListPopupWithConnect(bool isEnemy);
  // The list that was shown, on the side and tab it stood at, once a presentation has given the screen back; one put
  // away before its first answer asks for it.
  Routine ShowAgain();
  void showMemberListPopup(const Data& answer);
  static RecList<GuildMemberListItem> ReOrderGuildMemberListItems(const RecList<GuildMemberListItem>& items);
  void TurnToAllyMemberList();
  void TurnToEnemyMemberList();
  void TurnToStatusMemberListUI() { TurnMemberUI(TAB_STATE::StatusInfo); }
  void TurnToHeartsMemberListUI() { TurnMemberUI(TAB_STATE::Hearts); }
  void TurnToSubbreaksMemberListUI() { TurnMemberUI(TAB_STATE::Subbreaks); }
  void TurnMemberUI(TAB_STATE tab);
  void CenterGuildName();
  void cheer(std::int64_t userId);
  void updateBattleJoinNotification(bool notified);
  void OnClickNotifyBattleJoin();
  void OnClickClose() override;

  // How often at most the list open in a running battle asks again as the battle moves on.
  static constexpr float FOLLOW_SECONDS = 3;

  Template MemberListItemTemplate;
  float HeartsPositionX = 150;
  float HeartsJoinedX = 250;
  float StatusPositionX = 150;
  float StatusJoinedX = 250;

 protected:
  void Update() override;

 private:
  Routine CheerImpl(std::int64_t userId);
  // The list that stands open in a running battle asks again once the battle's log has moved on since its answer:
  // the mates' AP, which no push carries, moves with each of their moves, cheers and recoveries.
  Routine FollowTheBattle();
  Routine MakeRows(RecList<GuildUser> allies, RecList<GuildUser> enemies);
  void AddRow(const Rec<GuildUser>& member, bool isEnemy);
  void showBattleJoinNotification();
  void setHeartInfoOpen(const Rec<GuildMemberListItem>& record, const Ref<SceneObject>& button, bool isSub);
  void EachRow(const std::function<void(const Ref<SceneObject>&)>& act) const;

  Wired<TabCtrl> tabCtrl{this, "tabCtrl"};
  Wired<SceneObject> MemberListPopupRoot{this, "MemberListPopupRoot"};
  Wired<SceneObject> MemberListHeaderGaugeRoot{this, "MemberListHeaderGaugeRoot"};
  Wired<Label> AllyMemberListInfoLabel{this, "AllyMemberListInfoLabel"};
  Wired<SceneObject> AllyGuildNameLabelRoot{this, "AllyGuildNameLabelRoot"};
  Wired<Label> AllyGuildNameLabel{this, "AllyGuildNameLabel"};
  Wired<SceneObject> EnemyGuildNameLabelRoot{this, "EnemyGuildNameLabelRoot"};
  Wired<Label> EnemyGuildNameLabel{this, "EnemyGuildNameLabel"};
  Wired<SceneObject> ShowAllyMemberListButton{this, "ShowAllyMemberListButton"};
  Wired<SceneObject> ShowEnemyMemberListButton{this, "ShowEnemyMemberListButton"};
  Wired<SceneObject> TabButtonsRoot{this, "TabButtonsRoot"};
  Wired<SceneObject> AllyListRoot{this, "AllyListRoot"};
  Wired<Table> AllyListTable{this, "AllyListTable"};
  Wired<SceneObject> EnemyListRoot{this, "EnemyListRoot"};
  Wired<Table> EnemyListTable{this, "EnemyListTable"};
  Wired<SceneObject> battleJoinNotificationRoot{this, "battleJoinNotificationRoot"};
  Wired<Button> battleJoinNotificationButtonSprite{this, "battleJoinNotificationButtonSprite"};
  Wired<Button> GrayOut{this, "GrayOut"};

  std::map<std::int64_t, Ref<SceneObject>> GuildUserId2MemberListItem;
  Rec<GuildBattle> guildBattle;
  MEMBER_LIST_TYPE memberListType = MEMBER_LIST_TYPE::GuildBattle;
  Ref<SceneObject> gauges;
  Callback<void()> onClose{this};
  TAB_STATE tabState = TAB_STATE::StatusInfo;
  // The rows of both sides, which a long list makes over a few frames; an answer waits for them.
  Routine makingRows;
  // The newest entry of the battle's log as the last answer was applied, when it was asked for, and the asking again.
  std::optional<std::int64_t> listedAtLog;
  double lastAsked = -1;
  Routine following;
};

// Asks whether to call the guild's members to the battle, once for the guild.
class GuildBattleJoinNotificationPopup : public BasePopup {
  COMPONENT(GuildBattleJoinNotificationPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickNotifyBattleJoin();

 private:
  Wired<Label> descriptionLabel{this, "descriptionLabel"};
  std::function<void(bool)> callbackNotifiedBattleJoin;
};

}  // namespace olvane
