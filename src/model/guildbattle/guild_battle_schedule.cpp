#include "model/guildbattle/guild_battle_schedule.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/masters/global_setting.h"

namespace olvane {

namespace {

constexpr int MAX_LOSS_TIME_SECONDS = 60;

DateTime TodayAt(DateTime timeOfDay) { return Times::Now().Date() + timeOfDay.TimeOfDay(); }

}  // namespace

TABLE(GuildBattleSchedule, "guild_battle_schedules", COLUMNS(EndAtTime, Label, Id, GuildBattleTextId, StartAtTime));

Rec<GuildBattleSchedule> GuildBattleSchedule::NextBattle(bool includeAlredyStarted) {
  const TimeSpan now = Times::Now().TimeOfDay();
  const auto ahead = Where([&](const GuildBattleSchedule& slot) {
    return (includeAlredyStarted ? slot.EndAtTime : slot.StartAtTime).TimeOfDay() > now;
  });
  return Seq::MinBy(ahead.empty() ? All() : ahead, [](const auto& slot) { return slot->StartAtTime.TimeOfDay(); });
}

DateTime GuildBattleSchedule::StartAt() const { return TodayAt(StartAtTime); }

DateTime GuildBattleSchedule::EndAt() const { return TodayAt(EndAtTime); }

DateTime GuildBattleSchedule::JoinBlockAt() const {
  return StartAt().AddSeconds(-GlobalSetting::instance()->GuildBattlePreSeconds);
}

DateTime GuildBattleSchedule::MaxLossTimeEndAt() const { return EndAt().AddSeconds(MAX_LOSS_TIME_SECONDS); }

}  // namespace olvane
