/*
 * Declares the page that shows one guild and acts on it, together with a small player card. The
 * methods share _otherGuild, the guild shown: Update waits until it is set, and the button actions
 * that read it count on that. While no popup or dialog is up, Update turns the touch or the
 * automatic scroll into a new basePositionX, from which PlaceCells lays out the strip and hands
 * the middle card's user to DispPersonalInfo. Joining runs from ApplyToOtherGuild through Join to
 * OnJoined, which tells a finished join from a waiting request by comparing the player's guild
 * with _prevMyGuildId.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "guild/screens.h"
#include "model/guild/guild_user_sort_order.h"
#include "net/data.h"
#include "social/rating_font.h"

namespace olvane {

class BannerCtrl;
class Grid;
class Label;
class MemberLoopCtrl;
class Picture;
class ScrollView;
class Table;
struct GuildUser;
struct OtherGuild;

// One guild, the player's own or another, on the tabs of its information, its talk (own guild only) and its members,
// under a strip of member cards that wraps round and snaps to the card in the middle.
class GuildPage : public GuildBasePage, public IRatingFontPage {
  COMPONENT(GuildPage, GuildBasePage);

 public:
  using TAB_STATE = ScreenOf<GuildPage>::TAB_STATE;

  // Lower end of basePositionX. The upper end lies MemberMaxNum cells further on, so with 10
  // places the range runs from -420 to 10 * 141 - 420 = 990.
  static constexpr float LEFT_BORDER_X = -420;
  // Distance between neighbouring cards, and also the grid that the strip snaps to, counted from
  // LEFT_BORDER_X.
  static constexpr float CELL_WIDTH = 141;
  // Half the height of the band that takes touches: with the strip at y 100, a touch counts when
  // its y lies between -100 and 300, both ends excluded.
  static constexpr float MEMBER_LIST_Y = 200;
  // A cell closer to the middle than this is the middle card.
  static constexpr float HALF_CELL = 70;

  BG_KIND GetBgKind() const override;
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  std::string_view RatingFontPath() const override;

  void MakeGuild(const std::string& name);
  void ChangeGuildName(const std::string& name);
  void removeButtonPushed(const Rec<GuildUser>& member);
  // Both flags go into the ApprovalPolicy that OnClickApprovalSelectedButton hands to its popup,
  // so they must hold the guild's current setting before that button is pressed.
  bool isAutoApproval = false;
  bool isAutoApprovalTop = false;

  // For a control that calls one of this page's actions.
  NamedAction CreateCallbackList(std::string_view methodName);

  // Positions are measured from the middle of the screen, not from its corner. A down event has to
  // come before the moves, since it sets the points that they are measured against.
  void onTouchDownEvent(Vec2 position);
  void onTouchMoveEvent(Vec2 position);
  // Letting go needs no work here: Update clears isClick in each frame it handles, so without a
  // touch the strip goes back to snapping or scrolling by itself.
  void onTouchUpEvent(Vec2) {}

  // Gives a reference to the page's own field, which is null until a guild has been set.
  const Rec<OtherGuild>& ShownGuild() const { return _otherGuild; }
  bool isMyGuild() const;
  float BasePositionX() const { return basePositionX; }
  float ScrolledY() const;
  const std::vector<Ref<MemberLoopCtrl>>& Cells() const { return MemberLoopCtrlIns; }

  void ChangeTabGuildInfo() { ChangeTab(TAB_STATE::GuildInfo); }
  void ChangeTabTalk();
  void ChangeTabMember();
  void OnClickBattleHistory();
  void OnClickGuildMissionButton();
  void OnClickPositionButton();
  void OnClickGuildSearchButton();
  void OnClickUserSearch();
  void OnPushNotification();
  void OnClickGuildShop();
  void OnClickChangeGuildNamePopup();
  void OnClickApprovalSelectedButton();
  void OnClickGuildMasterChangeButton();
  void OnClickTrophy();
  void OnClickHelloAll();
  void OnClickStandUpButton();
  // Asks for confirmation first; the request itself is sent by Join once the player agrees.
  void ApplyToOtherGuild();
  void OnClickGuildJoinGrayBtn();
  void OnClickUserSearchOrder();

 private:
  void Update() override;

  // May be null, so callers test the result before they read a role or a guild id from it.
  Rec<GuildUser> MyMember() const;
  bool HasRepresentTrophy() const;
  void LoadGuild();
  void DispCommonInfo();
  void DispGuildInfo();
  // Naming the struct inside the parameter also declares it in namespace olvane, which is why it
  // is absent from the forward declarations above. ShowTalk does the same with GuildMessage.
  void ShowSummary(const Rec<struct GuildSummary>& summary);
  void FollowSummary(const std::vector<std::string>& reloaded);
  Routine FollowTheWeek();
  void ChangeTab(TAB_STATE state);
  void SetTab(TAB_STATE state, bool on);
  void DispTalk();
  void ShowTalk(RecList<struct GuildMessage> messages, std::vector<int> stampIds);
  void BringTalkIntoView();
  void KeepRoomForTalk();
  void DispMember();
  void DispPersonalInfo(const Rec<GuildUser>& member);
  void Reposition();
  void MemberLoopInput();
  void MemberAreaTest(Vec2 point);
  void PlaceCells();
  void OnJoined(const Data& answer);
  void Join();

  // Holds the player's own guild too, despite its name; isMyGuild tells the two cases apart.
  Rec<OtherGuild> _otherGuild;
  // The guild that the page was opened for; none for the player's own.
  std::optional<std::int64_t> askedGuildId;
  TAB_STATE tabState = TAB_STATE::GuildInfo;
  bool isFirstShow = true;
  // When the talk's lines were last read before its tab opened: the talk that its tap fetches counts its unread from
  // there, though the lines held meanwhile went as read.
  std::optional<std::int64_t> readBeforeTalkTab;
  GuildUserSortOrder::ORDER sortOrder = GuildUserSortOrder::ORDER::AtkDfnSumDesc;
  int MemberNum = 0;
  // Length of the strip's loop in cards, used by both Update and PlaceCells. It must not be less
  // than the number of cells, or wrapped cards would land on top of others.
  int MemberMaxNum = 0;
  // The player's guild as known before a join request, empty for none. OnJoined compares against
  // it, so it must not be brought up to date between the request and the answer.
  std::optional<std::int64_t> _prevMyGuildId;
  Rec<GuildUser> shownMember;
  bool showsEmptyCell = false;

  // The index of a card decides its place: card i stands i cell widths to the right of
  // basePositionX before wrapping.
  std::vector<Ref<MemberLoopCtrl>> MemberLoopCtrlIns;
  Routine memberRows;
  // The x of card 0 before wrapping. Update keeps it between the two borders, and the other cards
  // follow from it.
  float basePositionX = 50;
  // Sideways movement since the last touch event, which is the amount the strip moves by during a
  // drag.
  float diffFromPreFrame = 0;
  // Sideways movement since the finger went down, used just to tell a drag from a tap.
  float diffFromStartPoint = 0;
  Vec2 PreTargetPos{0};
  Vec2 TouchStartPos{0};
  // True for a frame whose touch lies within the strip's band, whether or not the finger has moved
  // far enough to drag.
  bool isClick = false;
  // While this is set the strip scrolls at its fixed step, and touches are still read but do not
  // move it.
  bool isAutoLoop = true;

  // Each Wired field below is given a string that repeats its own name, odd spellings such as
  // OthorGuildName included, so change the two together.
  Wired<ScrollView> ScrollPanel{this, "ScrollPanel"};
  Wired<Table> MainTable{this, "MainTable"};
  Wired<Table> GuildInfoTable{this, "GuildInfoTable"};
  Wired<Table> MemberTable{this, "MemberTable"};
  Wired<SceneObject> MemberScroll{this, "MemberScroll"};
  // Marks the strip's height within the scrolled content; Update moves MemberScroll to the same y.
  Wired<SceneObject> MemberScrollAnchor{this, "MemberScrollAnchor"};
  Template MemberLoopCtrlTemplate;
  Wired<Label> AtkdfnLabel{this, "AtkdfnLabel"};
  Wired<Label> UserLabel{this, "UserLabel"};
  Wired<Label> LevelLabel{this, "LevelLabel"};
  Wired<SceneObject> RookieBonusBadge{this, "RookieBonusBadge"};
  Wired<SceneObject> tab2{this, "tab2"};
  Wired<SceneObject> tab3{this, "tab3"};
  Wired<SceneObject> guildInfoTab{this, "guildInfoTab"};
  Wired<SceneObject> talkTab{this, "talkTab"};
  Wired<SceneObject> memberTab{this, "memberTab"};
  Wired<SceneObject> guildInfoSelected{this, "guildInfoSelected"};
  Wired<SceneObject> talkSelected{this, "talkSelected"};
  Wired<SceneObject> memberSelected{this, "memberSelected"};
  Wired<SceneObject> guildInfoSelected2Tub{this, "guildInfoSelected2Tub"};
  Wired<SceneObject> memberSelected2Tub{this, "memberSelected2Tub"};
  Wired<Label> GuildNameLabel{this, "GuildNameLabel"};
  Wired<Label> MyGuildNameLabel{this, "MyGuildNameLabel"};
  Wired<SceneObject> OthorGuildName{this, "OthorGuildName"};
  Wired<SceneObject> ZZ_OtherGuild{this, "ZZ_OtherGuild"};
  Wired<SceneObject> MyGuildNameSpaceA{this, "MyGuildNameSpaceA"};
  Wired<SceneObject> MyGuildNameSpaceZ{this, "MyGuildNameSpaceZ"};
  Wired<SceneObject> MyGuildNameSpaceZ2{this, "MyGuildNameSpaceZ2"};
  Wired<SceneObject> trophieRoot{this, "trophieRoot"};
  Wired<SceneObject> trophyMyGuildPadding{this, "trophyMyGuildPadding"};
  Wired<SceneObject> guildGradeBorderRoot{this, "guildGradeBorderRoot"};
  Template guildGradeBorderCtrlTemplate;
  Wired<Label> usersCountLabel{this, "usersCountLabel"};
  Wired<Label> maxUsersCountLabel{this, "maxUsersCountLabel"};
  Wired<Label> passDaysLabel{this, "passDaysLabel"};
  Wired<Label> medalCountLabel{this, "medalCountLabel"};
  Wired<Label> atkDfnAvgLabel{this, "atkDfnAvgLabel"};
  Wired<Label> maxRatingLabel{this, "maxRatingLabel"};
  Wired<Label> totalWinLabel{this, "totalWinLabel"};
  Wired<Label> totalLoseLabel{this, "totalLoseLabel"};
  Wired<Label> totalDrawLabel{this, "totalDrawLabel"};
  Wired<Label> currentWinLabel{this, "currentWinLabel"};
  Wired<Label> currentLoseLabel{this, "currentLoseLabel"};
  Wired<Label> currentDrawLabel{this, "currentDrawLabel"};
  Wired<Label> maxGetBpLabel{this, "maxGetBpLabel"};
  Wired<Label> maxDamageLabel{this, "maxDamageLabel"};
  Wired<Label> guildMoneyLabel{this, "guildMoneyLabel"};
  Wired<SceneObject> GuildMissionFrame{this, "GuildMissionFrame"};
  Wired<SceneObject> GuildMissionFrameZz{this, "GuildMissionFrameZz"};
  Wired<SceneObject> GuildMenuFrame{this, "GuildMenuFrame"};
  Wired<SceneObject> GuildMenuFrameZz{this, "GuildMenuFrameZz"};
  Wired<SceneObject> MasterMenuAuthor{this, "MasterMenuAuthor"};
  Wired<SceneObject> MasterMenuAuthorZz{this, "MasterMenuAuthorZz"};
  Wired<SceneObject> FriendMenuAuthor{this, "FriendMenuAuthor"};
  Wired<SceneObject> PushNotification{this, "PushNotification"};
  Wired<SceneObject> GuildMasterChangeButtonInMasterMenu{this, "GuildMasterChangeButtonInMasterMenu"};
  Wired<SceneObject> ChangeGuildNameButtonInMasterMenu{this, "ChangeGuildNameButtonInMasterMenu"};
  Wired<SceneObject> GuildMasterChangeButton{this, "GuildMasterChangeButton"};
  Wired<SceneObject> StandUpInFriendMenuButton{this, "StandUpInFriendMenuButton"};
  Wired<SceneObject> JoinButtons{this, "JoinButtons"};
  Wired<SceneObject> AutoJoinButton{this, "AutoJoinButton"};
  Wired<SceneObject> ApprovalJoinButton{this, "ApprovalJoinButton"};
  Wired<SceneObject> AutoJoinButtonOff{this, "AutoJoinButtonOff"};
  Wired<SceneObject> ApprovalJoinButtonOff{this, "ApprovalJoinButtonOff"};
  Wired<SceneObject> chatRoot{this, "chatRoot"};
  Template guildChatCtrlTemplate;
  Wired<Label> chatBadgeLabel{this, "chatBadgeLabel"};
  Wired<SceneObject> chatBadgeObj{this, "chatBadgeObj"};
  Wired<Grid> MemberGrid{this, "MemberGrid"};
  Template ListItemMemberCtrlTemplate;
  // OnJoined writes the same member count here and to usersCountLabel, so that the tabs agree.
  Wired<Label> CurrentUserCount{this, "CurrentUserCount"};
  Wired<Label> MaxUserCount{this, "MaxUserCount"};
  Wired<Label> ElmUserSearchOrder{this, "ElmUserSearchOrder"};
  Wired<SceneObject> searchMemberButton{this, "searchMemberButton"};
  Wired<BannerCtrl> bannerCtrl{this, "bannerCtrl"};
};

// A small card of a player: name and leader orb.
class GuildMemberPane : public Component {
  COMPONENT(GuildMemberPane, Component);

 public:
  void Init(const Rec<struct User>& user);

 private:
  Wired<Label> NameLabel{this, "NameLabel"};
  Wired<Picture> IconTexture{this, "IconTexture"};
};

}  // namespace olvane
