/*
 * Drives the notification manager against a recording fake of the device and checks which plans it
 * makes, when they fire and what it withdraws. The fixture installs the fake, sets the time to
 * noon on June 12 and loads one user. A test then fills the tables, switches a kind on or calls
 * its update method, and reads what the device was asked. Each kind numbers its plans from a base
 * of its own, so row 1 of the battle starts is 20001. Withdrawing goes by saved lists of planned
 * ids.
 */
#include "common/notifications/notification_manager.h"

#include <gmock/gmock.h>

#include "base/wall_clock.h"
#include "framework/date_time_util.h"
#include "framework/times.h"
#include "model/preferences/save_store.h"
#include "platform/notifications.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = NotificationManager::LOCAL_NOTIFICATION_TYPE;

// What the game asks of the device, in order.
struct RecordingNotifications final : Notifications {
  void Schedule(const Planned& notification) override {
    scheduled.push_back(notification);
    asked.push_back("plan " + std::to_string(notification.id));
    std::erase_if(held, [&](const Planned& plan) { return plan.id == notification.id; });
    held.push_back(notification);
    // Thrown only after the plan is held, as a process may die once the device has accepted a plan
    // but before the caller's next step. At -1 no size ever matches.
    if (std::ssize(held) == stopAfter) throw std::runtime_error("stopped");
  }
  void Cancel(int id) override {
    cancelled.push_back(id);
    asked.push_back("cancel " + std::to_string(id));
    std::erase_if(held, [&](const Planned& plan) { return plan.id == id; });
  }
  void DeleteAllPast(std::int64_t) override {}
  std::vector<Planned> Pending() override { return scheduled; }
  std::vector<std::string> TakeDue(std::int64_t) override { return {}; }
  void RequestPushToken(std::function<void(std::string)>) override {}

  std::vector<Planned> scheduled;
  std::vector<int> cancelled;
  // One log for both calls, since the separate lists cannot show whether a withdrawal came before
  // a plan.
  std::vector<std::string> asked;
  // What the device holds now: a plan replaces one of the same id.
  std::vector<Planned> held;
  // The start is killed as soon as the device holds this many plans.
  std::ptrdiff_t stopAfter = -1;
};

class NotificationManagerTest : public testing::Test {
 protected:
  NotificationManagerTest() {
    auto made = std::make_unique<RecordingNotifications>();
    // Taken before the move, after which made is empty.
    device = made.get();
    Notifications::Use(std::move(made));
    SetNow(June(12, 12));
    LoadTable("users", {{"id"}, {1}});
  }

  // Sets the device clock and the server time together, so that code reading either one sees the
  // same moment.
  void SetNow(DateTime now) {
    clock.Set(now);
    Times::SetServerTime(now);
  }

  std::vector<int> ScheduledIds() const {
    std::vector<int> ids;
    for (const auto& plan : device->scheduled) ids.push_back(plan.id);
    return ids;
  }
  // Device-local times, as the player would read them.
  std::vector<DateTime> ScheduledTimes() const {
    std::vector<DateTime> times;
    for (const auto& plan : device->scheduled) times.push_back(June(1).AddSeconds(plan.fireAt - Unix(June(1))));
    // fireAt counts Unix seconds, so its distance from June 1 is added back to that date. A
    // distance of 997,200 s is 11 days and 13 hours and reads as June 12, 13:00.
    return times;
  }
  static std::int64_t Unix(DateTime local) { return DateTimeUtil::UnixTime(local); }

  ManualWallClock clock{June(12, 12)};
  RecordingNotifications* device = nullptr;
};

TEST_F(NotificationManagerTest, AFirstReadStoresTheDefaultAndPlansOnlyTheKindsThatAreOn) {
  LoadTable("guild_battle_schedules", {{"id", "start_at_time", "end_at_time"},
                                       {1, Cell(June(1, 13)), Cell(June(1, 14))},
                                       {2, Cell(June(1, 21)), Cell(June(1, 22))}});
  // The first read of a kind saves its default, and a kind that is on by default is planned by
  // that same read. This one is off, so the setting is stored but the device is asked for nothing.
  EXPECT_FALSE(NotificationManager::GetNotificationEnabled(Type::BeforeGuildBattleStart));
  EXPECT_TRUE(SaveStore::Exists("BeforeGuildBattleStart"));
  EXPECT_THAT(device->scheduled, IsEmpty());

  EXPECT_TRUE(NotificationManager::GetNotificationEnabled(Type::GuildBattleStart));
  // Only the time of day in a row counts. The rows are dated June 1, yet their plans fall on June
  // 12, as 13:00 and 21:00 are both still ahead of noon.
  EXPECT_THAT(ScheduledIds(), ElementsAre(20001, 20002));
  EXPECT_THAT(ScheduledTimes(), ElementsAre(June(12, 13), June(12, 21)));
  EXPECT_TRUE(device->scheduled.at(0).isRepeat);
  EXPECT_EQ(device->scheduled.at(0).message, "召喚バトル開始！仲間が続々と参戦中！！スタートダッシュに乗り遅れるな！");

  // Planned again, each id is withdrawn once and stored once.
  NotificationManager::UpdateGuildBattleLocalNotifications();
  EXPECT_THAT(device->cancelled, ElementsAre(20001, 20002));
  NotificationManager::SetNotificationEnabled(Type::GuildBattleStart, false);
  EXPECT_THAT(device->cancelled, ElementsAre(20001, 20002, 20001, 20002));
  // Switching the kind off has already emptied its list, so the device is not asked again.
  NotificationManager::CancelLocalNotification(Type::GuildBattleStart);
  EXPECT_EQ(device->cancelled.size(), 4u);
}

TEST_F(NotificationManagerTest, ADailyReminderThatHasPassedTodayIsPlannedForTomorrow) {
  NotificationManager::GetNotificationEnabled(Type::GuildBattleStart);
  NotificationManager::SetNotificationEnabled(Type::BeforeGuildBattleStart, true);
  NotificationManager::SetNotificationEnabled(Type::BeforeGuildBattleEnd, true);
  NotificationManager::SetNotificationEnabled(Type::GuildBattleEnd, true);
  device->scheduled.clear();
  // Its reminder before the end falls exactly a minute from now, which the device can still fire.
  LoadTable("guild_battle_schedules",
            {{"id", "start_at_time", "end_at_time"}, {1, Cell(June(1, 0, 5)), Cell(June(1, 12, 11))}});
  NotificationManager::UpdateGuildBattleLocalNotifications();
  EXPECT_THAT(ScheduledIds(), ElementsAre(20001, 10001, 40001, 30001));
  // The start at 0:05 has passed and moves to June 13, while its reminder ten minutes earlier is
  // still to come at 23:55 tonight. The end at 12:11 is announced a minute later, at 12:12, and
  // its reminder ten minutes ahead comes at 12:01.
  EXPECT_THAT(ScheduledTimes(), ElementsAre(June(13, 0, 5), June(12, 23, 55), June(12, 12, 12), June(12, 12, 1)));
}

TEST_F(NotificationManagerTest, MonthlyPackRemindersStartTheEveningOfThePacksDay) {
  NotificationManager::GetNotificationEnabled(Type::MonthlyPack);
  LoadTable("user_monthly_packs", {{"id", "user_id", "monthly_pack_id", "counter", "max_counter", "expired_at"},
                                   {1, 1, 1, 3, 30, Cell(June(22, 4))}});
  // The day turns at 4:00, not at midnight. A minute before, the first reminder is due the same
  // evening; from 4:00 on, it is due the next. Both cases plan five evenings in a row.
  const struct {
    DateTime now;
    int firstDay;
  } cases[] = {{June(12, 3, 59), 12}, {June(12, 4), 13}};
  for (const auto& [now, firstDay] : cases) {
    device->scheduled.clear();
    SetNow(now);
    NotificationManager::UpdateMonthlyPackNotifications();
    EXPECT_THAT(ScheduledIds(), ElementsAre(70001, 70002, 70003, 70004, 70005)) << now.ToString();
    EXPECT_EQ(ScheduledTimes().front(), June(firstDay, 21)) << now.ToString();
    EXPECT_EQ(ScheduledTimes().back(), June(firstDay + 4, 21)) << now.ToString();
  }

  // Fully granted: nothing is planned, and what was is withdrawn.
  LoadTable("user_monthly_packs", {{"id", "user_id", "monthly_pack_id", "counter", "max_counter", "expired_at"},
                                   {1, 1, 1, 30, 30, Cell(June(22, 4))}});
  device->scheduled.clear();
  device->cancelled.clear();
  NotificationManager::UpdateMonthlyPackNotifications();
  EXPECT_THAT(device->scheduled, IsEmpty());
  // These are the five plans left from the second case above, withdrawn although no new ones
  // follow.
  EXPECT_EQ(device->cancelled.size(), 5u);
}

TEST_F(NotificationManagerTest, FullStaminaIsAnnouncedOnceWhileItRegains) {
  LoadTable("home_settings", {{"id", "max_stamina", "recover_interval"}, {1, 100, 300}});
  // 43 points by now, the last one 1,000 s after the stored 40: full in 17,000 s.
  LoadTable("users", {{"id", "stamina", "last_update_stamina"}, {1, 40, Cell(June(12, 12).AddSeconds(-1000))}});
  NotificationManager::SetNotificationEnabled(Type::MaxMP, true);
  ASSERT_THAT(ScheduledIds(), ElementsAre(50001));
  // The 60 points from 40 to 100 take 18,000 s, of which 1,000 s have passed, and the other 17,000
  // s end at 16:43:20. Counting 57 whole points from now would be 100 s late, as it forgets the
  // time already spent on the next point.
  EXPECT_THAT(ScheduledTimes(), ElementsAre(June(12, 16, 43).AddSeconds(20)));
  EXPECT_FALSE(device->scheduled.front().isRepeat);
  EXPECT_EQ(device->scheduled.front().message, "MPが全回復したよ♪ドラゴン討伐に行こう！");

  // Already full: the plan is withdrawn and none is made.
  LoadTable("users", {{"id", "stamina", "last_update_stamina"}, {1, 100, Cell(June(12, 11))}});
  device->scheduled.clear();
  NotificationManager::UpdateMPLocalNotifications();
  EXPECT_THAT(device->cancelled, ElementsAre(50001));
  EXPECT_THAT(device->scheduled, IsEmpty());

  // Switched off, a regaining player is not told either.
  LoadTable("users", {{"id", "stamina", "last_update_stamina"}, {1, 40, Cell(June(12, 12))}});
  NotificationManager::SetNotificationEnabled(Type::MaxMP, false);
  // At 40 points the stamina is still regaining, so only the switch holds the plan back.
  NotificationManager::UpdateMPLocalNotifications();
  EXPECT_THAT(device->scheduled, IsEmpty());
}

// One reminder tells of the next rare slime of a capture event: planned again, the one planned before is withdrawn
// first, so that the device never holds two.
TEST_F(NotificationManagerTest, TheRareCaptureReminderIsWithdrawnBeforeItIsPlannedAgain) {
  LoadTable("capture_events", {{"id", "term_from", "term_to"}, {1, Cell(June(12, 0)), Cell(June(20))}});
  LoadTable("user_captures", {{"id", "event_id", "user_id", "last_rare_captured_at"}, {1, 1, 1, Cell(June(12, 11))}});
  NotificationManager::UpdateCaptureEventRareNotifications();
  ASSERT_THAT(ScheduledIds(), ElementsAre(60001));
  LoadTable("user_captures", {{"id", "event_id", "user_id", "last_rare_captured_at"}, {1, 1, 1, Cell(June(12, 12))}});
  NotificationManager::UpdateCaptureEventRareNotifications();
  EXPECT_THAT(device->asked, ElementsAre("plan 60001", "cancel 60001", "plan 60001"));
  // The later time shows that the second plan was worked out from the new capture time and not
  // repeated from the first.
  EXPECT_GT(device->scheduled.back().fireAt, device->scheduled.front().fireAt);
}

TEST_F(NotificationManagerTest, OnlyTheNextFifteenGuerrillaDragonsAreAnnounced) {
  NotificationManager::GetNotificationEnabled(Type::DragonGuerrilla);
  LoadTable("beasts", {{"id", "label", "rarity", "evol_origin"}, {1, "炎竜", 4, 1}, {2, "紅蓮竜", 5, 1}});
  LoadTable("dragons", {{"id", "origin_beast_id"}, {1, 2}});
  // Row 100 starts at this very moment and row 101 has no start, so neither is planned. Seventeen
  // rows lie ahead, an hour apart, and the last two fall past the limit.
  LoadTable("dragon_battle_guerrillas",
            {{"id", "dragon_id", "start_at"}, {100, 1, Cell(June(12, 12))}, {101, 1, nullptr},
             {1, 1, Cell(June(12, 13))},      {2, 1, Cell(June(12, 14))},   {3, 1, Cell(June(12, 15))},
             {4, 1, Cell(June(12, 16))},      {5, 1, Cell(June(12, 17))},   {6, 1, Cell(June(12, 18))},
             {7, 1, Cell(June(12, 19))},      {8, 1, Cell(June(12, 20))},   {9, 1, Cell(June(12, 21))},
             {10, 1, Cell(June(12, 22))},     {11, 1, Cell(June(12, 23))},  {12, 1, Cell(June(13, 0))},
             {13, 1, Cell(June(13, 1))},      {14, 1, Cell(June(13, 2))},   {15, 1, Cell(June(13, 3))},
             {16, 1, Cell(June(13, 4))},      {17, 1, Cell(June(13, 5))}});
  NotificationManager::UpdateDragonGuerrillaNotifications();
  ASSERT_EQ(device->scheduled.size(), 15u);
  EXPECT_EQ(device->scheduled.front().id, 1'000'001);
  EXPECT_EQ(device->scheduled.back().id, 1'000'015);
  EXPECT_FALSE(device->scheduled.front().isRepeat);
  // The dragon points at beast 2, but the name shown is that of beast 1, which beast 2 gives as
  // its evol_origin.
  EXPECT_EQ(device->scheduled.front().message, "UR炎竜出現！出現数限定だから急いで！");
}

// A row's id is the device's number past the kind's base only while it stays in the kind's span: past it, a battle slot
// would replace the full-stamina reminder, and withdrawing one would withdraw the other.
TEST_F(NotificationManagerTest, PlansOfDifferentKindsNeverShareANumber) {
  LoadTable("home_settings", {{"id", "max_stamina", "recover_interval"}, {1, 100, 300}});
  LoadTable("users", {{"id", "stamina", "last_update_stamina"}, {1, 40, Cell(June(12, 12))}});
  // These ids would collide if simply added to a base as an int. For the battle start, 20000 +
  // 30001 is the stamina plan 50001, 2^32 + 1 cut to 32 bits equals the last row's id 1, and 20000
  // - 9999 is 10001, the reminder before the start of row 1.
  LoadTable("guild_battle_schedules", {{"id", "start_at_time", "end_at_time"},
                                       {30001, Cell(June(1, 13)), Cell(June(1, 14))},
                                       {std::int64_t{1} << 32 | 1, Cell(June(1, 15)), Cell(June(1, 16))},
                                       {-9999, Cell(June(1, 17)), Cell(June(1, 18))},
                                       {1, Cell(June(1, 19)), Cell(June(1, 20))}});
  LoadTable("beasts", {{"id", "label", "rarity", "evol_origin"}, {1, "炎竜", 4, 1}});
  LoadTable("dragons", {{"id", "origin_beast_id"}, {1, 1}});
  // Added to 1,000,000, the first id overflows an int and the second gives 10,000, far below the
  // dragons' own numbers.
  LoadTable("dragon_battle_guerrillas", {{"id", "dragon_id", "start_at"},
                                         {2147483647, 1, Cell(June(12, 13))},
                                         {-990000, 1, Cell(June(12, 14))},
                                         {1, 1, Cell(June(12, 15))}});
  for (const Type type : {Type::MaxMP, Type::GuildBattleStart, Type::BeforeGuildBattleStart, Type::GuildBattleEnd,
                          Type::BeforeGuildBattleEnd, Type::DragonGuerrilla}) {
    NotificationManager::SetNotificationEnabled(type, true);
  }
  std::vector<int> ids;
  for (const auto& plan : device->held) ids.push_back(plan.id);
  // One stamina plan, sixteen battle plans and three dragons. A shared number would have replaced
  // a held plan and left fewer.
  ASSERT_EQ(ids.size(), 1u + 4 * 4 + 3);
  // Stamina was switched on first, and a replaced plan would have moved to the back. The front has
  // to be read before the sort below.
  EXPECT_EQ(ids.front(), 50001) << "kept as it was";
  EXPECT_THAT(ids, testing::Contains(20001));
  EXPECT_THAT(ids, testing::Contains(1'000'001));
  std::ranges::sort(ids);
  EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << "two plans share a number";

  NotificationManager::SetNotificationEnabled(Type::GuildBattleStart, false);
  NotificationManager::SetNotificationEnabled(Type::DragonGuerrilla, false);
  EXPECT_EQ(device->held.size(), 1u + 3 * 4);
  EXPECT_EQ(device->held.front().id, 50001);
}

// However far a start came before it was killed, the saved lists still name every plan that the device holds, so that
// turning the kind off withdraws them all.
TEST_F(NotificationManagerTest, AStartKilledWhilePlanningLeavesNoPlanThatCannotBeWithdrawn) {
  for (const Type type :
       {Type::GuildBattleStart, Type::BeforeGuildBattleStart, Type::GuildBattleEnd, Type::BeforeGuildBattleEnd}) {
    NotificationManager::SetNotificationEnabled(type, true);
  }
  LoadTable("guild_battle_schedules", {{"id", "start_at_time", "end_at_time"},
                                       {5, Cell(June(1, 13)), Cell(June(1, 14))},
                                       {1, Cell(June(1, 15)), Cell(June(1, 16))},
                                       {2, Cell(June(1, 17)), Cell(June(1, 18))},
                                       {3, Cell(June(1, 19)), Cell(June(1, 20))}});
  NotificationManager::UpdateGuildBattleLocalNotifications();
  // Rows 5, 2 and 3 go, row 1 changes its times and row 4 is new, so the old and new ids overlap
  // only in part.
  LoadTable("guild_battle_schedules", {{"id", "start_at_time", "end_at_time"},
                                       {1, Cell(June(1, 12, 30)), Cell(June(1, 13))},
                                       {4, Cell(June(1, 21)), Cell(June(1, 22))}});
  // Two rows in four kinds make eight plans, so the stops cut the update off after each of them in
  // turn. The first stop is reached only if the old plans are withdrawn before a new one is made.
  for (std::ptrdiff_t stop = 1; stop <= 8; ++stop) {
    SCOPED_TRACE(stop);
    device->stopAfter = stop;
    EXPECT_ANY_THROW(NotificationManager::UpdateGuildBattleLocalNotifications());
    // Lifted before the kinds are switched on again below, as those plans would otherwise run into
    // the same limit.
    device->stopAfter = -1;
    for (const Type type :
         {Type::GuildBattleStart, Type::BeforeGuildBattleStart, Type::GuildBattleEnd, Type::BeforeGuildBattleEnd}) {
      NotificationManager::SetNotificationEnabled(type, false);
    }
    // For this to hold, an id must be saved before the device is asked for its plan. Saved
    // afterwards, the plan accepted just before the stop would be in no list and would stay.
    EXPECT_THAT(device->held, IsEmpty());
    for (const Type type :
         {Type::GuildBattleStart, Type::BeforeGuildBattleStart, Type::GuildBattleEnd, Type::BeforeGuildBattleEnd}) {
      // Switched on again so that the next round starts with plans to withdraw.
      NotificationManager::SetNotificationEnabled(type, true);
    }
  }
}

}  // namespace
}  // namespace olvane
