/*
 * Runs the hero out at one side and in from the other. StartOut or StartIn sets the target, and
 * the caller then repeats StepOut or StepIn until it returns false. The run begins in StartOut and
 * ends when StepIn arrives, so StartIn relies on a run already going.
 */
#include "home/field/home_hero_run.h"

#include "engine/scene/clock.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/field/home_quest_util.h"

namespace olvane {
namespace {

// This near to its out point, the hero has left the picture.
constexpr float OUT_OF_SIGHT_DISTANCE = 5;
constexpr float ARRIVED_DISTANCE = 0.1f;

void RunTowards(SceneObject& hero, Vec3 target) {
  // Scaled by the frame time, so the speed doesn't depend on the frame rate.
  const float step = HomeQuestSetting::Instance()->ME_AREA_MOVE_SEED * Clock::DeltaTime();
  hero.SetLocalPosition(HomeQuestUtil::MoveTowards(hero.LocalPosition(), target, step));
}

}  // namespace

HomeHeroRun::HomeHeroRun(Component* owner, const Ref<HomeMeCtrl>& hero) : owner(owner), hero(hero) {}

void HomeHeroRun::StartOut(bool isRight) {
  target = (isRight ? rightOut : leftOut)->LocalPosition();
  turnStep = HomeQuestSetting::Instance()->ME_AREA_MOVE_TURN_SEED * Clock::DeltaTime();
  hero->RunStart();
}

bool HomeHeroRun::StepOut() {
  SceneObject& runner = *hero->Object();
  // Tested before moving, so the call that returns false leaves the hero where it is.
  if (glm::distance(runner.LocalPosition(), target) <= OUT_OF_SIGHT_DISTANCE) return false;
  HomeQuestUtil::TurnTowards(runner, target - runner.LocalPosition(), turnStep);
  RunTowards(runner, target);
  return true;
}

void HomeHeroRun::StartIn(bool isRight) {
  SceneObject& runner = *hero->Object();
  // A hero who left by the right comes in from the left, and so keeps running the same way.
  const Vec3 start = (isRight ? leftIn : rightIn)->LocalPosition();
  target = HomeQuestSetting::Instance()->ME_POSITION;
  runner.SetLocalPosition(start.x, start.y);
  HomeQuestUtil::Face(runner, target - runner.LocalPosition());
}

bool HomeHeroRun::StepIn() {
  SceneObject& runner = *hero->Object();
  // The hero stops within 0.1 of the target and isn't set exactly onto it.
  if (glm::distance(runner.LocalPosition(), target) <= ARRIVED_DISTANCE) {
    hero->RunEnd();
    return false;
  }
  RunTowards(runner, target);
  return true;
}

}  // namespace olvane
