#pragma once

#include "engine/scene/component.h"

// Optional behaviour of a skill effect, switched on by putting one of these on the effect's root. The battle sequence
// looks them up on the effect it has made.
namespace olvane {

class BattleEffectBehaviour : public Component {
  COMPONENT(BattleEffectBehaviour, Component);
};

// The effect's clip shows and hides the stage's background.
class ChangeBGVisibilityOnAnimationEvent : public BattleEffectBehaviour {
  COMPONENT(ChangeBGVisibilityOnAnimationEvent, BattleEffectBehaviour);

 public:
  Event<bool> BGVisibilityChanged{this};

 private:
  void ShowBG() { BGVisibilityChanged(true); }
  void HideBG() { BGVisibilityChanged(false); }
};

// The effect's clip decides when the skill's sound starts.
class PlaySEOnAnimationEvent : public BattleEffectBehaviour {
  COMPONENT(PlaySEOnAnimationEvent, BattleEffectBehaviour);

 public:
  Event<> PlaySE{this};

 private:
  void OnPlaySE() { PlaySE(); }
};

// The effect brings its own enemy figures, which wear the stage figures' pictures and react inside the effect.
class PlayDamageReactionAnimation : public BattleEffectBehaviour {
  COMPONENT(PlayDamageReactionAnimation, BattleEffectBehaviour);

 public:
  const std::vector<Ref<SceneObject>>& DamageEmitters() const { return damageEmitters; }
  const std::vector<Ref<SceneObject>>& StgEnemies() const { return stgEnemies; }

 private:
  WiredList<SceneObject> damageEmitters{this, "damageEmitters", Need::Optional};
  WiredList<SceneObject> stgEnemies{this, "stgEnemies", Need::Optional};
};

// The stage's own camera stays off while the effect plays.
class DontEnableCameraRoot : public BattleEffectBehaviour {
  COMPONENT(DontEnableCameraRoot, BattleEffectBehaviour);
};

}  // namespace olvane
