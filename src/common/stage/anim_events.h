#pragma once

#include <string>

#include "engine/scene/component.h"

namespace olvane {

class Animator;

// Lets a clip remove the object that it plays on, for content that ends by itself.
class CommonAnimationEvent : public Component {
  COMPONENT(CommonAnimationEvent, Component);

 private:
  void SelfDestroy() { Object()->Destroy(); }
};

// The moments at which a magic circle has appeared and has gone.
class AnimEventMagicCircle : public Component {
  COMPONENT(AnimEventMagicCircle, Component);

 public:
  Event<> OnCircleOnShowEnd{this};
  Event<> OnCircleOnHideEnd{this};

 private:
  void OnShowEnd() { OnCircleOnShowEnd(); }
  void OnHideEnd() { OnCircleOnHideEnd(); }
};

// Plays a state of an animator once and then pauses the animator.
namespace AnimatorExt {

// For as long as the state lasts.
Routine PlayOnceByLength(Host host, Ref<Animator> animator, std::string animName);
Routine PlayOnceByLength(Host host, Ref<Animator> animator, std::string animName, float duration);
inline void End(const Ref<Animator>&) {}

}  // namespace AnimatorExt

}  // namespace olvane
