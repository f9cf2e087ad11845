#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace olvane {

class Animator;
class Camera;
class HeroFaceCtrl;
class Quad;

// The dragon of the boss battle: its animator's triggers, and the moments its clips report.
class HomeBeastCtrl : public Component {
  COMPONENT(HomeBeastCtrl, Component);

 public:
  void Hit();
  void CameraDefault();
  void StartToIdle();
  void CameraUp();
  // Until its fall has been played.
  Routine Defeat();

  // Clip events.
  void OnDefeatEnd() { isDefeatEnd = true; }
  void OnCameraNear();

 private:
  void Start() override;
  void Fire(const char* trigger);

  Ref<Animator> bossAnimator;
  bool isDefeatEnd = false;
};

// A dragon's shadow that a touch removes; the touch must begin on it.
class HomeBeastShadowCtrl : public Component {
  COMPONENT(HomeBeastShadowCtrl, Component);

 public:
  void OnStartTouch() { isStartTouch = true; }
  bool OnEndTouch();

 private:
  void Start() override;

  bool isStartTouch = false;
};

// The player's shield: it flashes at each impact, cracks further at each, and breaks or fades at the end.
class ShieldCtrl : public Component {
  COMPONENT(ShieldCtrl, Component);

 public:
  void ShowShield();
  // Crack level 1 to 3.
  void Hit(int crackStep);
  void CrashHit();
  void FadeOut();
  bool IsAnimating() const { return isAnimating; }

 private:
  void Start() override;
  void EndHit();
  void EndLastHit();
  void EndAnimation() { isAnimating = false; }
  void fadeOutEnd();
  void TweenShield(Color to, float duration, void (ShieldCtrl::*then)());
  void SetShells(Color color);

  Wired<SceneObject> Shield{this, "Shield"};
  Wired<Quad> FrontSide{this, "FrontSide"};
  Wired<Quad> InnerSide{this, "InnerSide"};
  WiredList<SceneObject> cracks{this, "cracks"};
  bool isAnimating = false;
};

// The cameras that look at the dragon: the first leads, and their animator plays the cuts.
class CamerasForBossCtrl : public Component {
  COMPONENT(CamerasForBossCtrl, Component);

 public:
  static constexpr char ANCHOR_PATH[] = "Root/HomeBeastCtrl/J_Dragon_ROOT/BossCamera/CamerasForBoss";

  void CameraEnter();
  void CameraPlayerAtk();
  void CameraBossAtk();
  void CameraChainAtkCut();
  void ChangeFieldOfView(float fov);
  // Ignored while another runs.
  void ChangeFieldOfViewSmooth(float fov, float duration);
  bool IsChangingFieldOfView() const { return isChangingFieldOfView; }
  float FieldOfView() const;
  Ref<SceneObject> CameraAnchor();

 private:
  void Start() override;
  void Fire(const char* trigger);
  Routine ChangeFieldOfViewSmoothImpl(float fov, float duration);

  WiredList<Camera> cameras{this, "cameras"};
  Ref<SceneObject> cameraAnchor;
  Ref<Animator> cameraAnimator;
  bool isChangingFieldOfView = false;
};

// The player figure's clip events.
class AnimEventHeroBattle : public Component {
  COMPONENT(AnimEventHeroBattle, Component);

 private:
  void OnGuardStart();
  void OnContinueEffect();
  void OnStand() {}
  void SE_WIN();
  void OnFace_Warm();
  void OnFace_Serious();
  void OnFace_SeriousOpenMouth();
  void OnFace_Problem();

  Wired<HeroFaceCtrl> heroFaceCtrl{this, "heroFaceCtrl"};
};

// On each impact of the dragon's attack: the moment it strikes the shield.
class AnimEventBossAttackImpact : public Component {
  COMPONENT(AnimEventBossAttackImpact, Component);

 private:
  void OnImpact();
};

// An orb's attack effect over the page: one of two looks, and the moment its blow lands.
class AnimEventHeroAttacRoot : public Component {
  COMPONENT(AnimEventHeroAttacRoot, Component);

 public:
  void Init(Ref<SceneObject> page) { homeBossPage = page; }
  void PlayEffect();
  void SetSlot(int slot, int kind) {
    index = slot;
    type = kind;
  }

 private:
  void EffectSelectAB();
  void OnHit();

  int index = 0;
  int type = 0;
  Wired<SceneObject> rootA{this, "rootA"};
  Wired<SceneObject> rootB{this, "rootB"};
  Ref<SceneObject> selectRoot;
  Ref<SceneObject> homeBossPage;
};

// The flash where an orb's blow lands.
class AnimEventHeroAttackHit : public Component {
  COMPONENT(AnimEventHeroAttackHit, Component);

 public:
  void Init(Ref<SceneObject> page) { homeBossPage = page; }
  void PlayHitEffect(int slot);

 private:
  void OnHit();
  Routine HideLater();

  Wired<SceneObject> root{this, "root"};
  Wired<Animator> animator{this, "animator"};
  int index = 0;
  Ref<SceneObject> homeBossPage;
};

}  // namespace olvane
