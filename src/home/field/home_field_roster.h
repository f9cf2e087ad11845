#pragma once

#include <array>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"
#include "framework/ks_const.h"

namespace olvane {

class HomeMonsterCtrl;

// The slimes on the home field and where each stands in the hunt: free in its partition, locked on by a touch, under
// the hero's attack, or dying. A slime is in exactly one of these lists. The field owns the roster and says when a
// slime moves on; the roster keeps the lists and where a new slime may stand.
class HomeFieldRoster {
 public:
  using Monsters = std::vector<Ref<HomeMonsterCtrl>>;
  static constexpr int PARTITION_COUNT = KsConst::HOME_PARTITION_COUNT;

  const std::array<Monsters, PARTITION_COUNT>& Free() const { return freeSlimes; }
  const Monsters& LockedOn() const { return lockedOn; }
  const Monsters& Attacked() const { return attacked; }

  void Place(const Ref<HomeMonsterCtrl>& monster);
  // Takes a free slime out of its partition, last in the order of touches.
  void LockOn(const Ref<HomeMonsterCtrl>& monster);
  // Hands the first slime locked on to the hero; false when none is left.
  bool HandToHero();
  // The first slime under attack that has not been struck yet, now dying; none when there is no such slime.
  Ref<HomeMonsterCtrl> Strike();
  // Puts the slimes locked on and under attack back into their partitions, and destroys the dying ones.
  void CancelHunt();
  // Destroys the dying slimes whose death has played.
  void SweepDead();
  // Those the hero has still to strike.
  std::size_t Targets() const { return lockedOn.size() + attacked.size(); }
  // The partition's free slimes, with every one locked on or under attack.
  int CountIn(int partitionId) const;
  // Of the shown partition and of the hunt.
  void UpdateShown(int partitionId) const;

  // A place inside the area, as clear of the other slimes and of the hero as a few draws find; the last draw when none
  // is clear enough.
  Vec3 NewPosition(int partitionId, Vec3 heroPosition) const;
  // Whether a slime may stand there at the given draw: after the first draws the distances wanted are smaller.
  bool IsClear(int partitionId, Vec3 position, int attempt, Vec3 heroPosition) const;
  // Whether the place lies in the trapezoid where slimes stand, wider at the back.
  static bool IsInArea(Vec3 position);

 private:
  void Release(Monsters& monsters);

  std::array<Monsters, PARTITION_COUNT> freeSlimes;
  Monsters lockedOn;
  Monsters attacked;
  Monsters dying;
};

}  // namespace olvane
