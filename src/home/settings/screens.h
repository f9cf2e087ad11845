#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SettingsMigrationPage;
class SettingsPage;
class SettingsPushPage;
class SettingsTopPage;

template <>
struct ScreenOf<SettingsMigrationPage> {
  static constexpr char PATH[] = "Prefab/Page/SettingsMigrationPage";
};

template <>
struct ScreenOf<SettingsPage> {
  static constexpr char PATH[] = "Prefab/Page/SettingsPage";
};

template <>
struct ScreenOf<SettingsPushPage> {
  static constexpr char PATH[] = "Prefab/Page/SettingsPushPage";
};

template <>
struct ScreenOf<SettingsTopPage> {
  static constexpr char PATH[] = "Prefab/Page/SettingsTopPage";
};

}  // namespace olvane
