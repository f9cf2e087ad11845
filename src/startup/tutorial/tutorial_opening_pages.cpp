/*
 * Sets up the sleeping hero and the arena's backdrop, and lets the tutorial script go on when
 * their effects end. TutorialPage plays the sleeping loop until the wake-up signal sets the
 * animator's trigger. TutorialColosseumPage loads two backgrounds, which either rest at once or
 * scroll when the script asks. The end of that scroll and the end of the start effect both resume
 * TutorialManager.
 */
#include "startup/tutorial/tutorial_opening_pages.h"

#include "assets/image_download_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/content/template.h"
#include "engine/scene/world.h"
#include "engine/widgets/picture.h"
#include "framework/scene_operations.h"
#include "framework/wake_up.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/tutorial/screens.h"

namespace olvane {

DEFINE_COMPONENT(TutorialPage);
DEFINE_COMPONENT(TutorialColosseumPage);
DEFINE_COMPONENT(TutorialStartEffectTrigger, ACTIONS(OnTutorialStartEffectEnd));

Routine TutorialPage::Init(Params param) {
  const Ref<SceneObject> root = World::Find("HomeCtrl2")->Find("Root");
  const Template bush = Template::Load("HomeQuest/HomeCtrl_MapEffect/EfRoot1_Bush");
  KsCommon::AddChild(root, bush, bush.Prototype()->LocalPosition());
  hero = World::Find("Hero01");
  hero->Get<Animator>()->Play("sleep_loop");
  WakeUp::Woken().Add(this, [this] { Wake(); });
  co_await NextFrame();
}

void TutorialPage::Wake() {
  // The hero is unset until Init has found it, so an earlier call does nothing.
  if (hero) hero->Get<Animator>()->SetTrigger("Wake");
}

Routine TutorialColosseumPage::Init(Params param) {
  ImageDownloadManager::LoadTexture(BG_KIND::Tutorial_Colosseum_1, BGTexture1);
  ImageDownloadManager::LoadTexture(BG_KIND::Tutorial_Colosseum_2, BGTexture2);
  // Not coming from the opening, the first background goes straight to height 0 and the second is
  // hidden, as no scroll will follow.
  if (!ArgsOf<TutorialColosseumPage>(param).fromOpening) {
    BGTween1->Object()->SetLocalY(0);
    BGTween2->Object()->SetActive(false);
  }
  co_await NextFrame();
}

void TutorialColosseumPage::PlayBGScrollTween() {
  static const std::function<void()> ON_SCROLLED = [] { TutorialManager::Resume(0); };
  // Added before the tweens start, so that their end can't be missed. Only BGTween1 reports it;
  // the other tweens don't hold the script back.
  BGTween1->onFinished.Add(this, ON_SCROLLED);
  // Each background plays all that its object carries, so that the template alone gives the way in.
  for (const Ref<Tweener>& tween : BGTween1->Object()->GetAll<Tweener>()) tween->PlayForward();
  for (const Ref<Tweener>& tween : BGTween2->Object()->GetAll<Tweener>()) tween->PlayForward();
}

void TutorialStartEffectTrigger::OnTutorialStartEffectEnd() { TutorialManager::Resume(0); }

}  // namespace olvane
