#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "net/data.h"
#include "shell/pages/screen_of.h"

namespace olvane {

struct GuildRegionBattleRegion;

namespace RegionBattle {
struct BattleInfo;
struct GuildRegionBattleFeaturedGuild;
struct GuildRegionBattleRegionStatus;

class GuildRegionBattleFeatureGuildPopup;
class GuildRegionBattlePage;
class GuildRegionBattleRegionDetailPopup;
class GuildRegionBattleRegionHistoryPopup;
class GuildRegionBattleTalkPopup;
}  // namespace RegionBattle

template <>
struct ScreenOf<RegionBattle::GuildRegionBattleFeatureGuildPopup> {
  static constexpr char PATH[] = "Prefab/EventRegionBattle/GuildRegionBattleFeatureGuildPopup";
  struct Args {
    // The union that the player's guild fights in.
    std::int64_t joinedUnionId = 0;
    std::shared_ptr<RegionBattle::GuildRegionBattleFeaturedGuild> featured;
  };
};

template <>
struct ScreenOf<RegionBattle::GuildRegionBattlePage> {
  static constexpr char PATH[] = "Prefab/Page/EventRegionBattlePage";
  static constexpr char SCENE[] = "GuildRegionBattle";
};

template <>
struct ScreenOf<RegionBattle::GuildRegionBattleRegionDetailPopup> {
  static constexpr char PATH[] = "Prefab/EventRegionBattle/GuildRegionBattleRegionDetailPopup";
  struct Args {
    Rec<GuildRegionBattleRegion> region;
    Rec<RegionBattle::GuildRegionBattleRegionStatus> status;
    // The union that holds the area.
    std::int64_t owningId = 0;
    // The union whose base the area is, for a base area.
    std::optional<std::int64_t> homeUnionId;
    // The map shows a past battle.
    bool isHistory = false;
    bool isAttackCurrent = false;
    bool isAttackable = false;
    bool isAttacked = false;
    // The player may choose the guild's target.
    bool hasAuthority = false;
    // Told the area chosen as the target.
    std::function<void(std::int64_t regionId)> selectAttack;
  };
};

template <>
struct ScreenOf<RegionBattle::GuildRegionBattleRegionHistoryPopup> {
  static constexpr char PATH[] = "Prefab/EventRegionBattle/GuildRegionBattleRegionHistoryPopup";
  struct Args {
    // The latest battle, which the popup offers first; none before the first.
    Rec<RegionBattle::BattleInfo> lastBattle;
    // Told the battle chosen and its areas' states.
    std::function<void(const Rec<RegionBattle::BattleInfo>&,
                       const RecList<RegionBattle::GuildRegionBattleRegionStatus>&)>
        onDecide;
  };
};

template <>
struct ScreenOf<RegionBattle::GuildRegionBattleTalkPopup> {
  static constexpr char PATH[] = "Prefab/EventRegionBattle/GuildRegionBattleTalkPopup";
  struct Args {
    // The answer of the union's messages.
    Data messages;
  };
};

}  // namespace olvane
