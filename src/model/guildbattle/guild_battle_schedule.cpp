/*
 * Picks the battle slot that is due next by comparing times of day, and turns a slot's stored
 * times into moments of today.
 */
#include "model/guildbattle/guild_battle_schedule.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/masters/global_setting.h"

namespace olvane {

namespace {

constexpr int MAX_LOSS_TIME_SECONDS = 60;

}  // namespace

TABLE(GuildBattleSchedule, "guild_battle_schedules", COLUMNS(EndAtTime, Label, Id, GuildBattleTextId, StartAtTime));

Rec<GuildBattleSchedule> GuildBattleSchedule::NextBattle(bool includeAlredyStarted) {
  const TimeSpan now = Times::GameTimeOfDay(Times::Now());
  // The flag only moves the test from a slot's start to its end, so a running battle still counts
  // as ahead when it is set.
  const auto ahead = Where([&](const GuildBattleSchedule& slot) {
    return Times::GameTimeOfDay(includeAlredyStarted ? slot.EndAtTime : slot.StartAtTime) > now;
  });
  // With starts at 12:00 and 20:00 in game time, a call at 21:00 finds nothing ahead, so all slots
  // compete and the 12:00 one wins.
  return Seq::MinBy(ahead.empty() ? All() : ahead,
                    [](const auto& slot) { return Times::GameTimeOfDay(slot->StartAtTime); });
}

DateTime GuildBattleSchedule::StartAt() const { return Times::TodayAt(StartAtTime); }

DateTime GuildBattleSchedule::EndAt() const { return Times::TodayAt(EndAtTime); }

DateTime GuildBattleSchedule::JoinBlockAt() const {
  return StartAt().AddSeconds(-GlobalSetting::instance()->GuildBattlePreSeconds);
}

DateTime GuildBattleSchedule::MaxLossTimeEndAt() const { return EndAt().AddSeconds(MAX_LOSS_TIME_SECONDS); }

}  // namespace olvane
