#pragma once

#include "base/enum.h"
#include "framework/ks_singleton_component.h"

namespace olvane {

// Plans the game's reminders on the device, and registers the device for push messages. Each Update withdraws its kinds
// and plans them afresh from the tables.
class NotificationManager : public KsSingletonComponent<NotificationManager> {
  COMPONENT(NotificationManager, KsSingletonComponent);

 public:
  // The device knows a notification by its kind's value plus its record's id.
  NESTED_ENUM(LOCAL_NOTIFICATION_TYPE, BeforeGuildBattleStart = 10000, GuildBattleStart = 20000,
              BeforeGuildBattleEnd = 30000, GuildBattleEnd = 40000, MaxMP = 50000, CaptureEvent = 60000,
              MonthlyPack = 70000, DragonGuerrilla = 1000000);
  enum class DEVICE_TYPE { IOS = 1, Android = 2 };

  // The first read of a kind stores its default, and so plans or withdraws it.
  static bool GetNotificationEnabled(LOCAL_NOTIFICATION_TYPE type);
  static void SetNotificationEnabled(LOCAL_NOTIFICATION_TYPE type, bool enabled);

  static void UpdateGuildBattleLocalNotifications();
  static void UpdateDragonGuerrillaNotifications();
  static void UpdateMonthlyPackNotifications();
  static void UpdateMPLocalNotifications();
  static void UpdateCaptureEventRareNotifications();
  static void CancelLocalNotification(LOCAL_NOTIFICATION_TYPE type);
  static void DeleteAllPastNotifications();
  static void RegisterDeviceForPushNotification();
};

}  // namespace olvane
