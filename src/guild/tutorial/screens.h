#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class TutorialGuildPage;
class TutorialMakeGuildEndPage;
class TutorialRecommendPage;

template <>
struct ScreenOf<TutorialGuildPage> {
  static constexpr char PATH[] = "Prefab/Page/TutorialGuildPage";
  static constexpr char SCENE[] = "SceneForTutorialGuild";
};

template <>
struct ScreenOf<TutorialMakeGuildEndPage> {
  static constexpr char PATH[] = "Prefab/Page/TutorialMakeGuildEndPage";
  static constexpr char SCENE[] = "SceneForTutorialMakeGuildEnd";
};

template <>
struct ScreenOf<TutorialRecommendPage> {
  static constexpr char PATH[] = "Prefab/Page/TutorialRecommendPage";
  static constexpr char SCENE[] = "SceneForTutorialRecommend";
};

}  // namespace olvane
