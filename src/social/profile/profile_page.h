/*
 * Shows one player's profile and holds the state its controls work on. The `Disp` methods draw the
 * parts of the page; the private `On` methods answer the controls and act on `_showUser`, the
 * player on display. After a block, an invitation or a new follow, the handlers draw the affected
 * parts again and call `AfterRowChange`, so that the page the player came from is set up afresh
 * when he goes back. `_isOwnView` tells the viewer's own profile from another player's. The page
 * also names the font that `RatingFont::ChangeFont` asks the current page for.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "engine/scene/routine.h"
#include "model/account/user_summary.h"
#include "model/social/other_user.h"
#include "shell/pages/base_page.h"
#include "social/profile/screens.h"
#include "social/rating_font.h"

namespace olvane {

// Names are enough here, because the fields reach these types through `Wired`. A source file that
// calls into one of them includes its full header, as profile_page_actions.cpp does for the
// button, the input and the scroll view.
class Button;
class Input;
class Label;
class MessageKindCtrl;
class Picture;
class ScrollView;
class Sprite;
class Table;

// One player: the viewer himself, who edits his comment, his deck's visibility, his medal and his icon; or another, who
// can be followed, greeted, blocked, invited or whose open deck can be seen.
class ProfilePage : public BasePage, public IRatingFontPage {
  COMPONENT(ProfilePage, BasePage);

 public:
  enum class LeaderRotateAnimationState { None, Left, Right };

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }
  // Answers `RatingFont::ChangeFont`, which finds this page through `IRatingFontPage` when it is
  // the current one and the rating has reached the threshold.
  std::string_view RatingFontPath() const override;

  // The viewer blocks the shown player.
  bool IsBlockedUser() const;
  // Returns the member itself, not a copy: the reference must not outlive the page, and it shows a
  // later change of `_showUser`.
  const Rec<OtherUser>& ShowUser() const { return _showUser; }

  void DispPage();
  void DispGuildRankHeader();
  void DispShowLeader();
  void DispUserText();
  void DispDeckOpen();
  void DispMyCode();
  // The handlers run this again after a follow, a block or an invitation. A handler that forces a
  // button into a state of its own has to do so after this call, as `OnInviteGuildButton` does.
  void DispButtons();
  void DispMessages();
  void DispLeaderIcon();
  void DispHeader();
  void DispBlock();
  void TableReposition();
  void EnableInviteGuildButton();
  void DisableInviteGuildButton();
  void DisableInviteGuildButtonByGuildMember();

  void StartShowLeaderAnimation(LeaderRotateAnimationState state);
  const std::string& PrevAnimatorTrigger() const { return _prevAnimatorTrigger; }
  bool OrbInFront() const;

 private:
  void dispHeaderRookie();
  Routine RookieCountdown();
  Routine ShowLeaderViewLater();
  Routine RepositionLater();
  // Where the own profile stood when the player left it to choose an icon: it stands there again on his return.
  static std::optional<Vec2>& ScrollOnReturn();
  Routine SwapDepthsLater(float delay);
  Routine UnlockLeaderViewLater();
  // The directions cross: the left event starts the `Right` rotation, and the right event below
  // starts the `Left` one.
  void OnLeaderViewAnimationLeft() { StartShowLeaderAnimation(LeaderRotateAnimationState::Right); }
  void OnLeaderViewAnimationRight() { StartShowLeaderAnimation(LeaderRotateAnimationState::Left); }
  void SwapLeaderDepths();
  void ShowFrontPicture();
  // The indicators of the picture in front slide and fade; the one going down leaves, the one going up comes.
  void MoveOrbDown();
  void MoveDragonDown();
  void MoveDragonUp();
  void MoveOrbUp();
  static void PlayIndicator(const Ref<SceneObject>& indicator, bool forward);
  // Writing `class` inside the return type declares `TweenPosition` in this namespace, so the
  // header needs no include for it.
  static Ref<class TweenPosition> PositionTween(const Ref<SceneObject>& indicator);

  // The controls' actions (profile_page_actions.cpp).
  void OnClickTitle();
  void OnClickDamageRanking();
  void OnClickRookieInfo();
  void ShowChat();
  void OnGuildName();
  void OnUserTextEdit();
  void OnBattleDataButton();
  void OpenBattleRecord();
  void OnBlockListButton();
  void OnFavListButton();
  void OnHelloButton();
  // Once the shown player has been greeted today, the greeting button says so and takes no second greeting.
  void DispGreeting();
  void OnFavButton();
  // The action of the follow settings popup. True keeps the follow and flips it between open and
  // silent; false removes it.
  void Follow(bool isFollow);
  void FollowBlock();
  void AfterFollowChange();
  void AfterRowChange();
  void OnInviteGuildButton();
  void OnBlockUser();
  void OnOpenDeckSelect();
  void OnChangeOpenDeck();
  void OnShowOpenDeck();
  void OnClickLeaderIconPage();
  void OnClickShowDetail();

  // layout
  Wired<Table> PageTable{this, "PageTable"};
  // Its position is stored by `OnClickLeaderIconPage` before the page is left for the icon choice.
  Wired<ScrollView> PageScroll{this, "PageScroll"};
  Wired<SceneObject> BlockButtonPanel{this, "BlockButtonPanel"};
  Wired<SceneObject> EffectMask{this, "EffectMask"};
  // guild header
  Wired<SceneObject> GuildRank{this, "GuildRank"};
  Wired<Label> GuildNameRankHeaderLabel{this, "GuildNameRankHeaderLabel"};
  Wired<Label> rtDefaultLabel{this, "rtDefaultLabel"};
  Wired<Label> rtLabel{this, "rtLabel"};
  Wired<Sprite> GuildRankSprite{this, "GuildRankSprite"};
  // player header
  Wired<Label> UserNameLabel{this, "UserNameLabel"};
  Wired<Label> UserLevelLabel{this, "UserLevelLabel"};
  Wired<Label> UserStatusLabel{this, "UserStatusLabel"};
  Wired<Label> BattlesRateLabel{this, "BattlesRateLabel"};
  Wired<Picture> LeaderIcon{this, "LeaderIcon"};
  Wired<Sprite> Badge{this, "Badge"};
  Wired<SceneObject> HeaderInfo{this, "HeaderInfo"};
  Wired<Sprite> HeaderBg{this, "HeaderBg"};
  Wired<SceneObject> HeaderNormal{this, "HeaderNormal"};
  // rookie header
  Wired<SceneObject> RookieBonus{this, "RookieBonus"};
  Wired<SceneObject> RookieMyInfo{this, "RookieMyInfo"};
  Wired<Label> RookieStatusLabel{this, "RookieStatusLabel"};
  Wired<Label> RookieBonusStatusLabel{this, "RookieBonusStatusLabel"};
  Wired<Label> RookieBattlesRateLabel{this, "RookieBattlesRateLabel"};
  Wired<Label> RookieLimitMessageLabel{this, "RookieLimitMessageLabel"};
  Wired<Label> RookieLimitLabel{this, "RookieLimitLabel"};
  // leader view
  Wired<SceneObject> ShowLeaderPanel{this, "ShowLeaderPanel"};
  Wired<Picture> SphereTexture{this, "SphereTexture"};
  Wired<Picture> DragonTexture{this, "DragonTexture"};
  Wired<SceneObject> InputController{this, "InputController"};
  Wired<SceneObject> FrontOrbSprite{this, "FrontOrbSprite"};
  Wired<SceneObject> FrontDragonSprite{this, "FrontDragonSprite"};
  Wired<SceneObject> SphereCenter{this, "SphereCenter"};
  Wired<SceneObject> DragonCenter{this, "DragonCenter"};
  Wired<SceneObject> LeaderViewAnimator{this, "LeaderViewAnimator"};
  // comment
  Wired<Sprite> UserCommentPanel{this, "UserCommentPanel"};
  Wired<Label> UserCommentLabel{this, "UserCommentLabel"};
  Wired<SceneObject> UserCommentEditPanel{this, "UserCommentEditPanel"};
  // `_UIInput` below is a reference to this same field, so focusing one focuses the other. An
  // implicit copy of the page would have its reference bound to the field of the page it was
  // copied from.
  Wired<Input> UserCommentEditInput{this, "UserCommentEditInput"};
  // The field that `ShowChat` focuses: the comment's own field, under the name that the chat's focus goes by.
  Wired<Input>& _UIInput = UserCommentEditInput;
  // deck publication
  Wired<SceneObject> OpenDeckEditPanel{this, "OpenDeckEditPanel"};
  Wired<SceneObject> OpenDeckShowPanel{this, "OpenDeckShowPanel"};
  // Shows the picker's choice as soon as it is made, before `OnChangeOpenDeck` sends it.
  Wired<Label> OpenDeckSelectLabel{this, "OpenDeckSelectLabel"};
  Wired<SceneObject> DeckOpenRootTransform{this, "DeckOpenRootTransform"};
  // invite code
  Wired<SceneObject> MyCodePanal{this, "MyCodePanal"};
  Wired<Label> MyCodeLabel{this, "MyCodeLabel"};
  // buttons
  Wired<SceneObject> OwnButtonsPanel{this, "OwnButtonsPanel"};
  Wired<SceneObject> OtherButtonsPanel{this, "OtherButtonsPanel"};
  // Wired as a sprite. `FollowBlock` gets the `Button` from the same scene object to switch it
  // off.
  Wired<Sprite> FavButton{this, "FavButton"};
  Wired<Sprite> FavButtonLabel{this, "FavButtonLabel"};
  Wired<Sprite> FavSettingButtonLabel{this, "FavSettingButtonLabel"};
  Wired<Sprite> BlockButton{this, "BlockButton"};
  Wired<Label> BlockButtonLabel{this, "BlockButtonLabel"};
  // Its interactable state is itself the guard: `OnInviteGuildButton` does nothing while it is
  // off.
  Wired<Button> InviteGuildButton{this, "InviteGuildButton"};
  Wired<Button> HelloButton{this, "HelloButton"};
  Wired<SceneObject> InvitedBalloon{this, "InvitedBalloon"};
  Wired<SceneObject> InvitedBalloonByGuildMember{this, "InvitedBalloonByGuildMember"};
  // messages
  Wired<MessageKindCtrl> MessageKindCtrl{this, "MessageKindCtrl"};
  // leader icon
  Wired<SceneObject> IconPanel{this, "IconPanel"};
  Wired<Label> IconName{this, "IconName"};
  // title
  Wired<SceneObject> TitleRoot{this, "TitleRoot"};
  Wired<SceneObject> TitleCaption{this, "TitleCaption"};
  Wired<Label> TitleNameLabel{this, "TitleNameLabel"};
  Wired<SceneObject> TitleButton{this, "TitleButton"};
  Wired<SceneObject> UpdateUserTitleButton{this, "UpdateUserTitleButton"};
  Wired<SceneObject> DamageRankingButton{this, "DamageRankingButton"};

  // The player whom the handlers act on. Their requests take his id from here, and the popups are
  // handed this record.
  Rec<OtherUser> _showUser;
  // The battle record, loaded on demand: `OnBattleDataButton` asks the server only while this is
  // null and then keeps the answer for later clicks.
  Rec<UserSummary> _summary;
  // True for the viewer's own profile; `DispGreeting` then leaves the greeting button alone.
  bool _isOwnView = false;
  // The deck visibilities on offer, each with its text. The picker hands back an index into this
  // list, so the order here is the order shown.
  std::vector<std::pair<User::DECK_OPEN_TYPE, std::string>> _deckOpenTypeSelectorSet;
  // The choice to be sent by `OnChangeOpenDeck`. It starts as closed and changes with each pick,
  // whether or not the pick is ever sent.
  User::DECK_OPEN_TYPE _selectedDeckOpenType = User::DECK_OPEN_TYPE::Close;
  float LeaderAnimationLockTime = 0.3f;
  bool _isLeaderViewAnimation = false;
  std::string _prevAnimatorTrigger;
  Ref<class TweenAlpha> _TweenController;
  Routine tableRepositionCoroutine;
  // The heading that `OnOpenDeckSelect` gives the picker.
  std::string titlelabel;
};

}  // namespace olvane
