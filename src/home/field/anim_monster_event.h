#pragma once

#include "home/field/home_behaviour.h"

namespace olvane {

// On a slime's model: passes the events of its clips on to the slime, and plays its sounds.
class AnimMonsterEvent : public HomeBehaviour {
  COMPONENT(AnimMonsterEvent, HomeBehaviour);

 public:
  Callback<void()> OnMonsterIdleEnd{this};
  Callback<void()> OnMonsterJumpPreEnd{this};
  Callback<void()> OnMonsterJumpEnd{this};
  Callback<void()> OnMonsterDeathEnd{this};

 private:
  void OnIdleEnd();
  void OnJumpPreEnd() { OnMonsterJumpPreEnd(); }
  void OnJumpEnd() { OnMonsterJumpEnd(); }
  void OnDeathEnd() { OnMonsterDeathEnd(); }
  void SE_Jump();
  void SE_Spawn();
  void SE_DeathVoice();
  void SE_Explosion();
  void SE_LotterySlime();

  int idleCount = 0;
};

}  // namespace olvane
