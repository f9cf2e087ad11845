/*
 * Declares the settings page, whose notification switches take two different paths. Handlers for
 * the device's own notifications pass a type and a sprite to SwitchNotificationEnabled; those for
 * the server's pass a kind and a sprite to SwitchOnServer. The sprite must be the one that
 * ShowSwitches draws for the same type or kind, or a tap would light the wrong switch. A new
 * switch needs a sprite, a line in ShowSwitches, a handler, and that handler's name in the ACTIONS
 * list.
 */
#pragma once

#include <optional>

#include "common/notifications/notification_manager.h"
#include "model/notifications/notification_setting.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Label;
class Slider;
class Sprite;
class Table;
class Widget;

// The volumes, the notification switches of the device and of the server, and the size of stamps.
class SettingsPage : public BasePage {
  COMPONENT(SettingsPage, BasePage);

  using LocalType = NotificationManager::LOCAL_NOTIFICATION_TYPE;
  using ServerKind = NotificationSetting::KIND;

  Routine Init(Params param) override;
  void ShowSwitches();
  // Does nothing where notifications are permitted. Otherwise it dims and disables the switches,
  // and their stored values stay as they are.
  void dispIosNotificationSetting();
  // Switches on the optional rows: the event's with an event kind, the monthly pack's with a valid
  // pack, the battle join's when GlobalSetting says it is open.
  void applyHiddenSprites();
  void addNotificationCellHeight(const Ref<SceneObject>& row);
  // Static, so that the callback in SwitchOnServer can draw without the page.
  static void UpdateSprite(const Ref<Sprite>& sprite, bool enabled);

  void OnSeSliderChanged();
  void OnBgmSliderChanged();

  void OnClickBeforeBattleStart() {
    SwitchNotificationEnabled(LocalType::BeforeGuildBattleStart, beforeBattleStartSprite);
  }
  void OnClickBattleStart() { SwitchNotificationEnabled(LocalType::GuildBattleStart, battleStartSprite); }
  void OnClickBeforeBattleEnd() { SwitchNotificationEnabled(LocalType::BeforeGuildBattleEnd, beforeBattleEndSprite); }
  void OnClickBattleEnd() { SwitchNotificationEnabled(LocalType::GuildBattleEnd, battleEndSprite); }
  void OnClickMaxMP() { SwitchNotificationEnabled(LocalType::MaxMP, maxMpSprite); }
  void OnClickDragonGuerrilla() { SwitchNotificationEnabled(LocalType::DragonGuerrilla, dragonGuerrillaSprite); }
  void OnClickMonthlyPack() { SwitchNotificationEnabled(LocalType::MonthlyPack, monthlyPackSprite); }
  void SwitchNotificationEnabled(LocalType type, const Ref<Sprite>& sprite);

  void OnClickBattleJoinNotification() { SwitchOnServer(ServerKind::BattleJoin, battleJoinNotificationSprite); }
  void OnClickCountdownPresent() { SwitchOnServer(ServerKind::TreasureBox, countdownPresentSprite); }
  // Its kind is known only at run time and may be absent, unlike the fixed kinds above.
  void OnClickHomeEvent();
  void SwitchOnServer(ServerKind kind, const Ref<Sprite>& sprite);

  void OnClickStampSize();
  void OnClickNativeSetting();

  Wired<Slider> seSlider{this, "seSlider"};
  Wired<Slider> bgmSlider{this, "bgmSlider"};
  Wired<Sprite> beforeBattleStartSprite{this, "beforeBattleStartSprite"};
  Wired<Sprite> battleStartSprite{this, "battleStartSprite"};
  Wired<Sprite> beforeBattleEndSprite{this, "beforeBattleEndSprite"};
  Wired<Sprite> battleEndSprite{this, "battleEndSprite"};
  Wired<Sprite> battleJoinNotificationSprite{this, "battleJoinNotificationSprite"};
  Wired<Sprite> maxMpSprite{this, "maxMpSprite"};
  Wired<Sprite> dragonGuerrillaSprite{this, "dragonGuerrillaSprite"};
  Wired<Sprite> homeEventSprite{this, "homeEventSprite"};
  Wired<Sprite> monthlyPackSprite{this, "monthlyPackSprite"};
  Wired<Sprite> countdownPresentSprite{this, "countdownPresentSprite"};
  Wired<Sprite> otherStampSizeButton{this, "otherStampSizeButton"};
  Wired<SceneObject> battleJoinNotificationButton{this, "battleJoinNotificationButton"};
  Wired<SceneObject> homeButtons{this, "homeButtons"};
  Wired<SceneObject> monthlyPackButtons{this, "monthlyPackButtons"};
  Wired<Label> homeEventLabel{this, "homeEventLabel"};
  Wired<SceneObject> notificationFrame{this, "notificationFrame"};
  Wired<Widget> notificationContentsWidget{this, "notificationContentsRoot"};
  Wired<Table> notificationRows{this, "notificationRows"};
  Wired<SceneObject> iosNativeSettingRootObj{this, "iosNativeSettingRootObj"};
  Wired<Table> table{this, "table"};
  // Set in Init. While it is empty the event row is not switched on and OnClickHomeEvent does
  // nothing.
  std::optional<ServerKind> eventKind;
};

}  // namespace olvane
