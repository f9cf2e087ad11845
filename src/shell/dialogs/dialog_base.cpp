/*
 * Replays the showing or hiding tweener of the mask and the window, with the root switched on
 * first.
 */
#include "shell/dialogs/dialog_base.h"

#include "engine/animation/tweener.h"

namespace olvane {

DEFINE_COMPONENT(DialogBase, ACTIONS(Show, Hide, FinishedInvisible));

void DialogBase::Show() { Play(VISIBLE); }

void DialogBase::Hide() {
  // With no hiding tween to end, nothing else would switch the root off.
  if (!Play(INVISIBLE)) FinishedInvisible();
}

bool DialogBase::Play(TweenIndex index) {
  _DialogRoot->SetActive(true);
  bool played = false;
  for (const SceneObject* object : {&*_ObjMask, &*_ObjWindow}) {
    const std::vector<Ref<Tweener>> tweeners = object->GetAll<Tweener>();
    if (std::ssize(tweeners) <= index) continue;
    tweeners[index]->Replay();
    played = true;
  }
  return played;
}

}  // namespace olvane
