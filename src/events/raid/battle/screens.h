#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class RaidEventBattleDefeatedPopup;
class RaidEventBattleItemUsePopup;
class RaidEventBattlePage;
class RaidEventBattlePowderPopup;
class RaidEventBattleSupportListPopup;
class RaidEventBattleSupportPopup;
class RaidEventSupportCompletionDetailPopup;
class RaidEventSupportListPopup;

template <>
struct ScreenOf<RaidEventBattleDefeatedPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/RaidBattleDefeatedPopup";
};

template <>
struct ScreenOf<RaidEventBattleItemUsePopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/RaidBattleItemUsePopup";
};

template <>
struct ScreenOf<RaidEventBattlePage> {
  static constexpr char PATH[] = "Prefab/Page/RaidEventBattlePage";
  static constexpr char SCENE[] = "EventRaidBattle";
};

template <>
struct ScreenOf<RaidEventBattlePowderPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/RaidBattlePowderPopup";
};

template <>
struct ScreenOf<RaidEventBattleSupportListPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/Battle/RaidEventBattleSupportListPopup";
};

template <>
struct ScreenOf<RaidEventBattleSupportPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/RaidBattleSupportPopup";
};

template <>
struct ScreenOf<RaidEventSupportCompletionDetailPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/Home/RaidEventSupportCompletionDetailPopup";
};

template <>
struct ScreenOf<RaidEventSupportListPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/Home/RaidEventSupportListPopup";
};

}  // namespace olvane
