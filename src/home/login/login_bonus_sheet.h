#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "model/login/login_reward_item.h"
#include "model/login/user_login_reward.h"

namespace olvane {

// One reward of a sheet: its icon or thumbnail, and its name.
class LoginBonusRewardView : public Component {
  COMPONENT(LoginBonusRewardView, Component);

 public:
  // An orb's title in brackets goes on a line of its own.
  static std::string BreakAfterTitle(const std::string& label);

  Routine Show(Rec<LoginRewardItem> day);
  const Rec<LoginRewardItem>& Shown() const { return shown; }

 private:
  Wired<Picture> itemImage{this, "itemImage"};
  Wired<Label> itemLabel{this, "itemLabel"};
  float orbSize = 1;
  Vec2 orbLocalPosition{0};
  Rec<LoginRewardItem> shown;
};

// The face of a normal or campaign sheet: today's reward, the next day's and the next milestone's.
class LoginBonusSheet : public Component {
  COMPONENT(LoginBonusSheet, Component);

 public:
  // Ends when its pictures have been loaded.
  Routine Fill(Rec<UserLoginReward> reward);
  const Rec<UserLoginReward>& Shown() const { return shown; }

 private:
  void ShowGreeting(const UserLoginReward& reward);
  Routine ShowComingRewards(Rec<LoginRewardItem> today, bool isLoopEnd);

  Wired<Picture> banner{this, "banner"};
  Wired<Label> balloonLabel{this, "balloonLabel"};
  Wired<Label> balloonNextLabel{this, "balloonNextLabel"};
  Wired<Label> receivedCountLabel{this, "receivedCountLabel"};
  Wired<LoginBonusRewardView> itemRoot{this, "itemRoot"};
  Wired<LoginBonusRewardView> nextItemRoot{this, "nextItemRoot"};
  Wired<SceneObject> nextItemHeading{this, "nextItemHeading"};
  Wired<SceneObject> congratulations{this, "congratulations"};
  Wired<LoginBonusRewardView> nextMilestoneItemRoot{this, "nextMilestoneItemRoot"};
  Wired<Label> nextMilestoneRemainLabel{this, "nextMilestoneRemainLabel"};
  Rec<UserLoginReward> shown;
};

}  // namespace olvane
