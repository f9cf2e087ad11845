/*
 * Keeps the reminders held by the device in step with the game's tables and the player's switches.
 * The Update methods build plans and hand them to Replan, which drops the kinds switched off,
 * withdraws what the saved id lists name and schedules the rest. Those lists are how a later run
 * knows what to withdraw, so scheduling and cancelling must go through Replan. Reading a switch
 * for the first time can itself start an Update, so these methods may be entered again from within
 * Replan.
 */
#include "common/notifications/notification_manager.h"

#include <algorithm>
#include <limits>
#include <map>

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

// One planned reminder. The id is the row's id as kept in the saved lists; DeviceId turns it into
// the device's number only when scheduling or cancelling.
struct LocalNotificationInfo {
  Type notificationType;
  std::int64_t id;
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
    // DragonGuerrilla ends up here because its text is formatted for each row with the unit's
    // rarity and name.
    default: return "";
  }
}

bool IsOnByDefault(Type type) {
  return type != Type::BeforeGuildBattleStart && type != Type::BeforeGuildBattleEnd && type != Type::GuildBattleEnd;
}

using Ids = std::vector<std::int64_t>;
using Plans = std::vector<LocalNotificationInfo>;

// A kind's position here is part of its device numbers below zero. Reordering the entries would
// change those numbers, and plans already on the device could then no longer be cancelled.
constexpr Type KINDS[] = {
    Type::BeforeGuildBattleStart, Type::GuildBattleStart, Type::BeforeGuildBattleEnd, Type::GuildBattleEnd, Type::MaxMP,
    Type::CaptureEvent,           Type::MonthlyPack,      Type::DragonGuerrilla};
constexpr std::int64_t KIND_SPAN = 10'000;
// Sixteen ranges of this size fit below zero in a 32-bit int, so KINDS can grow to sixteen entries
// at most.
constexpr std::int64_t OWN_RANGE = std::int64_t{1} << 27;

// The device's number for a row's plan: the kind's base plus the row's id, as the device has long held them, while
// the id lies inside the kind's span. Past it (a battle slot of id 30001 would be the full-stamina reminder), it takes
// a number below zero in a range of the kind's own, so that two kinds never meet.
int DeviceId(Type type, std::int64_t rowId) {
  const std::int64_t base = static_cast<int>(type);
  // DragonGuerrilla has the highest base, so its span may run up to the largest int; the other
  // kinds must stop before the next base.
  const std::int64_t span = type == Type::DragonGuerrilla ? std::numeric_limits<int>::max() - base + 1 : KIND_SPAN;
  if (rowId >= 0 && rowId < span) return static_cast<int>(base + rowId);
  const std::int64_t kind = std::ranges::find(KINDS, type) - std::begin(KINDS);
  // Adding the modulus before the second remainder keeps the place from being negative for a
  // negative id. For GuildBattleStart, kind 1, the id 30001 gives -134217728 - 1 - 30001 =
  // -134247730, where base plus id would give 50001.
  const std::int64_t place = (rowId % (OWN_RANGE - 1) + (OWN_RANGE - 1)) % (OWN_RANGE - 1);
  return static_cast<int>(-kind * OWN_RANGE - 1 - place);
}

std::string IdsKey(Type type) { return Concat(NOTIFICATION_TYPE_KEY, type); }

Ids LoadIds(Type type) {
  Ids ids;
  for (const std::string& id : SplitNonEmpty(SaveStore::LoadOrDefault<std::string>(IdsKey(type), "", ""), ',')) {
    // Entries that do not parse as numbers are skipped, so a damaged list still yields its
    // readable ids.
    if (const std::optional<std::int64_t> number = TryParseLong(id)) ids.push_back(*number);
  }
  return ids;
}

void SaveLists(const std::map<Type, Ids>& lists) {
  SaveFile::Batch batch;
  // All lists go into one batch, so the kinds of one replanning are saved together.
  for (const auto& [type, ids] : lists) batch.Save(IdsKey(type), Join(",", ids));
  SaveStore::Save(batch);
}

void AddOnce(Ids& ids, std::int64_t id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

// Puts these plans in place of those of the kinds named. The saved lists hold every plan that the device may hold at
// any moment, so that a start killed on the way leaves none that could not be withdrawn.
void Replan(std::initializer_list<Type> kinds, const Plans& plans) {
  Plans enabled;
  for (const LocalNotificationInfo& info : plans) {
    // This may store the kind's default and run a whole nested replanning of it. The filter
    // therefore has to come before the lists are loaded below, so that they include what the
    // nested run scheduled.
    if (NotificationManager::GetNotificationEnabled(info.notificationType)) {
      enabled.push_back(info);
    } else {
      Debug::Log(Concat(info.notificationType, "は有効ではないので通知スケジュールに追加しません"));
    }
  }
  std::map<Type, Ids> held, planned;
  // The bare planned[type] creates an empty list, so a kind left without plans has its saved list
  // cleared at the end.
  for (const Type type : kinds) held[type] = LoadIds(type), planned[type];
  for (const LocalNotificationInfo& info : enabled) AddOnce(planned[info.notificationType], info.id);
  // With 1,2 held and 2,3 planned, the list saved first is 1,2,3; then 1 and 2 are cancelled, 2
  // and 3 scheduled, and 2,3 is saved.
  std::map<Type, Ids> either = held;
  for (const auto& [type, ids] : planned) {
    for (const std::int64_t id : ids) AddOnce(either[type], id);
  }
  SaveLists(either);
  // Cancelling must come before scheduling: an id in both lists has the same device number, and
  // the new plan would be withdrawn with the old.
  for (const auto& [type, ids] : held) {
    for (const std::int64_t id : ids) Notifications::Current().Cancel(DeviceId(type, id));
  }
  for (const LocalNotificationInfo& info : enabled) {
    Debug::Log(Concat("通知をセット[", info.notificationType, "] ", info.dateTime.ToString("H:mm")));
    Notifications::Current().Schedule(
        {DeviceId(info.notificationType, info.id), DateTimeUtil::UnixTime(info.dateTime), info.message, info.isRepeat});
  }
  SaveLists(planned);
}

// The default id of 1 serves kinds with a single plan, so a new one takes the place of the last.
LocalNotificationInfo Single(Type type, DateTime at, std::int64_t id = 1) {
  return {type, id, at, GetDefaultMessage(type)};
}

// The device fires it by its own clock, so that decides whether today's turn has passed.
LocalNotificationInfo Repeat(Type type, DateTime at, std::int64_t id) {
  // A turn less than a minute away counts as passed. At 20:00:30, one at 20:01:00 moves to
  // tomorrow, while one at 20:02:00 stays today.
  const bool hasPassed = at < DateTime::Now().AddMinutes(1);
  return {type, id, hasPassed ? at.AddDays(1) : at, GetDefaultMessage(type), true};
}

}  // namespace

DEFINE_COMPONENT(NotificationManager);

bool NotificationManager::GetNotificationEnabled(Type type) {
  // This kind's switch lives in the user's notification settings, not under its name in SaveStore.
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
    // The four battle kinds are replanned together, whichever of them was switched on.
    default: return UpdateGuildBattleLocalNotifications();
  }
}

void NotificationManager::UpdateGuildBattleLocalNotifications() {
  // Without a user nothing is touched, so plans already on the device stay.
  if (!User::Me()) return;
  Plans plans;
  for (const Rec<GuildBattleSchedule>& slot : GuildBattleSchedule::All()) {
    const std::int64_t id = slot->Id;
    plans.push_back(Repeat(Type::GuildBattleStart, slot->StartAt(), id));
    plans.push_back(Repeat(Type::BeforeGuildBattleStart, slot->StartAt().AddMinutes(-BATTLE_WARNING_MINUTES), id));
    // For a slot from 20:00 to 20:30, the four reminders fall at 20:00, 19:50, 20:31 and 20:20.
    // They share the slot's id, and the kind keeps them apart.
    plans.push_back(Repeat(Type::GuildBattleEnd, slot->EndAt().AddMinutes(1), id));
    plans.push_back(Repeat(Type::BeforeGuildBattleEnd, slot->EndAt().AddMinutes(-BATTLE_WARNING_MINUTES), id));
  }
  Replan({Type::GuildBattleStart, Type::BeforeGuildBattleStart, Type::GuildBattleEnd, Type::BeforeGuildBattleEnd},
         plans);
}

void NotificationManager::UpdateDragonGuerrillaNotifications() {
  if (!User::Me()) return;
  const DateTime now = Times::Now();
  Plans plans;
  for (const Rec<DragonBattleGuerrilla>& guerrilla : DragonBattleGuerrilla::All()) {
    if (!guerrilla->StartAt || *guerrilla->StartAt <= now) continue;
    if (!guerrilla->Dragon() || !guerrilla->Dragon()->Beast()) continue;
    const Rec<IUnit> origin = guerrilla->Dragon()->Beast()->EvolOriginUnit();
    plans.push_back(
        {Type::DragonGuerrilla, guerrilla->Id, *guerrilla->StartAt,
         Format(KsStrings::LOCAL_NOTIFICATION_DRAGON_GUERRILLA, origin->RarityDisplayName(), origin->Label)});
    // Only accepted rows count towards the limit, and the order of All decides which ones make it.
    if (std::ssize(plans) == DRAGON_BATTLE_GUERRILLA_SCHEDULE_LIMIT) break;
  }
  Replan({Type::DragonGuerrilla}, plans);
}

void NotificationManager::UpdateMonthlyPackNotifications() {
  if (!User::Me()) return;
  if (!UserMonthlyPack::HasValidPack()) return CancelLocalNotification(Type::MonthlyPack);
  // The item of the pack's present day has been given by this log-in.
  const DateTime now = Times::Now();
  // Before the renewal hour the pack's day is still yesterday's, so the next item comes today. At
  // 03:00 on the 10th the first reminder is for 21:00 on the 10th; at 05:00 it is for the 11th.
  const DateTime firstDay = now.Date().AddDays(now.Hour() >= MONTHLYPACK_RENEW_TIME ? 1 : 0);
  // With no days remaining the loop adds nothing, and Replan just withdraws the earlier reminders.
  const int count = std::min(UserMonthlyPack::GetRemainDays(), MONTHLYPACK_NOTIFY_SCHEDULE_LIMIT);
  Plans plans;
  for (int day = 0; day < count; ++day) {
    plans.push_back(Single(Type::MonthlyPack, firstDay.AddDays(day).AddHours(MONTHLYPACK_NOTIFY_TIME), day + 1));
  }
  Replan({Type::MonthlyPack}, plans);
}

void NotificationManager::UpdateMPLocalNotifications() {
  const Rec<User> me = User::Me();
  if (!me) return;
  Plans plans;
  // With full stamina the plans stay empty, but Replan still runs to withdraw a reminder that no
  // longer applies.
  if (me->GetStaminaWithRegain() < HomeSetting::First()->MaxStamina) {
    plans.push_back(Single(Type::MaxMP, me->GetFullRegainStaminaAt()));
  }
  Replan({Type::MaxMP}, plans);
}

void NotificationManager::UpdateCaptureEventRareNotifications() {
  if (!User::Me()) return;
  Plans plans;
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  if (const std::optional<DateTime> at = capture ? capture->NextRareCaptureAt() : std::nullopt) {
    plans.push_back(Single(Type::CaptureEvent, *at));
  }
  Replan({Type::CaptureEvent}, plans);
}

// With no plans, Replan never reads a switch, so SetNotificationEnabled can call this without
// coming back to itself.
void NotificationManager::CancelLocalNotification(Type type) { Replan({type}, {}); }

void NotificationManager::DeleteAllPastNotifications() {
  Notifications::Current().DeleteAllPast(DateTimeUtil::NowUnixTime());
}

void NotificationManager::RegisterDeviceForPushNotification() {
  Notifications::Current().RequestPushToken([](const std::string& token) {
    MyApi::UpdatePushInfo(std::nullopt, token, static_cast<int>(DEVICE_TYPE::Android));
  });
}

}  // namespace olvane
