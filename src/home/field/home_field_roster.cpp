/*
 * Keeps the slimes in lists that follow the hunt: Place puts one in its partition, LockOn moves it
 * to the locked-on list, HandToHero to the attacked list and Strike to the dying list, from which
 * SweepDead destroys it. Order matters in the lists, since the hero takes slimes in the order they
 * were locked on. CancelHunt ends the hunt from any stage. NewPosition separately draws random
 * places for new slimes and tests them with IsClear.
 */
#include "home/field/home_field_roster.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "framework/debug.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_setting.h"

namespace olvane {
namespace {

// `depth` is 0 at the front of the area and 1 at its back.
float HalfWidthAt(const HomeQuestSetting& setting, float depth) {
  // With a front range of 4 and a back rate of 0.5, for example, the half width is 4 at the front,
  // 5 halfway and 6 at the back.
  return (depth * setting.MONSTER_BACK_X_RATE + 1) * setting.MONSTER_FRONT_X_RANGE;
}

}  // namespace

void HomeFieldRoster::Place(const Ref<HomeMonsterCtrl>& monster) {
  freeSlimes.at(monster->PartitionId()).push_back(monster);
}

// Expects a slime that is free: one already locked on would be listed twice.
void HomeFieldRoster::LockOn(const Ref<HomeMonsterCtrl>& monster) {
  lockedOn.push_back(monster);
  std::erase(freeSlimes.at(monster->PartitionId()), monster);
}

bool HomeFieldRoster::HandToHero() {
  if (lockedOn.empty()) return false;
  attacked.push_back(lockedOn.front());
  lockedOn.erase(lockedOn.begin());
  return true;
}

Ref<HomeMonsterCtrl> HomeFieldRoster::Strike() {
  const auto target = std::ranges::find_if(attacked, [](const auto& monster) { return !monster->IsDamaged(); });
  if (target == attacked.end()) return nullptr;
  // Copied out first, because the erase below makes `target` invalid.
  const Ref<HomeMonsterCtrl> monster = *target;
  monster->setDamaged();
  attacked.erase(target);
  dying.push_back(monster);
  return monster;
}

void HomeFieldRoster::CancelHunt() {
  Release(attacked);
  for (const Ref<HomeMonsterCtrl>& monster : std::exchange(dying, {})) {
    Debug::Log("destroy dyingMonsters:" + monster->Object()->Name());
    monster->Object()->Destroy();
  }
  Release(lockedOn);
}

// The exchange empties the list before the loop, which then walks its own copy. Each slime loses
// its lock-on mark and joins the end of its partition's list.
void HomeFieldRoster::Release(Monsters& monsters) {
  for (const Ref<HomeMonsterCtrl>& monster : std::exchange(monsters, {})) {
    monster->ClearLockon();
    Place(monster);
  }
}

void HomeFieldRoster::SweepDead() {
  // Walks a copy, because the erase below changes `dying`.
  for (const Ref<HomeMonsterCtrl>& monster : Monsters(dying)) {
    if (!monster->IsDead()) continue;
    std::erase(dying, monster);
    monster->Object()->Destroy();
  }
}

int HomeFieldRoster::CountIn(int partitionId) const {
  // With 3 free here, 2 locked on and 1 under attack this gives 6. Dying slimes don't count, and
  // the hunted ones count for whichever partition is asked about.
  return static_cast<int>(freeSlimes.at(partitionId).size() + Targets());
}

void HomeFieldRoster::UpdateShown(int partitionId) const {
  for (const Monsters* list : {&freeSlimes.at(partitionId), &lockedOn, &attacked}) {
    for (const Ref<HomeMonsterCtrl>& monster : *list) monster->UpdateMonster();
  }
}

Vec3 HomeFieldRoster::NewPosition(int partitionId, Vec3 heroPosition) const {
  const HomeQuestSetting& setting = *HomeQuestSetting::Instance();
  for (int attempt = 1;; ++attempt) {
    const float across = Random::Range(-1.f, 1.f);
    const float depth = Random::Range(0.f, 1.f);
    // The sideways draw is scaled by the half width at the drawn depth, so it follows the slanted
    // sides: 0.5 across where the half width is 6 gives x = 3.
    const Vec3 position{across * HalfWidthAt(setting, depth), setting.MONSTER_Y,
                        glm::mix(setting.MONSTER_MIN_Z, setting.MONSTER_MAX_Z, depth)};
    // The limit on attempts ends the loop even on a crowded field; at least one draw is made.
    if (IsClear(partitionId, position, attempt, heroPosition) || attempt >= setting.EXEC_LOOP_COUNT_MAX) {
      return position;
    }
  }
}

bool HomeFieldRoster::IsClear(int partitionId, Vec3 position, int attempt, Vec3 heroPosition) const {
  const HomeQuestSetting& setting = *HomeQuestSetting::Instance();
  // If the hard count were 10, draws 1 to 10 would ask for the MAX distances and draw 11 onwards
  // for the MIN ones.
  const bool strict = attempt <= setting.EXEC_HARD_LOOP_COUNT;
  const float fromSlimes = strict ? setting.MONSTER_MONSTER_DISTANCE_MAX : setting.MONSTER_MONSTER_DISTANCE_MIN;
  const float fromHero = strict ? setting.MONSTER_ME_DISTANCE_MAX : setting.MONSTER_ME_DISTANCE_MIN;
  const auto isNear = [&](const Ref<HomeMonsterCtrl>& monster) {
    return glm::distance(monster->CenterPosition(), position) < fromSlimes;
  };
  return IsInArea(position) && std::ranges::none_of(freeSlimes.at(partitionId), isNear) &&
         std::ranges::none_of(lockedOn, isNear) && glm::distance(heroPosition, position) >= fromHero;
}

bool HomeFieldRoster::IsInArea(Vec3 position) {
  const HomeQuestSetting& setting = *HomeQuestSetting::Instance();
  if (position.z < setting.MONSTER_MIN_Z || position.z > setting.MONSTER_MAX_Z) return false;
  // Turns z back into the depth that NewPosition mixed it from; the check above keeps it between 0
  // and 1.
  const float depth = (position.z - setting.MONSTER_MIN_Z) / (setting.MONSTER_MAX_Z - setting.MONSTER_MIN_Z);
  return std::abs(position.x) <= HalfWidthAt(setting, depth);
}

}  // namespace olvane
