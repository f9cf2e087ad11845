#pragma once

#include <cstdint>
#include <map>

#include "engine/content/template.h"
#include "home/field/home_behaviour.h"
#include "model/home/my_slime.h"

namespace olvane {

class Animator;
class Collider;

// One slime on the field, which wanders round the place where it was put. Its front is its negative forward axis.
class HomeMonsterCtrl : public HomeBehaviour {
  COMPONENT(HomeMonsterCtrl, HomeBehaviour);

 public:
  // The numbers are those of the model's "AliveState".
  enum class ALIVE_STATE { None, Walk, Idle, Jump, Spawn, Lockon };

  // With `isSpawn` it walks in from the edge of the field, if its partition is shown.
  void Init(int partition, const Rec<MySlime>& slime, bool isSpawn, const std::map<std::int64_t, Template>& models);
  void UpdateMonster();
  void Lockon();
  void ClearLockon();
  void setDamaged();

  bool IsInitialized() const { return initialized; }
  bool IsSpawned() const { return monsterObject && monsterObject->ActiveSelf(); }
  bool IsDamaged() const { return isDamaged; }
  bool IsDead() const { return isDead; }
  int PartitionId() const { return partitionId; }
  Vec3 CenterPosition() const { return centerPosition; }
  const Rec<MySlime>& UserSlime() const { return mySlime; }
  // Doubled for a player who is catching up.
  int Exp() const;
  HOME_ITEM_TYPE ItemType() const { return dropItem.itemType; }
  int ItemAmount() const { return dropItem.itemAmount; }
  Ref<Collider> GetCollider() const;

 private:
  void OnEnable() override;
  void CreateModel(const Template& model);
  void spawn();
  void SetNextAction(bool isFirst);
  void SetAliveState(ALIVE_STATE state);
  Vec3 CalcRandomPosition(float distance);
  void Move(float speed);
  void FaceHero();
  void OnDeathEnd();

  Wired<Collider> monsterCollider{this, "monster"};
  Wired<SceneObject> lockOnObject{this, "lockOn"};
  Template deathObjectTemplate;

  Ref<SceneObject> monsterObject;
  Ref<SceneObject> shadowObject;
  Ref<SceneObject> lockOnBillboad;
  Ref<SceneObject> deathObject;
  Ref<Animator> animator;

  Rec<MySlime> mySlime;
  SlimeDrop dropItem;
  int exp = 0;
  int partitionId = 0;
  ALIVE_STATE aliveState = ALIVE_STATE::None;
  Vec3 centerPosition{0};
  Vec3 targetPosition{0};
  Vec3 defaultMonsterObjectPosition{0};
  // Every second move leads back to the centre.
  bool isReturnToCenter = false;
  bool initialized = false;
  bool isDamaged = false;
  bool isDead = false;
};

}  // namespace olvane
