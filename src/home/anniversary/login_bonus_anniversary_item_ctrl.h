#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Animator;
class Label;
class Picture;
struct IReward;
struct LoginRewardItem;

// An item's small icon, or an orb's or a dragon's thumbnail.
void ShowAnniversaryReward(const IReward& reward, const Ref<Picture>& picture);

// One day on the board of an anniversary sheet.
class LoginBonusAnniversaryItemCtrl : public Component {
  COMPONENT(LoginBonusAnniversaryItemCtrl, Component);

 public:
  void Init(const LoginRewardItem& item, int today, bool twinkle, bool rainbow);
  // It is today's.
  bool IsShowStampAnimation() const { return isToday; }
  void StartStampAnimation();
  // The day of the sheet that it shows.
  std::int64_t ShownId() const { return shownId; }

 private:
  void playIconMaskAnimationEvent();

  Wired<Label> countLabel{this, "countLabel"};
  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<Label> itemNumLabel{this, "itemNumLabel"};
  Wired<SceneObject> maskObject{this, "mask"};
  Wired<SceneObject> maskIconObject{this, "maskIcon"};
  Wired<Animator> stampAnimator{this, "stamp"};
  Wired<SceneObject> twincleParticle{this, "twinkle"};
  Wired<SceneObject> rainbowParticle{this, "rainbow"};
  Wired<SceneObject> normalBadge{this, "normalBadge"};
  Wired<SceneObject> rainbowBadge{this, "rainbowBadge"};
  bool isCard = false;
  bool isToday = false;
  std::int64_t shownId = 0;
};

}  // namespace olvane
