#pragma once

#include <optional>
#include <string>

#include "model/dragon/dragon_battle_enums.h"

namespace olvane {

// What one dragon battle counts for its result, and the text the server is sent at its end: the damage dealt, each
// orb's target as 1 when hit and 0 when missed with a comma after each attack turn, and the longest chain.
struct BossBattleRecord {
  int totalDamage = 0;
  int totalMaxChain = 0;
  std::string targetResultDataText;

  void AddDamage(int damage) { totalDamage += damage; }
  void AddTarget(TargetStateKind kind) { targetResultDataText += kind == TargetStateKind::True ? "1" : "0"; }
  void EndAttackTurn() { targetResultDataText += ","; }
  void NoteChain(int chain);

  // The plain text of the result, with the battle's token.
  std::string Text(const std::string& token) const;
  // The text encrypted with the settings' vector and written in Base64; empty when the settings hold no vector that
  // it can be encrypted with.
  std::optional<std::string> Encrypted(const std::string& token) const;
};

}  // namespace olvane
