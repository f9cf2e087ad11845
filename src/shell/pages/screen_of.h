#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "base/params.h"
#include "base/rec.h"
#include "base/ref.h"

namespace olvane {

// The one way into a page or a popup, named by its class: the only place that spells its template's path, for a page
// the scene that it is shown in from elsewhere, and what it is opened with. Each is declared in the `screens.h` of the
// folder that holds the screen's class, which names the class without defining it, so that a screen of any layer can
// be opened from any other:
//
//   template <>
//   struct ScreenOf<ProfilePage> {
//     static constexpr char PATH[] = "Prefab/Page/ProfilePage";
//     static constexpr char SCENE[] = "01_Home";
//     struct Args {
//       // The player shown.
//       std::int64_t userId = 0;
//     };
//   };
//
// and then `PageManager::Go<ProfilePage>({.userId = id})`, `GoScene<ProfilePage>(...)`,
// `PopupManager::CreatePopup<X>(...)`, and in the screen `ArgsOf<ProfilePage>(param).userId`. A path is written in the
// engine's own form, with "Prefab/", as `PageManager::CurrentPageName()` gives it back. A screen without `Args` is
// opened with a parameter table.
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

template <class Screen>
concept HasScreenArgs = requires { typename ScreenOf<Screen>::Args; };

namespace screen_of_detail {
// Where a screen's `Args` travel in its table, whole: no screen spells a key of its own.
inline constexpr char ARGS[] = "screen_args";
}  // namespace screen_of_detail

// The table that opens the screen.
template <class Screen>
Params ScreenParams(ScreenArgs<Screen> args) {
  if constexpr (HasScreenArgs<Screen>) {
    return Params{{screen_of_detail::ARGS, std::move(args)}};
  } else {
    return args;
  }
}

// What the screen was opened with, read where it starts. Throws when the table holds no `Args` of that screen: one
// opened by a path or with another screen's arguments is refused aloud rather than shown with defaults.
template <HasScreenArgs Screen>
typename ScreenOf<Screen>::Args ArgsOf(const Params& param) {
  return param.Get<typename ScreenOf<Screen>::Args>(screen_of_detail::ARGS);
}

// Gives the table other `Args` of the screen, as a page's first step does that takes a wish meant once out of the
// table that its history keeps.
template <HasScreenArgs Screen>
void SetArgs(Params& param, typename ScreenOf<Screen>::Args args) {
  param.Set(screen_of_detail::ARGS, std::move(args));
}

}  // namespace olvane
