#pragma once

#include <string>

#include "shell/pages/screen_of.h"

namespace olvane {

class SceneObject;
struct DuelGachaParam;

class DuelGachaPage;

// A duel that a draw's presentation hands over, or one that goes on, which the page asks the server for.
template <>
struct ScreenOf<DuelGachaPage> {
  static constexpr char PATH[] = "Prefab/Page/DuelGachaPage";
  static constexpr char SCENE[] = "GachaEffect_Duel";
  struct Args {
    Rec<DuelGachaParam> duel;
    // The address of the draw's result page.
    std::string resultUrl;
    // The cover that the presentation left over the change of scene, which the page takes down.
    Ref<SceneObject> transition;
    // Takes up the duel that the server still holds; the page then fetches the duel and the address itself.
    bool restart = false;
  };
};

}  // namespace olvane
