#pragma once

#include <optional>

#include "home/field/home_behaviour.h"

namespace olvane {

class AnimMeEvent;
class Animator;
class Trail;

// The hero of the field, who wanders about until slimes are locked on or a box is to be struck.
class HomeMeCtrl : public HomeBehaviour {
  COMPONENT(HomeMeCtrl, HomeBehaviour);

 public:
  // The numbers of these two are those of the animator's "StartWith" and "AnimKind".
  enum class ATK_TYPE { A = 1, B };
  enum class ANIM_KIND { Idle, Stand, Run, UseItem, Win, Walk, Search };
  enum class ANIM_TAG { Idle, Stand, AttackStart, Jump, AttackEnd, Run, Walk, Search, UseItem };

  ANIM_KIND CurrentAnimKind() const;
  ANIM_TAG CurrentAnim() const;
  bool IsRun() const { return CurrentAnim() == ANIM_TAG::Run || CurrentAnimKind() == ANIM_KIND::Run; }
  bool IsAttackingTreasure() const { return static_cast<bool>(TreasureTransform); }

  Routine MyUpdate();
  void PlayWalkAround() { idleWaitWalkOrSearch(); }
  Routine ThrowPowder();
  void OnEndPowder();
  // Blows are not passed on until the next run has ended.
  void AttackCancel() { isAttackCancel = true; }
  void RunStart();
  void RunEnd();
  void WinStart();
  void WinEnd();
  Routine WaitForAttackedTreasure(Ref<SceneObject> box);
  // Tells whether the blow was meant for a box.
  bool ClearWaitForAttackTresure();

  Ref<SceneObject> TreasureTransform;

 private:
  void Start() override;
  void OnHit();
  void SetAnimKind(ANIM_KIND kind);
  void drawSword(bool drawn);

  void UpdateMe();
  Ref<SceneObject> CountTargets();
  void Approach(Vec3 target);
  void Walk();
  Vec3 CalcRandomPosition(float distance);
  bool HidesALessonSlime(Vec3 from, Vec3 to);
  void walkEnd();

  void cancelWaitAnimation();
  void idleWaitWalkOrSearch();
  Routine WaitThenWalkOrSearch();
  void standToIdle();
  Routine WaitThenIdle();

  Wired<Animator> animator{this, "hero"};
  Wired<AnimMeEvent> meEvent{this, "hero"};
  Wired<Trail> weaponTrailRenderer{this, "weaponTrail", Need::Optional};
  Wired<SceneObject> backSword{this, "backSword"};
  Wired<SceneObject> handedSword{this, "handedSword"};

  Vec3 homePosition{0};
  std::optional<Vec3> walkTargetPosition;
  // The playback speed of the jump under way.
  std::optional<float> jumpSpeed;
  int monsterCount = 0;
  bool isAttack = false;
  bool isAttackCancel = false;
  bool inJumpRange = false;
  Routine beforeWaitWalkOrSearch;
  Routine beforeStandToIdle;
  ANIM_KIND beforeAnimKind = ANIM_KIND::Idle;
};

}  // namespace olvane
