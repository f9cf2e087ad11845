#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SearchSkillPopup;
class SelectFromSkillPage;

template <>
struct ScreenOf<SearchSkillPopup> {
  static constexpr char PATH[] = "Prefab/SelectFromSkill/SearchSkillPopup";
};

template <>
struct ScreenOf<SelectFromSkillPage> {
  static constexpr char PATH[] = "Prefab/Page/SelectFromSkillPage";
};

}  // namespace olvane
