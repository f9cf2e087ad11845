#pragma once

#include "model/guildbattle/guild_battle_event_rule.h"

namespace olvane {

// The rules of one daily slot during a special-rule event.
struct GuildBattleEventSchedule : Record<GuildBattleEventSchedule> {
  std::int64_t GuildBattleEventId = 0;
  std::int64_t GuildBattleScheduleId = 0;
  std::string Label;       // the rules' names, parted by white space
  std::string ShortLabel;  // for the marquee, which shows Label when this is empty
  std::string Description;
  OptionalId GuildBattleEventRule1Id;
  OptionalId GuildBattleEventRule2Id;
  OptionalId GuildBattleEventRule3Id;
  OptionalId GuildBattleEventRule4Id;
  int Point = 0;

  One<struct GuildBattleEvent> GuildBattleEvent;
  One<struct GuildBattleSchedule> GuildBattleSchedule;
  One<GuildBattleEventRule> GuildBattleEventRule1;
  One<GuildBattleEventRule> GuildBattleEventRule2;
  One<GuildBattleEventRule> GuildBattleEventRule3;
  One<GuildBattleEventRule> GuildBattleEventRule4;

  bool IsAllFront() const { return HasRule(KIND::AllFront); }
  bool IsMagicChainCombo() const { return HasRule(KIND::MagicChainCombo); }

 private:
  using KIND = GuildBattleEventRule::KIND;

  bool HasRule(KIND kind) const;
};

}  // namespace olvane
