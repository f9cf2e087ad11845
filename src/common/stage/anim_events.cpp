#include "common/stage/anim_events.h"

#include "engine/animation/animator.h"
#include "framework/debug.h"

namespace olvane {

DEFINE_COMPONENT(CommonAnimationEvent, ACTIONS(SelfDestroy));
DEFINE_COMPONENT(AnimEventMagicCircle, ACTIONS(OnShowEnd, OnHideEnd));

namespace {

void Begin(const Ref<Animator>& animator, const std::string& animName) {
  if (!animator->Enabled()) animator->SetEnabled(true);
  animator->Play(animName, 0);
}

}  // namespace

Routine AnimatorExt::PlayOnceByLength(Host host, Ref<Animator> animator, std::string animName) {
  Begin(animator, animName);
  // The state is known by its name, so that one as long as the last is not missed.
  co_await Seconds(animator->Length(animName));
  animator->SetEnabled(false);
}

Routine AnimatorExt::PlayOnceByLength(Host host, Ref<Animator> animator, std::string animName, float duration) {
  Begin(animator, animName);
  co_await Seconds(duration);
  animator->SetEnabled(false);
}

}  // namespace olvane
