#pragma once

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
SCREEN_PATH(FavSettingsPopup, "Prefab/Friend/FavSettingsPopup");
SCREEN_PATH(FavSortPopup, "Prefab/Friend/FavSortPopup");
SCREEN_PATH(UserIDSearchPage, "Prefab/Page/UserIDSearchPage");

}  // namespace olvane
