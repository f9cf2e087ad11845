/*
 * Carries one slime from its arrival to its death. SetNextAction draws a state, SetAliveState
 * enters it and tells the animator, and UpdateMonster moves the slime towards its target until
 * arrival makes it idle; the clips' end events then ask for the next draw. Lockon takes it out of
 * this cycle and ClearLockon puts it back. Init has to come first, as it builds the model and
 * animator that the rest works on.
 */
#include "home/field/home_monster_ctrl.h"

#include "base/bind.h"
#include "base/format.h"
#include "base/per_run.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/world3d/collider.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "home/field/anim_monster_event.h"
#include "home/field/field_block.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/field/home_quest_util.h"
#include "model/capture/lottery_slime.h"
#include "model/masters/global_setting.h"
#include "model/user/user.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr int FALLBACK_MODEL_ID = 1;
constexpr int MARK_DESIGNS = 3;
constexpr int DEATH_BY_SWORD = 2;
constexpr float WALK_PACE = 0.5f;
constexpr float SPAWN_PACE = 2;
constexpr float ARRIVED_DISTANCE = 0.01f;

PerRun<int> count;

}  // namespace

DEFINE_COMPONENT(HomeMonsterCtrl, FIELDS(deathObjectTemplate));

int HomeMonsterCtrl::Exp() const {
  const Rec<User> me = User::Me();
  // Worked out on each call, so the doubling stops as soon as the player's level reaches the
  // limit. With `exp` at 30 it gives 60 while all three conditions hold, and 30 otherwise.
  const bool supported = me->IsRookieLimitOver() && GlobalSetting::IsRookieSupportStart() &&
                         me->Level < GlobalSetting::First()->RookieExpSupportLevelEnd;
  return supported ? exp * 2 : exp;
}

Ref<Collider> HomeMonsterCtrl::GetCollider() const { return monsterCollider; }

void HomeMonsterCtrl::Init(int partition, const Rec<MySlime>& slime, bool isSpawn,
                           const std::map<std::int64_t, Template>& models) {
  Object()->SetName(Concat("slime_", (*count)++));
  mySlime = slime;
  partitionId = partition;
  dropItem = slime->DropItem();
  // The gain is drawn once and kept, so later calls of Exp start from the same number.
  exp = MySlimeBehavior::ExpRandomized(*slime);
  // Must be noted before spawn() moves the slime away: this is the spot it walks in to and keeps
  // coming back to.
  centerPosition = Object()->LocalPosition();

  const Rec<Slime> master = slime->Slime();
  if (!master) Debug::LogError("Does not exist Slime.Id");
  // A slime without master data is logged but still appears, with the fallback model.
  const auto model = models.find(master ? master->Id : FALLBACK_MODEL_ID);
  // Leaves `initialized` false, so OnEnable will not try to drive an animator that was never set.
  if (model == models.end()) return Debug::LogError(Concat("No model for the slime ", Object()->Name()));
  CreateModel(model->second);
  if (slime.As<LotterySlime>()) HomeQuestCtrl::ShotSE(HOME_SE::Slime_003);

  // In a hidden partition neither branch starts an action; OnEnable does so when the slime is
  // shown.
  if (isSpawn && ActiveInHierarchy()) {
    spawn();
  } else {
    Object()->SetLocalEuler({0, Random::Range(0, 360), 0});
    if (ActiveInHierarchy()) SetNextAction(true);
  }
  deathObject = KsCommon::AddChild(Object(), deathObjectTemplate);
  deathObject->SetActive(false);
  // Set last, since OnEnable takes it to mean that the model and its animator are there.
  initialized = true;
}

void HomeMonsterCtrl::CreateModel(const Template& model) {
  monsterObject = KsCommon::AddChild(Object(), model);
  // The x of the template's scale is used for all axes.
  monsterObject->SetLocalScale(model.Prototype()->LocalScale().x);
  defaultMonsterObjectPosition = monsterObject->LocalPosition();
  shadowObject = monsterObject->Find("SlimeShadow");
  animator = monsterObject->Get<Animator>();

  const Ref<AnimMonsterEvent> monsterEvent = monsterObject->Get<AnimMonsterEvent>();
  // A walk has no event here: it ends in Move, by arrival, which leads to Idle and from there to
  // the next draw.
  monsterEvent->OnMonsterIdleEnd = Bind(this, &HomeMonsterCtrl::SetNextAction, false);
  monsterEvent->OnMonsterJumpPreEnd = Bind(this, &HomeMonsterCtrl::SetNextAction, false);
  monsterEvent->OnMonsterDeathEnd = Bind(this, &HomeMonsterCtrl::OnDeathEnd);
}

void HomeMonsterCtrl::OnEnable() {
  if (initialized) SetNextAction(false);
}

void HomeMonsterCtrl::spawn() {
  targetPosition = centerPosition;
  const float radius = HomeQuestSetting::Instance()->MONSTER_SPAWN_RADIUS;
  Object()->SetLocalPosition(HomeQuestUtil::CalcSlimeSpawnPos(centerPosition, radius));
  HomeQuestUtil::Face(*Object(), centerPosition);
  // Set directly rather than through SetAliveState, so "AliveState" is left alone and the trigger
  // starts the clip. Arrival at the centre switches to Idle, which also takes the doubled playback
  // speed back to 1.
  aliveState = ALIVE_STATE::Spawn;
  animator->SetTrigger("spawn");
  animator->SetBool("IsMoving", true);
  animator->SetSpeed(SPAWN_PACE);
}

void HomeMonsterCtrl::SetNextAction(bool isFirst) {
  // End events of the clip may still come in while the slime is locked on; they must not set it
  // moving.
  if (aliveState == ALIVE_STATE::Lockon) return;
  const HomeQuestSetting& setting = *HomeQuestSetting::Instance();
  const int walks = setting.MONSTER_ANIM_PROB_WALK;
  const int idles = setting.MONSTER_ANIM_PROB_IDLE;
  // The three settings are weights. With 5, 3 and 2 the draw is 0 to 9: 0 to 4 walks, 5 to 7
  // idles, 8 and 9 jump. On the first action a jump is turned into an idle, so there 5 to 9 idle.
  const int draw = Random::Range(0, walks + idles + setting.MONSTER_ANIM_PROB_JUMP);
  // The tutorial's slimes are there to be traced as its lessons ask: they stay where the finger is shown to go.
  if (TutorialManager::NowTutorial()) return SetAliveState(ALIVE_STATE::Idle);
  if (draw < walks) return SetAliveState(ALIVE_STATE::Walk);
  SetAliveState(isFirst || draw < walks + idles ? ALIVE_STATE::Idle : ALIVE_STATE::Jump);
}

void HomeMonsterCtrl::SetAliveState(ALIVE_STATE state) {
  // A hidden slime keeps its old state and gets no new target; OnEnable draws afresh when it is
  // shown again.
  if (!ActiveInHierarchy()) return;
  const HomeQuestSetting& setting = *HomeQuestSetting::Instance();
  aliveState = state;
  animator->SetInteger("AliveState", static_cast<int>(state));
  if (state == ALIVE_STATE::Jump) {
    targetPosition = CalcRandomPosition(setting.MONSTER_ANIM_JUMP_DISTANCE);
  } else if (state == ALIVE_STATE::Walk) {
    targetPosition = CalcRandomPosition(setting.MONSTER_ANIM_WALK_DISTANCE);
    animator->SetBool("IsMoving", true);
  } else if (state == ALIVE_STATE::Idle) {
    animator->SetSpeed(1);
    animator->SetBool("IsMoving", false);
  }
}

Vec3 HomeMonsterCtrl::CalcRandomPosition(float distance) {
  // The flag's old value decides, and it is flipped on each call: the first call gives a random
  // spot, the second the centre, and so on.
  if (std::exchange(isReturnToCenter, !isReturnToCenter)) return centerPosition;
  const int maxTries = HomeQuestSetting::Instance()->EXEC_LOOP_COUNT_MAX;
  for (int attempt = 1;; ++attempt) {
    const Vec3 candidate = Object()->LocalPosition() + HomeQuestUtil::RandomStep(distance);
    // Once the tries are used up the last candidate is taken even if it lies outside the area. At
    // least one is drawn, whatever the maximum.
    if (HomeQuestCtrl::IsInArea(candidate) || attempt >= maxTries) return candidate;
  }
}

void HomeMonsterCtrl::UpdateMonster() {
  const HomeQuestSetting& setting = *HomeQuestSetting::Instance();
  switch (aliveState) {
    case ALIVE_STATE::Walk: return Move(setting.MONSTER_ANIM_WALK_DISTANCE * WALK_PACE);
    case ALIVE_STATE::Jump: return Move(setting.MONSTER_ANIM_JUMP_DISTANCE);
    // With paces of 2 and 0.5 on the same distance, a slime coming in moves four times as fast as
    // one that walks.
    case ALIVE_STATE::Spawn: return Move(setting.MONSTER_ANIM_WALK_DISTANCE * SPAWN_PACE);
    case ALIVE_STATE::Lockon:
      FaceHero();
      // Points the mark along the line from the camera to it, each frame, so that it stays turned
      // to the view.
      lockOnBillboad->SetRotation(
          LookRotation(lockOnBillboad->Position() - Field()->QuestCamera()->Object()->Position()));
      return;
    case ALIVE_STATE::None:
    case ALIVE_STATE::Idle: return;
  }
}

void HomeMonsterCtrl::Move(float speed) {
  const Vec3 position = Object()->LocalPosition();
  // Points from the target to the slime, because the front is the negative forward axis: turning
  // forward this way makes it look where it goes.
  const Vec3 away = position - targetPosition;
  HomeQuestUtil::TurnTowards(*Object(), away, HomeQuestSetting::Instance()->MONSTER_SPEED_ROTATE * Clock::DeltaTime());
  Object()->SetLocalPosition(HomeQuestUtil::MoveTowards(position, targetPosition, speed * Clock::DeltaTime()));
  // Measured before the step above, so the slime turns idle on the frame after it gets there.
  if (glm::length(away) < ARRIVED_DISTANCE) SetAliveState(ALIVE_STATE::Idle);
}

void HomeMonsterCtrl::FaceHero() {
  // Turns the model and not the slime's own object, which lets ClearLockon undo it by zeroing the
  // local rotation.
  HomeQuestUtil::Face(*monsterObject, monsterObject->Position() - Field()->MeCtrl()->Object()->Position());
}

void HomeMonsterCtrl::Lockon() {
  if (aliveState == ALIVE_STATE::Lockon) return;
  mySlime->Lockon(partitionId);
  if (mySlime->BlocksTouchesOnLockon()) FieldBlock::Raise();

  shadowObject->SetActive(false);
  // A slime may be caught while it is still coming in at double speed.
  animator->SetSpeed(1);
  aliveState = ALIVE_STATE::Lockon;
  // With the collider off, a slime already taken is not hit again; ClearLockon turns it back on.
  monsterCollider->SetEnabled(false);
  lockOnObject->SetActive(true);
  // The mark of an earlier lock-on is hidden first, or two designs could show at once. The draw is
  // 1 to 3, giving "Billbord01" to "Billbord03".
  if (lockOnBillboad) lockOnBillboad->SetActive(false);
  lockOnBillboad = lockOnObject->Find(fmt::format("Billbord{:02}", Random::Range(1, MARK_DESIGNS + 1)));
  lockOnBillboad->SetActive(true);
}

void HomeMonsterCtrl::ClearLockon() {
  if (aliveState != ALIVE_STATE::Lockon) return;
  // Has to leave Lockon before SetNextAction below, which returns at once in that state.
  aliveState = ALIVE_STATE::None;
  monsterCollider->SetEnabled(true);
  shadowObject->SetActive(true);
  lockOnObject->SetActive(false);
  monsterObject->SetLocalEuler(Vec3(0));
  SetNextAction(false);
}

void HomeMonsterCtrl::setDamaged() {
  // Back to the place noted in CreateModel, before the model is turned to the hero. The state is
  // not touched, so a slime struck while locked on goes on ignoring the end events of its clips.
  monsterObject->SetLocalPosition(defaultMonsterObjectPosition);
  FaceHero();
  animator->SetInteger("DeathType", DEATH_BY_SWORD);
  animator->SetBool("IsDamaged", true);
  deathObject->SetActive(true);
  lockOnObject->SetActive(false);
  isDamaged = true;
}

void HomeMonsterCtrl::OnDeathEnd() {
  // Marks the slime and hides it, but does not remove it: that is left to whoever reads IsDead.
  isDead = true;
  SetActive(false);
}

}  // namespace olvane
