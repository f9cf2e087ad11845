#include "shell/overlays/transition_effect.h"

#include "engine/animation/animator.h"

namespace olvane {
namespace {

constexpr float PLAY_SECONDS = 0.5f;

}  // namespace

DEFINE_COMPONENT(TransitionEffect);

Routine TransitionEffect::Show() {
  Root->SetActive(true);
  // Shown again, the word fades in late once more.
  LoadingText->SetActive(true);
  UILoading1Animator->SetEnabled(true);
  UILoading1Animator->Play("UILoadingIn");
  co_await Seconds(PLAY_SECONDS);
}

Routine TransitionEffect::Hide() {
  // The page is ready: nothing is loading over it while the doors open.
  LoadingText->SetActive(false);
  if (IsShowing()) UILoading1Animator->Play("UILoadingOut");
  co_await Seconds(PLAY_SECONDS);
  UILoading1Animator->SetEnabled(false);
  Root->SetActive(false);
}

}  // namespace olvane
