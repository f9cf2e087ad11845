/*
 * Gives four settings pages their prefab paths; forward declarations are enough, so one page can
 * lead to another without its class definition.
 */
#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SettingsMigrationPage;
class SettingsPage;
class SettingsPushPage;
class SettingsTopPage;

SCREEN_PATH(SettingsMigrationPage, "Prefab/Page/SettingsMigrationPage");
SCREEN_PATH(SettingsPage, "Prefab/Page/SettingsPage");
SCREEN_PATH(SettingsPushPage, "Prefab/Page/SettingsPushPage");
SCREEN_PATH(SettingsTopPage, "Prefab/Page/SettingsTopPage");

}  // namespace olvane
