#pragma once

#include <cstdint>

#include "guildbattle/effect/check_battle_effect.h"

namespace olvane {

class BattleEffectCtrlForGuildBattleEventKing;

// A developer's way to play the king battle's presentations on its own stage, outside any battle: one skill effect
// with the values typed in beside it, the summoning of a dragon break, a dragon break on either king, and a replayed
// hero's special attack.
class Check_BattleEffectForGuildBattleEventKing : public BattleEffectTestValues {
  COMPONENT(Check_BattleEffectForGuildBattleEventKing, BattleEffectTestValues);

 public:
  static constexpr std::int64_t HEART_TEST_DAMAGE = 12345;
  static constexpr int SPECIAL_TEST_DAMAGE = 100;

  void SkillEffectTest();
  void HeartReadyEffectTest();
  void HeartEffectTest();
  void HeartEffectForAtlasTest();
  void SpecialTest();
  // What the last test started.
  const Routine& Playing() const { return playing; }

  // Plays when the skill's own effect is not given.
  Template m_EffectTemplate;
  std::int64_t SpecialId = 1;

 private:
  Ref<BattleEffectCtrlForGuildBattleEventKing> Sequencer() const;
  Routine playing;
};

}  // namespace olvane
