#pragma once

#include "framework/ks_singleton_component.h"

namespace olvane {

// The layout and the timings of the home field, in field units and seconds. The scene may override any of them.
class HomeQuestSetting : public KsSingletonComponent<HomeQuestSetting> {
  COMPONENT(HomeQuestSetting, KsSingletonComponent);

 public:
  HomeQuestSetting() { _KeepAcrossScenes = false; }

  static int NextPartId(bool isRight, int partitionId);
  // The facing of a partition, in degrees.
  static float CameraRotationY(int partitionId);
  static float BgRotationY(int partitionId) { return -CameraRotationY(partitionId); }

  int IS_FIELD_CHANGE_SWIPE_THRESHOLD = 100;
  float IS_FIELD_CHANGE_SWIPE_HORIZONTAL_RANGE = 15;  // degrees
  int CHANGE_AREA_COUNT_FOR_CHANGE_BANNER = 3;

  Vec3 ME_POSITION{0, 0, -2};
  float ME_SPEED_MOVE_JUMP = 10;
  float ME_SPEED_ROTATE_ATTACK = 60;  // like all turning speeds, in radians a second
  float ME_RANGE_JUMP = 2;
  float ME_RANGE_ATTACK = 1;
  float ME_AREA_MOVE_SEED = 13;
  float ME_AREA_MOVE_TURN_SEED = 20;
  float ME_STAND_TO_IDLE_DELEY = 2;
  int ME_IDLE_TIME_MIN = 1;
  int ME_IDLE_TIME_MAX = 4;
  float ME_IDLE_TO_SEARCH_RATE = 0.3f;

  // Slimes stand in a trapezoid that widens towards the back.
  float MONSTER_FRONT_X_RANGE = 1.2f;
  float MONSTER_BACK_X_RATE = 1.5f;
  float MONSTER_Y = 0;
  float MONSTER_MAX_Z = 0.5f;
  float MONSTER_MIN_Z = -4.5f;
  float MONSTER_SPAWN_RADIUS = 5;
  // The first tries for a place keep the greater distances, the later ones the smaller.
  float MONSTER_MONSTER_DISTANCE_MAX = 1;
  float MONSTER_MONSTER_DISTANCE_MIN = 0.5f;
  float MONSTER_ME_DISTANCE_MAX = 2.5f;
  float MONSTER_ME_DISTANCE_MIN = 0.5f;
  int EXEC_HARD_LOOP_COUNT = 3;
  int EXEC_LOOP_COUNT_MAX = 10;

  float MONSTER_SPEED_ROTATE = 10;
  int MONSTER_ANIM_PROB_IDLE = 3;
  int MONSTER_ANIM_PROB_WALK = 3;
  int MONSTER_ANIM_PROB_JUMP = 3;
  float MONSTER_ANIM_JUMP_DISTANCE = 1;
  float MONSTER_ANIM_WALK_DISTANCE = 1;

  float POWDER_FADE_IN_TIME = 0;
  float FADE_IN_AFTER_POWDER_THROW_TIME = 0.5f;
  float POWDER_THROW_AFTER_SLIME_SPAWN_TIME = 1;
  float SLIME_SPAWN_AFTER_FADE_OUT_TIME = 0.3f;
  float FADE_OUT_AFTER_DESTROY_TIME = 0.5f;

  float EXP_2D_EFFECT_DELAY = 0.3f;
  float AP_2D_EFFECT_DELAY = 0.3f;

  float LEVELUP_SLIME_SPAWN_DELEY = 1;
  float LEVELUP_CUTIN_DELEY = 0.5f;
  float LEVELUP_CUTIN_DURATION = 1;
  float LEVELUP_CUTIN_POSITION_Y = 300;
  float LEVELUP_DOZUZU_DELEY = 1;

  float DELEY_TREASURE_GET = 0.5f;
  Vec3 POSITION_TREASURE_GET{0};

  // Whole seconds in which the home boss's stamina regains a point.
  int BEAST_REPAIR_BP_SEC = 600;
};

}  // namespace olvane
