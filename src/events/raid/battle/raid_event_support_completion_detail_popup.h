/*
 * Declares the popup that shows the outcome of one rescued battle. Init fills the widgets and sets
 * mvpMember and battleId, which the click handlers and BattleId read later. The MVP's figures have
 * two sets of widgets, one for the player and one for somebody else, and Init shows just one set.
 */
#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "model/raid/battle_data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Picture;
class Sprite;

// What a rescued battle brought the player, who found the boss, and its MVP, whom the player may follow.
class RaidEventSupportCompletionDetailPopup : public BasePopup {
  COMPONENT(RaidEventSupportCompletionDetailPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickFriend();
  void OnClickProfile();
  // The rescued battle that the popup shows.
  std::int64_t BattleId() const { return battleId; }

 private:
  // Sets the follow button's picture, text colour and whether it can be pressed, by looking for
  // mvpMember among the user's follows.
  void friendButtonDisplayChange();
  Routine FollowImpl();

  Wired<Label> damageLabel{this, "damageLabel"};
  Wired<Label> contributionPointLabel{this, "contributionPointLabel"};
  Wired<SceneObject> rewardGrid{this, "rewardGrid"};
  // Has no Wired name like its neighbours; it is listed under FIELDS in DEFINE_COMPONENT instead.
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
  // Root of the widgets used when the MVP is the player; mvpNotMeRoot takes the opposite state.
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
  // Null until Init has chosen a member, and still null when the answer names nobody; the clicks
  // test for that.
  Rec<Raid::MemberData> mvpMember;
  // Stays 0 when the answer carries no battle.
  std::int64_t battleId = 0;
};

}  // namespace olvane
