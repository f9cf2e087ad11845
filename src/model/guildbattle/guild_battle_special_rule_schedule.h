#pragma once

#include "model/guildbattle/guild_battle_special_rule.h"

namespace olvane {

// The special rules of the battle in one slot of one calendar day.
struct GuildBattleSpecialRuleSchedule : Record<GuildBattleSpecialRuleSchedule> {
  DateTime Date;
  std::int64_t GuildBattleScheduleId = 0;
  std::string Label;       // the rules' names, parted by white space
  std::string ShortLabel;  // for the marquee, which shows Label when this is empty
  std::string Description;
  OptionalId GuildBattleSpecialRule1Id;
  OptionalId GuildBattleSpecialRule2Id;
  OptionalId GuildBattleSpecialRule3Id;
  OptionalId GuildBattleSpecialRule4Id;
  OptionalId GuildBattleSpecialRule5Id;
  OptionalId GuildBattleSpecialRule6Id;
  OptionalId GuildBattleSpecialRule7Id;
  OptionalId GuildBattleSpecialRule8Id;
  OptionalId GuildBattleSpecialRule9Id;
  OptionalId GuildBattleSpecialRule10Id;
  int Point = 0;

  One<struct GuildBattleSchedule> GuildBattleSchedule;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule1;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule2;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule3;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule4;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule5;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule6;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule7;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule8;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule9;
  One<GuildBattleSpecialRule> GuildBattleSpecialRule10;

  // Of the battle that starts at `time`; null when it has the usual rules.
  static Rec<GuildBattleSpecialRuleSchedule> GetGuildBattleSpecialRuleSchedule(DateTime time,
                                                                               std::int64_t guildBattleScheduleId);
  // The rules that have a picture.
  static int GuildBattleSpecialRuleCount(const Rec<GuildBattleSpecialRuleSchedule>& schedule);
  // The positions that hold an id, known or not.
  static int GuildBattleSpecialRuleCountAll(const Rec<GuildBattleSpecialRuleSchedule>& schedule);

  // The rules that exist, in the order of their positions.
  RecList<GuildBattleSpecialRule> Rules() const;
  bool IsAllFront() const { return FirstRule(KIND::AllFront) != nullptr; }
  bool IsMagicChainCombo() const { return FirstRule(KIND::MagicChainCombo) != nullptr; }
  bool IsExtendMagic() const { return FirstRule(KIND::ExtendMagic) != nullptr; }
  bool IsDecreaseDragonBrakeWaitingTime() const { return FirstRule(KIND::DecreaseDragonBrakeWaitingTime) != nullptr; }

  // 1 without such a rule; unset when the rule has no factor.
  std::optional<float> DecreaseDragonBreakeWaitingTimeRate() const;
  // How long a dragon break takes to prepare in this battle.
  int CalculationLatencySecs(int latencySecs) const;

 private:
  using KIND = GuildBattleSpecialRule::KIND;

  Rec<GuildBattleSpecialRule> FirstRule(KIND kind) const;
};

}  // namespace olvane
