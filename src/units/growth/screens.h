#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class AlertLimitFeedPopup;
class AutoPowerupPage;
class AutoPowerupPopup;
class AutoSelectSettingPopup;
class BurstConfirmPopup;
class BurstItemPopup;
class EvolConfirmPopup;
class InheritConfirmPopup;
class InheritOverrideSkillSelectPopup;
class LimitBreakBeastConfirmPopup;
class LimitBreakConfirmPopup;
class LimitBreakNoUnitPopup;
class NoFeedPopup;
class PowerupConfirmPopup;
class PowerupPage;
class PowerupTopPage;
class ReInheritConfirmPopup;
class ReInheritOverrideSkillSelectPopup;

template <>
struct ScreenOf<AlertLimitFeedPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/AlertLimitFeedPopup";
};

template <>
struct ScreenOf<AutoPowerupPage> {
  static constexpr char PATH[] = "Prefab/Page/AutoPowerupPage";
};

template <>
struct ScreenOf<AutoPowerupPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/AutoPowerupPopup";
};

template <>
struct ScreenOf<AutoSelectSettingPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/AutoSelectSettingPopup";
};

template <>
struct ScreenOf<BurstConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/BurstConfirmPopup";
};

template <>
struct ScreenOf<BurstItemPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/BurstItemPopup";
};

template <>
struct ScreenOf<EvolConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/EvolConfirmPopup";
};

template <>
struct ScreenOf<InheritConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/InheritConfirmPopup";
};

template <>
struct ScreenOf<InheritOverrideSkillSelectPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/InheritOverrideSkillSelectPopup";
};

template <>
struct ScreenOf<LimitBreakBeastConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/LimitBreakBeastConfirmPopup";
};

template <>
struct ScreenOf<LimitBreakConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/LimitBreakConfirmPopup";
};

template <>
struct ScreenOf<LimitBreakNoUnitPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/LimitBreakNoUnitPopup";
};

template <>
struct ScreenOf<NoFeedPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/NoFeedPopup";
};

template <>
struct ScreenOf<PowerupConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/PowerupConfirmPopup";
};

template <>
struct ScreenOf<PowerupPage> {
  static constexpr char PATH[] = "Prefab/Page/PowerupPage";
  static constexpr char SCENE[] = "01_Home";
};

template <>
struct ScreenOf<PowerupTopPage> {
  static constexpr char PATH[] = "Prefab/Page/PowerupTopPage";
  static constexpr char SCENE[] = "01_Home";
};

template <>
struct ScreenOf<ReInheritConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/ReInheritConfirmPopup";
};

template <>
struct ScreenOf<ReInheritOverrideSkillSelectPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/ReInheritOverrideSkillSelectPopup";
};

}  // namespace olvane
