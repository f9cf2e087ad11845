#pragma once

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

template <>
struct ScreenOf<ConfirmScoutPopup> {
  static constexpr char PATH[] = "Prefab/GuildSearch/ConfirmScoutPopup";
};

template <>
struct ScreenOf<GuildSearchPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildSearchPage";
};

template <>
struct ScreenOf<GuildSearchPopup> {
  static constexpr char PATH[] = "Prefab/Guild/GuildSearchPopup";
};

template <>
struct ScreenOf<GuildSearchSortPopup> {
  static constexpr char GUILD_SORT_POPUP[] = "Prefab/GuildSearch/GuildSortPopup";
  static constexpr char USER_SORT_POPUP[] = "Prefab/GuildSearch/UserSortPopup";
};

template <>
struct ScreenOf<GuildSearchTopPage> {
  static constexpr char PATH[] = "Prefab/Page/GuildSearchTopPage";
};

template <>
struct ScreenOf<RecruitPopup> {
  static constexpr char PATH[] = "Prefab/Guild/RecruitPopup";
};

template <>
struct ScreenOf<RegistUserSearchPopup> {
  static constexpr char PATH[] = "Prefab/GuildSearch/RegistUserSearchPopup";
};

template <>
struct ScreenOf<RookieMissionDescriptionPopup> {
  static constexpr char PATH[] = "Prefab/RookieMission/RookieMissionDescriptionPopup";
};

template <>
struct ScreenOf<RookieUserSearchPage> {
  static constexpr char PATH[] = "Prefab/Page/RookieUserSearchPage";
};

template <>
struct ScreenOf<RookieUserSearchPopup> {
  static constexpr char PATH[] = "Prefab/GuildSearch/RookieUserSearchPopup";
};

template <>
struct ScreenOf<UserSearchPage> {
  static constexpr char PATH[] = "Prefab/Page/UserSearchPage";
};

template <>
struct ScreenOf<UserSearchPopup> {
  static constexpr char PATH[] = "Prefab/GuildSearch/UserSearchPopup";
};

}  // namespace olvane
