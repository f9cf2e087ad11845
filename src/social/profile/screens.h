/*
 * Ties the profile page and the battle record popup to their prefabs and to the typed arguments
 * each is opened with; the page also names its scene.
 */
#pragma once

#include <cstdint>

#include "shell/pages/screen_of.h"

namespace olvane {

struct UserSummary;

class ProfilePage;
class UserBattleRecordPopup;

template <>
struct ScreenOf<ProfilePage> {
  static constexpr char PATH[] = "Prefab/Page/ProfilePage";
  static constexpr char SCENE[] = "01_Home";
  struct Args {
    // The player shown.
    std::int64_t userId = 0;
  };
};

template <>
struct ScreenOf<UserBattleRecordPopup> {
  static constexpr char PATH[] = "Prefab/Profile/UserBattleRecordPopup";
  struct Args {
    // The player's battle records.
    Rec<UserSummary> summary;
  };
};

}  // namespace olvane
