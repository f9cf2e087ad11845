#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class TutorialColosseumPage;
class TutorialPage;
class TutorialResultPage;

template <>
struct ScreenOf<TutorialColosseumPage> {
  static constexpr char PATH[] = "Prefab/Page/TutorialColosseumPage";
  static constexpr char SCENE[] = "SceneForTutorialColosseum";
  struct Args {
    // From the opening's first steps: its background scrolls in, where a later visit finds it standing.
    bool fromOpening = false;
  };
};
SCREEN_IN_SCENE(TutorialPage, "Prefab/Page/TutorialPage", "SceneForTutorial");
SCREEN_IN_SCENE(TutorialResultPage, "Prefab/Page/TutorialResultPage", "SceneForTutorialResult");

}  // namespace olvane
