#pragma once

#include "model/core/record.h"

namespace olvane {

// One of the day's guild battle slots.
struct GuildBattleSchedule : Record<GuildBattleSchedule> {
  static constexpr int FIRST_BATTLE = 1;
  static constexpr int SECOND_BATTLE = 2;
  static constexpr int THIRD_BATTLE = 3;

  std::string Label;
  OptionalId GuildBattleTextId;
  // Only the time of day of these two counts.
  DateTime StartAtTime;
  DateTime EndAtTime;

  // The slot that starts next, or with `includeAlredyStarted` the one that ends next. After the day's last it is the
  // first again. Null without a table.
  static Rec<GuildBattleSchedule> NextBattle(bool includeAlredyStarted);

  // These carry today's date, even for a slot that is next due tomorrow.
  DateTime StartAt() const;
  DateTime EndAt() const;
  DateTime JoinBlockAt() const;
  DateTime MaxLossTimeEndAt() const;

  bool IsFirstBattle() const { return Id == FIRST_BATTLE; }
  bool IsSecondBattle() const { return Id == SECOND_BATTLE; }
  int BattleNum() const { return static_cast<int>(Id); }
};

}  // namespace olvane
