#pragma once

#include <cstdint>
#include <functional>

#include "model/search/recruit_conditions.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class ConfirmScoutPopup;
class GuildSearchPage;
class GuildSearchPopup;
class GuildSearchSortPopup;
class GuildSearchTopPage;
class RecruitPopup;
class RegistUserSearchPopup;
class RookieMissionDescriptionPopup;
class RookieUserSearchPage;
class RookieUserSearchPopup;
class UserSearchPage;
class UserSearchPopup;

SCREEN_PATH(ConfirmScoutPopup, "Prefab/GuildSearch/ConfirmScoutPopup");
SCREEN_PATH(GuildSearchPage, "Prefab/Page/GuildSearchPage");
template <>
struct ScreenOf<GuildSearchPopup> {
  static constexpr char PATH[] = "Prefab/Guild/GuildSearchPopup";
  struct Args {
    GuildConditions conditions;
    std::int64_t orderId = 1;
    // Told what was chosen, once the conditions are saved; the order serves that search only.
    std::function<void(const GuildConditions& conditions, std::int64_t orderId)> onSearch;
  };
};

template <>
struct ScreenOf<GuildSearchSortPopup> {
  static constexpr char GUILD_SORT_POPUP[] = "Prefab/GuildSearch/GuildSortPopup";
  static constexpr char USER_SORT_POPUP[] = "Prefab/GuildSearch/UserSortPopup";
};

SCREEN_PATH(GuildSearchTopPage, "Prefab/Page/GuildSearchTopPage");
SCREEN_PATH(RecruitPopup, "Prefab/Guild/RecruitPopup");
SCREEN_PATH(RegistUserSearchPopup, "Prefab/GuildSearch/RegistUserSearchPopup");
SCREEN_PATH(RookieMissionDescriptionPopup, "Prefab/RookieMission/RookieMissionDescriptionPopup");
SCREEN_PATH(RookieUserSearchPage, "Prefab/Page/RookieUserSearchPage");
SCREEN_PATH(RookieUserSearchPopup, "Prefab/GuildSearch/RookieUserSearchPopup");
SCREEN_PATH(UserSearchPage, "Prefab/Page/UserSearchPage");
template <>
struct ScreenOf<UserSearchPopup> {
  static constexpr char PATH[] = "Prefab/GuildSearch/UserSearchPopup";
  struct Args {
    RecruitConditions conditions;
    std::int64_t orderId = 1;
    // Told what was chosen, once the conditions are saved; the order serves that search only.
    std::function<void(const RecruitConditions& conditions, std::int64_t orderId)> onSearch;
  };
};

}  // namespace olvane
