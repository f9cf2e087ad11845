/*
 * Defines the rows for a kind of position, for a seated member and for a member without a seat,
 * with the view state that picks their buttons. A row is created from a template, gets its records
 * through Init and holds on to them for its click handlers and for callers that ask which seat or
 * member it stands for. The right to appoint and remove is decided by IsPositionManager for all
 * three, so a change to that rule reaches them together.
 */
#pragma once

#include "base/enum.h"
#include "base/rec.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;
class Picture;
class Sprite;
struct GuildPosition;
struct GuildUser;
struct Position;

// In a seated member's row, appoint shows the button that moves the member and remove shows the
// one that takes them out. The states popup and nothing show no button in either member row.
NAMED_ENUM(POSITION_VIEW_STATE, appoint, remove, popup, nothing);

// True for the master and the sub-masters, who appoint and remove.
bool IsPositionManager();

// A kind of position, or a seat: its name, text and icon, and how many of it are vacant.
class ListItemPositionCtrl : public Component {
  COMPONENT(ListItemPositionCtrl, Component);

 public:
  // Widths of the description: the short one leaves room for the appoint area beside the text, the
  // long one is for rows without the button.
  static constexpr float TEXT_WIDTH_LONG = 520;
  static constexpr float TEXT_WIDTH_SHORT = 320;

  // The seat may be null, which shows a placeholder name and text. The count is displayed as
  // given, without a check against the guild.
  void Init(const Rec<GuildPosition>& seat, bool showAppoint, int count);
  // This asks about the player, not about the row, so it needs no instance.
  static bool isAuthor() { return IsPositionManager(); }
  void OnClickListAppointment();
  // The first vacant seat of the kind that the row stands for.
  const Rec<GuildPosition>& Seat() const { return guildPosition; }

 private:
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> descriptionLabel{this, "descriptionLabel"};
  Wired<Picture> iconTexture{this, "iconTexture"};
  Wired<SceneObject> appointArea{this, "appointArea"};
  Wired<Label> countLabel{this, "countLabel"};
  Wired<SceneObject> appointButton{this, "appointButton"};
  // Taken from the seat in Init, and null when there is no seat. It goes to the selection page
  // together with the seat.
  Rec<Position> position;
  Rec<GuildPosition> guildPosition;
};

// A seat with the member in it, with the buttons to move or remove them.
class ListItemPositionUserCtrl : public Component {
  COMPONENT(ListItemPositionUserCtrl, Component);

 public:
  using VIEW_STATE = POSITION_VIEW_STATE;

  // Both the seat and the member are dereferenced, so neither may be null.
  void Init(const Rec<GuildPosition>& seat, const Rec<GuildUser>& member, VIEW_STATE state);
  // False for the leader's seat, whoever is looking; for other seats the player's role decides.
  // The row's state is not considered here, Init combines the two.
  bool isButtonDisp() const;
  void OnClickListAppointment();
  void OnClickRemoveButton();
  const Rec<GuildPosition>& Seat() const { return seat; }
  const Rec<GuildUser>& Member() const { return member; }

 private:
  void rookieUI();

  Wired<Label> positionNameLabel{this, "positionNameLabel"};
  Wired<Label> positionTextLabel{this, "positionTextLabel"};
  Wired<Picture> positionIcon{this, "positionIcon"};
  Wired<Label> Label_Name{this, "Label_Name"};
  Wired<Label> Label_AtkDfnSum{this, "Label_AtkDfnSum"};
  Wired<Label> Label_Num_Lv{this, "Label_Num_Lv"};
  Wired<Label> Label_Num_BattleRate{this, "Label_Num_BattleRate"};
  Wired<Label> Label_Num_GuildServicePoint{this, "Label_Num_GuildServicePoint"};
  Wired<Label> Label_Num_LastLogin{this, "Label_Num_LastLogin"};
  Wired<Picture> CharaTexture{this, "CharaTexture"};
  Wired<Sprite> RarityImage{this, "RarityImage"};
  Wired<SceneObject> RookieBadge{this, "RookieBadge"};
  Wired<SceneObject> RookieBonusBadge{this, "RookieBonusBadge"};
  Wired<SceneObject> AppointButton{this, "AppointButton"};
  Wired<SceneObject> RemoveButton{this, "RemoveButton"};
  // The seat the member sits in now. On the selection page it is the one they would leave, not the
  // one being filled.
  Rec<GuildPosition> seat;
  Rec<Position> position;
  Rec<GuildUser> member;
  VIEW_STATE viewState = VIEW_STATE::nothing;
};

// A member without a seat, on the position selection page.
class ListItemUserCtrl : public Component {
  COMPONENT(ListItemUserCtrl, Component);

 public:
  using VIEW_STATE = POSITION_VIEW_STATE;

  void Init(const Rec<GuildUser>& gu, VIEW_STATE vs);
  // This does not rule out the popup state; Init tests for that itself before it calls here.
  // Before Init the state is nothing, so the answer is false.
  bool isPositionButtonDisp() const { return viewState != VIEW_STATE::nothing && IsPositionManager(); }
  void OnClickListAppointment();
  const Rec<GuildUser>& Member() const { return gu; }

 private:
  void rookieUI();

  VIEW_STATE viewState = VIEW_STATE::nothing;
  Wired<SceneObject> UserInfo{this, "UserInfo"};
  Wired<Picture> CharaTexture{this, "CharaTexture"};
  Wired<Sprite> RarityImage{this, "RarityImage"};
  Wired<SceneObject> RookieBadge{this, "RookieBadge"};
  Wired<SceneObject> RookieBonusBadge{this, "RookieBonusBadge"};
  Wired<Label> Label_Name{this, "Label_Name"};
  Wired<Label> Label_AtkDfnSum{this, "Label_AtkDfnSum"};
  Wired<Label> Label_Num_Lv{this, "Label_Num_Lv"};
  Wired<Label> Label_Num_LastLogin{this, "Label_Num_LastLogin"};
  Wired<Label> Label_Num_BattleRate{this, "Label_Num_BattleRate"};
  Wired<Label> Label_Num_GuildServicePoint{this, "Label_Num_GuildServicePoint"};
  Wired<SceneObject> AppointButton{this, "AppointButton"};
  Rec<GuildUser> gu;
};

}  // namespace olvane
