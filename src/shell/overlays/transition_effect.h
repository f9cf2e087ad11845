#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Animator;

// The cover that hides a change of scene. Each routine ends when the cover has played in or out.
class TransitionEffect : public Component {
  COMPONENT(TransitionEffect, Component);

 public:
  Routine Show();
  Routine Hide();
  bool IsShowing() const { return Root->ActiveSelf(); }

 private:
  Wired<SceneObject> Root{this, "cover"};
  Wired<Animator> UILoading1Animator{this, "cover"};
  Wired<SceneObject> LoadingText{this, "loadingText"};
};

}  // namespace olvane
