/*
 * Declares a popup that one call to Init fills: the arguments are copied into the plain members at
 * the end of the class, and the wired scene parts are then set from them. The non-constant layout
 * values are registered as component fields in the source file, so the numbers given here are
 * defaults.
 */
#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/screens.h"
#include "model/livebattle/guild_member_list_item.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Sprite;
struct Card;
struct GuildBattleSpecialRuleSchedule;

// One member's dragon breaks, or sub breaks, with their times and descriptions, and whether the member has joined,
// stands in front and has already used one. It only shows.
class MemberHeartsPopup : public BasePopup {
  COMPONENT(MemberHeartsPopup, BasePopup);

 public:
  static constexpr float FIXED_HEART_LABEL_HEIGHT_UNDER_5_LINE = 150;
  // Used three times for a sub break row: it raises the dragon part, lowers the dragon's name
  // within it and shortens the frame.
  static constexpr float FIXED_SUB_UI_ADD_Y = 44;
  static constexpr float TITLE_ABOVE_HEADLINE = 75;
  static constexpr float SUB_NAME_SHIFT_X = 110;

  void Init(Params param) override;
  static std::string ToStrigForHeartsSecs(int seconds);
  // The member whose breaks it shows.
  std::int64_t UserId() const { return userId; }

  // AddItem makes every row from this, for both kinds of break.
  Template HeartsMemberListItemTemplate;
  // Negated before use, so -120 moves the headline and the table down by 120.
  float SingleHeartsPopupPositionSlideY = -120;
  float SingleHeartPopupCloseButtonPositionY = -200;
  // This height and the next are absolute positions, used only when the list of sub breaks is
  // empty.
  float NoHeartPopupTitlePositionY = 120;
  float NoHeartPopupCloseButtonPositionY = -120;

 private:
  void InitMemberItem();
  Ref<SceneObject> AddItem();
  void FillDescription(const Ref<SceneObject>& item, const std::string& text);
  void FillDragon(const Ref<SceneObject>& item, std::int64_t beastId);
  void SingleLayout();

  Wired<SceneObject> HeartsTableRoot{this, "HeartsTableRoot"};
  Wired<Sprite> HeartIcon{this, "HeartIcon"};
  Wired<SceneObject> HeartIconYet{this, "HeartIconYet"};
  Wired<SceneObject> HeartIconDone{this, "HeartIconDone"};
  Wired<SceneObject> PositionFront{this, "PositionFront"};
  Wired<SceneObject> PositionBack{this, "PositionBack"};
  Wired<SceneObject> Joined{this, "Joined"};
  Wired<SceneObject> NotJoined{this, "NotJoined"};
  Wired<SceneObject> baseJoined{this, "baseJoined"};
  Wired<SceneObject> position{this, "position"};
  Wired<SceneObject> hearts{this, "hearts"};
  Wired<Label> NameLabel{this, "NameLabel"};
  Wired<SceneObject> CharaThumbnail{this, "CharaThumbnail"};
  Wired<SceneObject> Headline{this, "Headline"};
  Wired<Label> TitleLabel{this, "TitleLabel"};
  Wired<SceneObject> CloseButton{this, "CloseButton"};
  Wired<SceneObject> NoSubBreakUI{this, "NoSubBreakUI"};

  bool isJoined = false;
  bool hearted = false;
  bool isFront = true;
  PlayerText userName;
  std::int64_t userId = 0;
  Rec<Card> leaderCard;
  // May be null; the waiting times are then shown without adjustment.
  Rec<GuildBattleSpecialRuleSchedule> guildBattleSpecialRuleSchedule;
  bool isMemberRankPopup = false;
};

}  // namespace olvane
