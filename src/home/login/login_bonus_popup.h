#pragma once

#include "engine/animation/animator.h"
#include "home/login/login_bonus_sheet.h"

namespace olvane {

// Presents a normal or a campaign sheet. Each of its screens comes in, waits for a tap and goes out.
class LoginBonusPopup : public Component {
  COMPONENT(LoginBonusPopup, Component);

 public:
  void Init(const RecList<UserLoginReward>& rewards) { Present(rewards); }
  // A tap skips an entrance, or else moves on.
  void OnClickClose() { (showWaiting ? showWaiting : touchWaiting) = false; }

  // The events at the ends of the entrances and exits.
  void SetShowWaiting() { showWaiting = false; }
  void SetEndWaiting() { endWaiting = false; }

 private:
  Routine Present(RecList<UserLoginReward> rewards);
  Routine PresentCampaign(Rec<UserLoginReward> reward);
  Routine PresentInformation(Rec<LoginReward> sheet);
  Routine PresentSheet(Ref<LoginBonusSheet> sheet, Rec<UserLoginReward> reward);
  Routine ShowUntilTapped(Ref<Animator> animator);

  Wired<LoginBonusSheet> EventLoginBonusRoot{this, "EventLoginBonusRoot"};
  Wired<LoginBonusSheet> NormalLoginBonusRoot{this, "NormalLoginBonusRoot"};
  Wired<Animator> EventLoginBonusInfoRoot{this, "EventLoginBonusInfoRoot"};
  Wired<Picture> EventLoginBonusInfoTitleTexture{this, "EventLoginBonusInfoTitleTexture"};
  Wired<Picture> EventLoginBonusInfoTopTexture{this, "EventLoginBonusInfoTopTexture"};
  Wired<Picture> EventLoginBonusInfoBottomTexture{this, "EventLoginBonusInfoBottomTexture"};
  Wired<Picture> EventLoginBonusInfoTextTexture{this, "EventLoginBonusInfoTextTexture"};

  bool showWaiting = false;
  bool touchWaiting = false;
  bool endWaiting = false;
};

}  // namespace olvane
