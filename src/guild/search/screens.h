#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/enum.h"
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
struct GuildUser;
struct Mission;
struct User;
struct UserRookieSearch;
struct UserSearch;

template <>
struct ScreenOf<ConfirmScoutPopup> {
  static constexpr char PATH[] = "Prefab/GuildSearch/ConfirmScoutPopup";
  struct Args {
    Rec<User> user;
    // None for a player outside any guild.
    Rec<GuildUser> guildUser;
    // The row shown: the player's registration, or with a rookie's their statistics instead.
    Rec<UserSearch> userSearch;
    Rec<UserRookieSearch> rookieSearch;
  };
};
// Which guilds the results page lists. In `unkwon` it asks for nothing.
NAMED_ENUM(GuildSearchMode, search = 0, recommend = 1, scouted = 2, unkwon = 3);

template <>
struct ScreenOf<GuildSearchPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildSearchPage";
  struct Args {
    GuildSearchMode mode = GuildSearchMode::search;
  };
};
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

// Opened by the path of its layout, with `ScreenParams<GuildSearchSortPopup>`.
template <>
struct ScreenOf<GuildSearchSortPopup> {
  static constexpr char GUILD_SORT_POPUP[] = "Prefab/GuildSearch/GuildSortPopup";
  static constexpr char USER_SORT_POPUP[] = "Prefab/GuildSearch/UserSortPopup";
  struct Args {
    // The order of the player search, or else of the guild search.
    bool isUserSort = false;
    // Told the sort icon's sprite and the order id chosen.
    std::function<void(std::string spriteName, std::int64_t orderId)> onDecide;
  };
};

template <>
struct ScreenOf<GuildSearchTopPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildSearchTopPage";
  struct Args {
    // Opens on the guild's side of the board, where it looks for players.
    bool memberSearch = false;
  };
};
SCREEN_PATH(RecruitPopup, "Prefab/Guild/RecruitPopup");
SCREEN_PATH(RegistUserSearchPopup, "Prefab/GuildSearch/RegistUserSearchPopup");
// Opened by no screen: no screen lists the rookie missions to choose one from; the home's mission button opens the
// daily and weekly missions, whatever its sprite.
template <>
struct ScreenOf<RookieMissionDescriptionPopup> {
  static constexpr char PATH[] = "Prefab/RookieMission/RookieMissionDescriptionPopup";
  struct Args {
    Rec<Mission> mission;
    bool isCompleted = false;
  };
};
SCREEN_PATH(RookieUserSearchPage, "Prefab/Page/RookieUserSearchPage");
template <>
struct ScreenOf<RookieUserSearchPopup> {
  static constexpr char PATH[] = "Prefab/GuildSearch/RookieUserSearchPopup";
  struct Args {
    RookieConditions conditions;
    // Told what was chosen, once it is saved.
    std::function<void(const RookieConditions& conditions)> onSearch;
  };
};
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
