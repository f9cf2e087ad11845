#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class FavListPage;
class FavSettingsPopup;
class FavSortPopup;
class UserIDSearchPage;

template <>
struct ScreenOf<FavListPage> {
  static constexpr char PATH[] = "Prefab/Page/FavListPage";
};

template <>
struct ScreenOf<FavSettingsPopup> {
  static constexpr char PATH[] = "Prefab/Friend/FavSettingsPopup";
};

template <>
struct ScreenOf<FavSortPopup> {
  static constexpr char PATH[] = "Prefab/Friend/FavSortPopup";
};

template <>
struct ScreenOf<UserIDSearchPage> {
  static constexpr char PATH[] = "Prefab/Page/UserIDSearchPage";
};

}  // namespace olvane
