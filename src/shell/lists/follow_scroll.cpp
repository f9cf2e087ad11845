#include "engine/scene/component.h"

namespace olvane {

// Keeps its object at the local y of another, such as a scroll view's content.
class FollowScroll : public Component {
  COMPONENT(FollowScroll, Component);

  void LateUpdate() override { Object()->SetLocalY(Scroll->LocalPosition().y); }

  Wired<SceneObject> Scroll{this, "Scroll"};
};

DEFINE_COMPONENT(FollowScroll);

// Marks a list of players.
class ScrollViewPlayer : public Component {
  COMPONENT(ScrollViewPlayer, Component);
};

DEFINE_COMPONENT(ScrollViewPlayer);

}  // namespace olvane
