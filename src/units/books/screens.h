#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ChangeLeaderPopup;
class DictionaryCardPage;
class DictionarySkillOrbListPopup;
class DictionarySkillPage;
class LeaderIconPage;

template <>
struct ScreenOf<ChangeLeaderPopup> {
  static constexpr char PATH[] = "Prefab/ChangeLeaderOrb/ChangeLeaderPopup";
};

template <>
struct ScreenOf<DictionaryCardPage> {
  static constexpr char PATH[] = "Prefab/Page/DictionaryCardPage";
};

template <>
struct ScreenOf<DictionarySkillOrbListPopup> {
  static constexpr char PATH[] = "Prefab/Dictionary/DictionarySkillOrbListPopup";
};

template <>
struct ScreenOf<DictionarySkillPage> {
  static constexpr char PATH[] = "Prefab/Page/DictionarySkillPage";
};

template <>
struct ScreenOf<LeaderIconPage> {
  static constexpr char PATH[] = "Prefab/Page/LeaderIconPage";
};

}  // namespace olvane
