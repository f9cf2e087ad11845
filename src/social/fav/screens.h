#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class FavListPage;
class FavSettingsPopup;
class FavSortPopup;
class UserIDSearchPage;

SCREEN_PATH(FavListPage, "Prefab/Page/FavListPage");
SCREEN_PATH(FavSettingsPopup, "Prefab/Friend/FavSettingsPopup");
SCREEN_PATH(FavSortPopup, "Prefab/Friend/FavSortPopup");
SCREEN_PATH(UserIDSearchPage, "Prefab/Page/UserIDSearchPage");

}  // namespace olvane
