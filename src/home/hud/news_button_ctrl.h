#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Animator;
class BadgeCtrl;

// The home page's button for unread notices. It calls for attention until the player has had a look.
class NewsButtonCtrl : public Component {
  COMPONENT(NewsButtonCtrl, Component);

 public:
  // Someone else has finished off the raid boss that the player summoned, and the result has not been seen.
  static bool HasUnseenRaidResult();

  void Init();

 private:
  Routine Refresh();
  void SetCount();
  void OnClickNewsButton();
  void OnEndStop();

  Wired<SceneObject> buttonObj{this, "newsButton"};
  Wired<BadgeCtrl> badgeCtrl{this, "newsBadge"};
  Wired<Animator> animator{this, "newsIcon"};
};

}  // namespace olvane
