#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DeckSkillChangeFormationPage;
class DeckSkillPositionChangeTagPopup;
class SelectHeartPage;
class SelectSkillPage;

template <>
struct ScreenOf<DeckSkillChangeFormationPage> {
  static constexpr char PATH[] = "Prefab/Page/DeckSkillChangeFormationPage";
};

template <>
struct ScreenOf<DeckSkillPositionChangeTagPopup> {
  static constexpr char PATH[] = "Prefab/Deck/DeckSkillPositionChangeTagPopup";
};

template <>
struct ScreenOf<SelectHeartPage> {
  static constexpr char PATH[] = "Prefab/Page/SelectHeartPage";
};

template <>
struct ScreenOf<SelectSkillPage> {
  static constexpr char PATH[] = "Prefab/Page/SelectSkillPage";
};

}  // namespace olvane
