#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class TutorialColosseumPage;
class TutorialPage;
class TutorialResultPage;

template <>
struct ScreenOf<TutorialColosseumPage> {
  static constexpr char PATH[] = "Prefab/Page/TutorialColosseumPage";
};

template <>
struct ScreenOf<TutorialPage> {
  static constexpr char PATH[] = "Prefab/Page/TutorialPage";
};

template <>
struct ScreenOf<TutorialResultPage> {
  static constexpr char PATH[] = "Prefab/Page/TutorialResultPage";
};

}  // namespace olvane
