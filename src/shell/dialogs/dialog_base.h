#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Shows and hides a window by the two tweeners on each of its mask and its window.
class DialogBase : public Component {
  COMPONENT(DialogBase, Component);

 public:
  bool Showing() const { return _DialogRoot->ActiveInHierarchy(); }
  void Show();
  void Hide();
  // For the end of the hiding tweens.
  void FinishedInvisible() { _DialogRoot->SetActive(false); }

 private:
  enum TweenIndex { VISIBLE, INVISIBLE };

  // Returns whether there was a tweener to play.
  bool Play(TweenIndex index);

  Wired<SceneObject> _DialogRoot{this, "dialogRoot"};
  Wired<SceneObject> _ObjMask{this, "mask"};
  Wired<SceneObject> _ObjWindow{this, "window"};
};

}  // namespace olvane
