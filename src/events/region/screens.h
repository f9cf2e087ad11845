#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

namespace RegionBattle {
class GuildRegionBattleFeatureGuildPopup;
class GuildRegionBattlePage;
class GuildRegionBattleRegionDetailPopup;
class GuildRegionBattleRegionHistoryPopup;
class GuildRegionBattleTalkPopup;
}  // namespace RegionBattle

template <>
struct ScreenOf<RegionBattle::GuildRegionBattleFeatureGuildPopup> {
  static constexpr char PATH[] = "Prefab/EventRegionBattle/GuildRegionBattleFeatureGuildPopup";
};

template <>
struct ScreenOf<RegionBattle::GuildRegionBattlePage> {
  static constexpr char PATH[] = "Prefab/Page/EventRegionBattlePage";
  static constexpr char SCENE[] = "GuildRegionBattle";
};

template <>
struct ScreenOf<RegionBattle::GuildRegionBattleRegionDetailPopup> {
  static constexpr char PATH[] = "Prefab/EventRegionBattle/GuildRegionBattleRegionDetailPopup";
};

template <>
struct ScreenOf<RegionBattle::GuildRegionBattleRegionHistoryPopup> {
  static constexpr char PATH[] = "Prefab/EventRegionBattle/GuildRegionBattleRegionHistoryPopup";
};

template <>
struct ScreenOf<RegionBattle::GuildRegionBattleTalkPopup> {
  static constexpr char PATH[] = "Prefab/EventRegionBattle/GuildRegionBattleTalkPopup";
};

}  // namespace olvane
