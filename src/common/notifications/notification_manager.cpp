#include "common/notifications/notification_manager.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "framework/date_time_util.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "framework/times.h"
#include "model/account/my_api.h"
#include "model/capture/user_capture.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_guerrilla.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/home/home_setting.h"
#include "model/notifications/user_notification_setting.h"
#include "model/preferences/save_store.h"
#include "model/store/user_monthly_pack.h"
#include "model/units/beast.h"
#include "model/user/user.h"
#include "platform/notifications.h"

namespace olvane {
namespace {

using Type = NotificationManager::LOCAL_NOTIFICATION_TYPE;

constexpr int DRAGON_BATTLE_GUERRILLA_SCHEDULE_LIMIT = 15;
constexpr int MONTHLYPACK_RENEW_TIME = 4;
constexpr int MONTHLYPACK_NOTIFY_TIME = 21;
constexpr int MONTHLYPACK_NOTIFY_SCHEDULE_LIMIT = 5;
constexpr int BATTLE_WARNING_MINUTES = 10;
constexpr char NOTIFICATION_TYPE_KEY[] = "notification_type";

struct LocalNotificationInfo {
  Type notificationType;
  int id;
  DateTime dateTime;
  std::string message;
  bool isRepeat = false;
};

const char* GetDefaultMessage(Type type) {
  switch (type) {
    case Type::BeforeGuildBattleStart: return KsStrings::LOCAL_NOTIFICATION_BEFORE_BATTLE_START;
    case Type::GuildBattleStart: return KsStrings::LOCAL_NOTIFICATION_BATTLE_START;
    case Type::BeforeGuildBattleEnd: return KsStrings::LOCAL_NOTIFICATION_BEFORE_BATTLE_END;
    case Type::GuildBattleEnd: return KsStrings::LOCAL_NOTIFICATION_BATTLE_END;
    case Type::MaxMP: return KsStrings::LOCAL_NOTIFICATION_MAX_BP;
    case Type::CaptureEvent: return KsStrings::LOCAL_NOTIFICATION_CAPTURE_EVENT;
    case Type::MonthlyPack: return KsStrings::LOCAL_NOTIFICATION_MONTHLY_PACK;
    default: return "";
  }
}

bool IsOnByDefault(Type type) {
  return type != Type::BeforeGuildBattleStart && type != Type::BeforeGuildBattleEnd && type != Type::GuildBattleEnd;
}

std::string IdsKey(Type type) { return Concat(NOTIFICATION_TYPE_KEY, type); }

std::vector<int> LoadIds(Type type) {
  std::vector<int> ids;
  for (const std::string& id : SplitNonEmpty(SaveStore::LoadOrDefault<std::string>(IdsKey(type), "", ""), ',')) {
    if (const std::optional<int> number = TryParseInt(id)) ids.push_back(*number);
  }
  return ids;
}

void AddId(Type type, int id) {
  std::vector<int> ids = LoadIds(type);
  if (std::ranges::count(ids, id) == 0) ids.push_back(id);
  SaveStore::Save(Join(",", ids), IdsKey(type));
}

void ClearIds(Type type) { SaveStore::Save(std::string(), IdsKey(type)); }

void ScheduleNotification(const LocalNotificationInfo& info) {
  const Type type = info.notificationType;
  if (!NotificationManager::GetNotificationEnabled(type)) {
    return Debug::Log(Concat(type, "は有効ではないので通知スケジュールに追加しません"));
  }
  Debug::Log(Concat("通知をセット[", type, "] ", info.dateTime.ToString("H:mm")));
  Notifications::Current().Schedule(
      {static_cast<int>(type) + info.id, DateTimeUtil::UnixTime(info.dateTime), info.message, info.isRepeat});
  AddId(type, info.id);
}

void ScheduleSingleNotification(Type type, DateTime at, int id = 1) {
  ScheduleNotification({type, id, at, GetDefaultMessage(type)});
}

// The device fires it by its own clock, so that decides whether today's turn has passed.
void ScheduleRepeatNotification(Type type, DateTime at, int id) {
  const bool hasPassed = at < DateTime::Now().AddMinutes(1);
  ScheduleNotification({type, id, hasPassed ? at.AddDays(1) : at, GetDefaultMessage(type), true});
}

}  // namespace

DEFINE_COMPONENT(NotificationManager);

bool NotificationManager::GetNotificationEnabled(Type type) {
  if (type == Type::CaptureEvent) return UserNotificationSetting::IsEnabled(NotificationSetting::KIND::Capture);
  if (SaveStore::Exists(EnumName(type))) return SaveStore::Load(EnumName(type), IsOnByDefault(type));
  SetNotificationEnabled(type, IsOnByDefault(type));
  return IsOnByDefault(type);
}

void NotificationManager::SetNotificationEnabled(Type type, bool enabled) {
  SaveStore::Save(enabled, EnumName(type));
  // Planning reads the flag; were it not stored, it would come back here for ever.
  if (!enabled || !SaveStore::Exists(EnumName(type))) return CancelLocalNotification(type);
  switch (type) {
    case Type::MaxMP: return UpdateMPLocalNotifications();
    case Type::CaptureEvent: return UpdateCaptureEventRareNotifications();
    case Type::MonthlyPack: return UpdateMonthlyPackNotifications();
    case Type::DragonGuerrilla: return UpdateDragonGuerrillaNotifications();
    default: return UpdateGuildBattleLocalNotifications();
  }
}

void NotificationManager::UpdateGuildBattleLocalNotifications() {
  if (!User::Me()) return;
  for (const Type type :
       {Type::GuildBattleStart, Type::BeforeGuildBattleStart, Type::GuildBattleEnd, Type::BeforeGuildBattleEnd}) {
    CancelLocalNotification(type);
  }
  for (const Rec<GuildBattleSchedule>& slot : GuildBattleSchedule::All()) {
    const int id = static_cast<int>(slot->Id);
    ScheduleRepeatNotification(Type::GuildBattleStart, slot->StartAt(), id);
    ScheduleRepeatNotification(Type::BeforeGuildBattleStart, slot->StartAt().AddMinutes(-BATTLE_WARNING_MINUTES), id);
    ScheduleRepeatNotification(Type::GuildBattleEnd, slot->EndAt().AddMinutes(1), id);
    ScheduleRepeatNotification(Type::BeforeGuildBattleEnd, slot->EndAt().AddMinutes(-BATTLE_WARNING_MINUTES), id);
  }
}

void NotificationManager::UpdateDragonGuerrillaNotifications() {
  if (!User::Me()) return;
  CancelLocalNotification(Type::DragonGuerrilla);
  const DateTime now = Times::Now();
  int planned = 0;
  for (const Rec<DragonBattleGuerrilla>& guerrilla : DragonBattleGuerrilla::All()) {
    if (!guerrilla->StartAt || *guerrilla->StartAt <= now) continue;
    if (!guerrilla->Dragon() || !guerrilla->Dragon()->Beast()) continue;
    const Rec<IUnit> origin = guerrilla->Dragon()->Beast()->EvolOriginUnit();
    ScheduleNotification(
        {Type::DragonGuerrilla, static_cast<int>(guerrilla->Id), *guerrilla->StartAt,
         Format(KsStrings::LOCAL_NOTIFICATION_DRAGON_GUERRILLA, origin->RarityDisplayName(), origin->Label)});
    if (++planned == DRAGON_BATTLE_GUERRILLA_SCHEDULE_LIMIT) break;
  }
}

void NotificationManager::UpdateMonthlyPackNotifications() {
  if (!User::Me()) return;
  CancelLocalNotification(Type::MonthlyPack);
  if (!UserMonthlyPack::HasValidPack()) return;
  // The item of the pack's present day has been given by this log-in.
  const DateTime now = Times::Now();
  const DateTime firstDay = now.Date().AddDays(now.Hour() >= MONTHLYPACK_RENEW_TIME ? 1 : 0);
  const int count = std::min(UserMonthlyPack::GetRemainDays(), MONTHLYPACK_NOTIFY_SCHEDULE_LIMIT);
  for (int day = 0; day < count; ++day) {
    ScheduleSingleNotification(Type::MonthlyPack, firstDay.AddDays(day).AddHours(MONTHLYPACK_NOTIFY_TIME), day + 1);
  }
}

void NotificationManager::UpdateMPLocalNotifications() {
  const Rec<User> me = User::Me();
  if (!me) return;
  CancelLocalNotification(Type::MaxMP);
  if (me->GetStaminaWithRegain() < HomeSetting::First()->MaxStamina) {
    ScheduleSingleNotification(Type::MaxMP, me->GetFullRegainStaminaAt());
  }
}

void NotificationManager::UpdateCaptureEventRareNotifications() {
  if (!User::Me()) return;
  CancelLocalNotification(Type::CaptureEvent);
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  if (const std::optional<DateTime> at = capture ? capture->NextRareCaptureAt() : std::nullopt) {
    ScheduleSingleNotification(Type::CaptureEvent, *at);
  }
}

void NotificationManager::CancelLocalNotification(Type type) {
  for (const int id : LoadIds(type)) Notifications::Current().Cancel(static_cast<int>(type) + id);
  ClearIds(type);
}

void NotificationManager::DeleteAllPastNotifications() {
  Notifications::Current().DeleteAllPast(DateTimeUtil::NowUnixTime());
}

void NotificationManager::RegisterDeviceForPushNotification() {
  Notifications::Current().RequestPushToken([](const std::string& token) {
    MyApi::UpdatePushInfo(std::nullopt, token, static_cast<int>(DEVICE_TYPE::Android));
  });
}

}  // namespace olvane
