#pragma once

#include <functional>

#include "base/enum.h"
#include "shell/pages/screen_of.h"

namespace olvane {

// The lists of the follows page.
NAMED_ENUM(FavListTab, FollowList = 0, FollowerList = 1, SilentList = 2);

class FavListPage;
class FavSettingsPopup;
class FavSortPopup;
class UserIDSearchPage;

template <>
struct ScreenOf<FavListPage> {
  static constexpr char PATH[] = "Prefab/Page/FavListPage";
  struct Args {
    FavListTab tab = FavListTab::FollowList;
  };
};
template <>
struct ScreenOf<FavSettingsPopup> {
  static constexpr char PATH[] = "Prefab/Friend/FavSettingsPopup";
  struct Args {
    // Told true to switch the follow between open and silent, false to end it.
    std::function<void(bool)> action;
    // Whether the follow is silent now.
    bool isSilent = false;
  };
};
template <>
struct ScreenOf<FavSortPopup> {
  static constexpr char PATH[] = "Prefab/Friend/FavSortPopup";
  struct Args {
    // Told once the chosen order is saved.
    std::function<void()> action;
    // The followers' list also offers to leave out those the player follows.
    bool isFollower = false;
  };
};
SCREEN_PATH(UserIDSearchPage, "Prefab/Page/UserIDSearchPage");

}  // namespace olvane
