#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace olvane {

class BattleEffectCtrl;

// The values that the effect tests stand in for an action with.
class BattleEffectTestValues : public Component {
  COMPONENT(BattleEffectTestValues, Component);

 public:
  static constexpr std::int64_t TEST_DAMAGE = 100;

  bool ShowBuffAndDebuffEffect = false;
  std::int64_t EffectId = 0;
  std::int64_t BeastId = 0;
  int TargetCount = 1;
  std::vector<std::int64_t> TargetCardIds;
  int DamageCount = 0;
  int ComboCount = 0;
  int CutinComboCount = 0;

 protected:
  Wired<SceneObject> DisplayBlock{this, "DisplayBlock", Need::Optional};
};

// A developer's way to play one skill effect, or a dragon break, through the battle's own sequencer with values typed
// in beside it, outside any battle.
class Check_BattleEffect : public BattleEffectTestValues {
  COMPONENT(Check_BattleEffect, BattleEffectTestValues);

 public:
  void SkillEffectTest();
  void HeartReadyEffectTest();
  void HeartEffectTest();
  // What the last test started.
  const Routine& Playing() const { return playing; }

  std::string m_SE1;
  std::string m_SE2;
  // Plays when the skill's own effect is not given.
  Template m_EffectTemplate;

 private:
  Ref<BattleEffectCtrl> Sequencer() const;
  Routine playing;
};

// Relays the clip event of the test dragon figure.
class Dragon3DCtrl : public Component {
  COMPONENT(Dragon3DCtrl, Component);

 private:
  void DragonAttackEnd();
};

// The tests of the battle's smaller effects: a member's speech balloon with a skill name, and a dragon's attack.
class BattleEffectTestSetting : public BattleEffectTestValues {
  COMPONENT(BattleEffectTestSetting, BattleEffectTestValues);

 public:
  static constexpr int FIRST_BALLOON_DEPTH = 300;
  static constexpr int LAST_BALLOON_DEPTH = 1000;

  void SkillEffectTest();
  void FriendAttackTest();
  void DragonAttackTest();
  void DragonAttackEnd();

  Template BalloonBackTemplate;
  Template PAttackTemplate;
  Template DAttackTemplate;
  int balloonDepth = FIRST_BALLOON_DEPTH;
  std::vector<std::string> skillNamesForTest{"カオスゲート", "ヴィクトリーライジング", "高速スラッシュ"};

 private:
  WiredList<SceneObject> PlayerBalloonBackGenes{this, "PlayerBalloonBackGenes", Need::Optional};
  WiredList<SceneObject> EnemyBalloonBackGenes{this, "EnemyBalloonBackGenes", Need::Optional};
  Wired<SceneObject> EffectRoot{this, "EffectRoot", Need::Optional};
  Wired<SceneObject> Dragon3D{this, "Dragon3D", Need::Optional};
};

}  // namespace olvane
