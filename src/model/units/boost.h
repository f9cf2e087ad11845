#pragma once

#include "model/core/record.h"

namespace olvane {

// A bonus that a dragon gives to the orb on which a deck sets it.
struct Boost : Record<Boost> {
  NESTED_ENUM(KIND, None = 0, StatusAssaultAtk = 1, StatusAssaultDfn = 2, StatusMagicAtk = 3, StatusMagicDfn = 4,
              StatusAll = 5, AssaultDamage = 21, AssaultDamageOne = 22, AssaultDamageAlive = 23, MagicDamage = 41,
              MagicDamageAlive = 42, YellGain = 61, YellGainAlly = 62, YellGainEnemy = 63, ReactiveDamageUp = 81,
              ReactiveYellUp = 82, CounterReactiveDamageGuard = 101);
  NESTED_ENUM(CATEGORY, None = 0, Status = 1, AssaultDamage = 2, MagicDamage = 4, Yell = 6, Reactive = 8);
  // What a boost filter chooses by.
  NESTED_ENUM(TYPE, CATEGORY = 0, KIND = 1);

  std::string Label;
  int Kind = 0;
  float DefaultFactor = 0;     // percent at level 1
  float LevelFactor = 0;       // percent for each further level
  float LimitbreakFactor = 0;  // percent for each limit-break step

  // In the order of the categories.
  static std::vector<std::string> CategoryLabelNames();
  // The labels of all boosts by ascending kind, each once.
  static std::vector<std::string> KindLabelNames();
  // The numbers of all kinds, or of all categories, ascending.
  static std::vector<int> GetTypeNums(TYPE type);

  ENUM_COLUMN(Kind, KIND, None, StatusAssaultAtk, StatusAssaultDfn, StatusMagicAtk, StatusMagicDfn, StatusAll,
              AssaultDamage, AssaultDamageOne, AssaultDamageAlive, MagicDamage, MagicDamageAlive, YellGain,
              YellGainAlly, YellGainEnemy, ReactiveDamageUp, ReactiveYellUp, CounterReactiveDamageGuard);
  int KindNum() const { return Kind; }
  // Decided by the tens of the raw kind, so that a kind newer than this client still has one.
  CATEGORY Category() const;
  // The opening colour tag for a label.
  std::string CategoryColorCode() const;
};

}  // namespace olvane
