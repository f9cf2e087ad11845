#pragma once

#include "model/core/pager.h"
#include "shell/pages/screen_of.h"

namespace olvane {

struct Guild;

class TutorialGuildPage;
class TutorialMakeGuildEndPage;
class TutorialRecommendPage;

template <>
struct ScreenOf<TutorialGuildPage> {
  static constexpr char PATH[] = "Prefab/Page/TutorialGuildPage";
  static constexpr char SCENE[] = "SceneForTutorialGuild";
  struct Args {
    // Come from the tutorial's result: the page asks for the guilds that it may recommend. Come back from them, it
    // offers only to found a guild.
    bool changeScene = false;
  };
};
SCREEN_IN_SCENE(TutorialMakeGuildEndPage, "Prefab/Page/TutorialMakeGuildEndPage", "SceneForTutorialMakeGuildEnd");
template <>
struct ScreenOf<TutorialRecommendPage> {
  static constexpr char PATH[] = "Prefab/Page/TutorialRecommendPage";
  static constexpr char SCENE[] = "SceneForTutorialRecommend";
  struct Args {
    // The first page of the guilds recommended.
    Pager<Guild> guilds;
  };
};

}  // namespace olvane
