/*
 * Declares the two components that show a guild member, the list row and the strip card, with the
 * sprite and text helpers behind them. The owner calls Init on a component to hand it a member,
 * which it keeps for its click handlers. A row also takes a display type, which picks the buttons
 * it offers, and an optional callback that tells the owner when a join request has been approved
 * or refused.
 */
#pragma once

#include <functional>

#include "base/enum.h"
#include "base/rec.h"
#include "engine/scene/component.h"

namespace olvane {

class Button;
class Label;
class Picture;
class Sprite;
struct GuildUser;

// A member's row in the guild page's member tab, the master-change list and popup, and the join-request list.
class ListItemMemberCtrl : public Component {
  COMPONENT(ListItemMemberCtrl, Component);

 public:
  // The type steers more than looks: ShowButtons picks buttons and frame by it, ShowRank and
  // ShowPosition hide labels on Requests, and the master-change handler chooses its step by it.
  NESTED_ENUM(DISPLAY_TYPE, Normal, MasterChangeList, MasterChangePopup, Requests);

  using OnChanged = std::function<void(Ref<ListItemMemberCtrl>)>;

  // The member must not be null, since Init reads its fields at once; MemberLoopCtrl::Init, by
  // contrast, takes null as an empty place.
  void Init(const Rec<GuildUser>& guildUser, DISPLAY_TYPE type, OnChanged onChanged = {});
  const Rec<GuildUser>& Member() const { return member; }
  DISPLAY_TYPE Type() const { return type; }
  // Shows the member's position as it now stands, after a seat was given or taken while the row waited.
  void ShowPosition();

  void OnClickPosition();
  void OnClickRemoveButton();
  void OnClickProfileButton();
  void OnClickHelloButton();
  void OnClickRequetApprovalButton();
  void OnClickRequestDenyButton();
  void OnClickChangeGuildMasterButton();

  // These three judge only the player's rights over the member. The row's type is weighed
  // separately, by the Show methods that call them.
  bool isDispPositionUnderLine() const;
  bool isDispRemoveButton() const;
  static bool isDispApplyButton();

 private:
  // The local x of the last-access and battle-rate labels on rows with the frame_member
  // background.
  static constexpr float SHORT_FRAME_LABEL_X = 290;

  bool IsInMyGuild() const;
  void ShowRank();
  // Null when the member has no seat. ShowPosition asks for it anew at each call, which is how a
  // later appointment reaches a waiting row.
  Rec<struct GuildPosition> Seat() const;
  void ShowButtons();
  void ShowGreeting();
  void ShowPower();
  void OnApproved();
  void OnDenied();

  // Init overwrites this with the type its caller passes.
  DISPLAY_TYPE type = DISPLAY_TYPE::Normal;
  // ShowRank turns on at most one of RankImage and RankLabel.
  Wired<Sprite> RankImage{this, "RankImage"};
  Wired<Label> RankLabel{this, "RankLabel"};
  Wired<Label> NameLabel{this, "NameLabel"};
  Wired<Label> LevelLabel{this, "LevelLabel"};
  Wired<Label> LastAccessLabel{this, "LastAccessLabel"};
  Wired<Label> AtkDfnSumLabel{this, "AtkDfnSumLabel"};
  Wired<Label> PositionLabel{this, "PositionLabel"};
  Wired<Sprite> PositionUnderline{this, "PositionUnderline"};
  Wired<Label> BattleRateLabel{this, "BattleRateLabel"};
  Wired<Sprite> RarityImage{this, "RarityImage"};
  Wired<Label> ServicePLabel{this, "ServicePLabel"};
  Wired<Picture> IconTexture{this, "IconTexture"};
  Wired<Sprite> FrameBG{this, "FrameBG"};
  Wired<SceneObject> RemoveButton{this, "RemoveButton"};
  Wired<SceneObject> HelloButton{this, "HelloButton"};
  Wired<SceneObject> profileButton{this, "profileButton"};
  Wired<SceneObject> MasterChangeButton{this, "MasterChangeButton"};
  Wired<SceneObject> requestApprovalButton{this, "requestApprovalButton"};
  Wired<SceneObject> requestDenyButton{this, "requestDenyButton"};
  // Takes the place of profileButton on request rows; the other three types show profileButton
  // instead.
  Wired<SceneObject> profileSmallButton{this, "profileSmallButton"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
  Wired<SceneObject> rookieBonusBadge{this, "rookieBonusBadge"};
  Wired<SceneObject> aceIcon{this, "aceIcon"};
  Wired<SceneObject> meIcon{this, "meIcon"};
  Wired<SceneObject> newIcon{this, "newIcon"};
  // Set by Init, and read by the Show methods and click handlers, which do not test it for null.
  Rec<GuildUser> member;
  Callback<void(Ref<ListItemMemberCtrl>)> onChanged{this};
};

// A card of the guild page's member strip: the member's picture, power rank and role, or an empty place.
class MemberLoopCtrl : public Component {
  COMPONENT(MemberLoopCtrl, Component);

 public:
  // The isMyGuild flag matters only when gu is null: it decides whether the empty place can be
  // tapped.
  void Init(const Rec<GuildUser>& gu, bool isMyGuild);
  const Rec<GuildUser>& guildUser() const { return member; }

  void OnClickMemberInfoButton();
  void OnClickNoMemberButton();

 private:
  Wired<Label> RankLabel{this, "RankLabel"};
  Wired<Sprite> RankImage{this, "RankImage"};
  Wired<Picture> IconTexture{this, "IconTexture"};
  Wired<Sprite> roleBadge{this, "roleBadge"};
  Wired<SceneObject> MeIconBadge{this, "MeIconBadge"};
  Wired<Sprite> RarityImage{this, "RarityImage"};
  Wired<SceneObject> Member{this, "Member"};
  Wired<SceneObject> Empty{this, "Empty"};
  Wired<Label> emptyLabel{this, "emptyLabel"};
  Wired<Button> emptyButton{this, "emptyButton"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
  // Null while the card stands for an empty place.
  Rec<GuildUser> member;
};

// The names of a member's sprites.
std::string GuildEvolSpriteName(const GuildUser& member);
// The rank is not checked here: 2 gives rank_2. ShowRank and MemberLoopCtrl::Init call it only for
// ranks 1 to 3.
std::string RankSpriteName(int rank);
// "[FFFD51]{0}[-]" while the rookie bonus applies.
std::string PowerText(const GuildUser& member);

}  // namespace olvane
