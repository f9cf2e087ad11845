#pragma once

#include <type_traits>

#include "base/params.h"

namespace olvane {

// The one way into a page or a popup, named by its class: the only place that spells its template's path, and for a
// page the scene that it is shown in from elsewhere and the keys of its parameters. Each is declared in the
// `screens.h` of the folder that holds the screen's class, which names the class without defining it, so that a
// screen of any layer can be opened from any other:
//
//   template <>
//   struct ScreenOf<ProfilePage> {
//     static constexpr char PATH[] = "Prefab/Page/ProfilePage";
//     static constexpr char SCENE[] = "01_Home";
//     // The player shown.
//     static constexpr char USER_ID[] = "user_id";
//   };
//
// and then `PageManager::Go<ProfilePage>(...)`, `GoScene<ProfilePage>(...)`, `PopupManager::CreatePopup<X>(...)`. A
// path is written in the engine's own form, with "Prefab/", as `PageManager::CurrentPageName()` gives it back.
//
// A screen whose parameters are typed declares `struct Args` with a conversion to `Params`; its callers then write
// `Go<ProfilePage>({.userId = id})`. Any other takes a parameter table.
template <class Screen>
struct ScreenOf;

// A screen known by its template's path alone, one line of its folder's table:
//
//   SCREEN_PATH(InputRestorePopup, "Prefab/Restore/InputRestorePopup");
#define SCREEN_PATH(Screen, path)        \
  template <>                            \
  struct ScreenOf<Screen> {              \
    static constexpr char PATH[] = path; \
  }
// And a page known by its path and the scene it is shown in from elsewhere:
//
//   SCREEN_IN_SCENE(ShopPage, "Prefab/Page/ShopPage", "01_Home");
#define SCREEN_IN_SCENE(Screen, path, scene) \
  template <>                                \
  struct ScreenOf<Screen> {                  \
    static constexpr char PATH[] = path;     \
    static constexpr char SCENE[] = scene;   \
  }

namespace screen_of_detail {
template <class Screen>
struct ArgsOf {
  using type = Params;
};
template <class Screen>
  requires requires { typename ScreenOf<Screen>::Args; }
struct ArgsOf<Screen> {
  using type = typename ScreenOf<Screen>::Args;
};
}  // namespace screen_of_detail

// What a screen is opened with.
template <class Screen>
using ScreenArgs = typename screen_of_detail::ArgsOf<Screen>::type;

}  // namespace olvane
