/*
 * Registers the home field's tunable values as component fields and treats the partitions as a
 * ring, with a step to either neighbour and a facing for each.
 */
#include "home/field/home_quest_setting.h"

#include "framework/ks_const.h"

namespace olvane {

DEFINE_COMPONENT(HomeQuestSetting,
                 FIELDS(IS_FIELD_CHANGE_SWIPE_THRESHOLD, IS_FIELD_CHANGE_SWIPE_HORIZONTAL_RANGE,
                        CHANGE_AREA_COUNT_FOR_CHANGE_BANNER),
                 FIELDS(ME_POSITION, ME_SPEED_MOVE_JUMP, ME_SPEED_ROTATE_ATTACK, ME_RANGE_JUMP, ME_RANGE_ATTACK,
                        ME_AREA_MOVE_SEED, ME_AREA_MOVE_TURN_SEED, ME_STAND_TO_IDLE_DELEY, ME_IDLE_TIME_MIN,
                        ME_IDLE_TIME_MAX, ME_IDLE_TO_SEARCH_RATE),
                 FIELDS(MONSTER_FRONT_X_RANGE, MONSTER_BACK_X_RATE, MONSTER_Y, MONSTER_MAX_Z, MONSTER_MIN_Z,
                        MONSTER_SPAWN_RADIUS, MONSTER_MONSTER_DISTANCE_MAX, MONSTER_MONSTER_DISTANCE_MIN,
                        MONSTER_ME_DISTANCE_MAX, MONSTER_ME_DISTANCE_MIN, EXEC_HARD_LOOP_COUNT, EXEC_LOOP_COUNT_MAX),
                 FIELDS(MONSTER_SPEED_ROTATE, MONSTER_ANIM_PROB_IDLE, MONSTER_ANIM_PROB_WALK, MONSTER_ANIM_PROB_JUMP,
                        MONSTER_ANIM_JUMP_DISTANCE, MONSTER_ANIM_WALK_DISTANCE),
                 FIELDS(POWDER_FADE_IN_TIME, FADE_IN_AFTER_POWDER_THROW_TIME, POWDER_THROW_AFTER_SLIME_SPAWN_TIME,
                        SLIME_SPAWN_AFTER_FADE_OUT_TIME, FADE_OUT_AFTER_DESTROY_TIME, EXP_2D_EFFECT_DELAY,
                        AP_2D_EFFECT_DELAY),
                 FIELDS(LEVELUP_SLIME_SPAWN_DELEY, LEVELUP_CUTIN_DELEY, LEVELUP_CUTIN_DURATION,
                        LEVELUP_CUTIN_POSITION_Y, LEVELUP_DOZUZU_DELEY, DELEY_TREASURE_GET, POSITION_TREASURE_GET));

int HomeQuestSetting::NextPartId(bool isRight, int partitionId) {
  constexpr int count = KsConst::HOME_PARTITION_COUNT;
  // A left step adds count - 1 rather than subtracting 1, which keeps the dividend from going
  // negative: from partition 0 it gives count - 1, where 0 - 1 would leave -1. A right step from
  // count - 1 wraps to 0.
  return (partitionId + (isRight ? 1 : count - 1)) % count;
}

float HomeQuestSetting::CameraRotationY(int partitionId) {
  // Partitions 0, 1 and 2 face 90, 180 and 270 degrees; any other id gives 0.
  return partitionId >= 0 && partitionId <= 2 ? 90.f * (partitionId + 1) : 0;
}

}  // namespace olvane
