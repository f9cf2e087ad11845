#pragma once

#include "model/core/record.h"

namespace olvane {

// One change that an action made to one stat of one member.
struct Gain : Record<Gain> {
  static constexpr int ASSAULT_ATK = 1;
  static constexpr int ASSAULT_DFN = 2;
  static constexpr int MAGIC_ATK = 4;
  static constexpr int MAGIC_DFN = 8;

  std::string Name;
  std::int64_t GuildUserId = 0;
  int Value = 0;  // above 0 a buff, below 0 a debuff
  Rec<struct GuildUser> givenGuildUser;

  // Of either guild.
  Rec<olvane::GuildUser> GuildUser() const;
  bool IsAssaultAtk() const { return Name == "assault_atk"; }
  bool IsAssaultDfn() const { return Name == "assault_dfn"; }
  bool IsMagicAtk() const { return Name == "magic_atk"; }
  bool IsMagicDfn() const { return Name == "magic_dfn"; }
  // The stat's bit; 0 for an unknown name.
  int Kind2Int() const;
};

}  // namespace olvane
