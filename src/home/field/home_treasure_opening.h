#pragma once

#include <functional>

#include "base/ref.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"

namespace olvane {

class HomeMeCtrl;
class SceneObject;

// The opening of a treasure box on the home field: the hero takes his stance, the box stands before him, he strikes
// it (or it opens at once), it bursts open and the items are shown while the hero cheers. The field owns it, lends it
// its root and its hero, and says what the strike and the showing of the items raise.
class HomeTreasureOpening {
 public:
  struct Steps {
    // Whether the hero must strike the box before it opens.
    bool strike = true;
    std::function<void()> struck;
    // Waited for while the hero cheers; may be empty.
    std::function<Routine()> showItems;
  };

  HomeTreasureOpening(const Ref<SceneObject>& root, const Ref<HomeMeCtrl>& hero);

  // Up to the end of the hero's cheer. The box stays where it stood, its "delete" played, and is the caller's to take
  // away.
  Coroutine<Ref<SceneObject>> Open(Host host, Template box, Steps steps) const;

 private:
  static Coroutine<Ref<SceneObject>> OpenOn(Host host, Ref<SceneObject> root, Ref<HomeMeCtrl> hero, Template box,
                                            Steps steps);

  const Ref<SceneObject>& root;
  const Ref<HomeMeCtrl>& hero;
};

}  // namespace olvane
