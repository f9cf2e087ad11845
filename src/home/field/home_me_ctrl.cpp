/*
 * Runs the hero a frame at a time: UpdateMe counts what there is to strike, and either closes in
 * on the target or carries on a stroll. The animator is both output and input, since AnimKind asks
 * for a clip while the clip's tag, which lags behind it, decides what may move him. With nothing
 * to strike he goes round a loop of a wait, then a walk or a search, whose end starts the next
 * wait. Powder, run and win sequences break into that loop, so they stop its pending routines
 * before they set a kind of their own.
 */
#include "home/field/home_me_ctrl.h"

#include "base/bind.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/world3d/trail.h"
#include "home/field/anim_me_event.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/field/home_quest_util.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

using ANIM_TAG = HomeMeCtrl::ANIM_TAG;

constexpr std::pair<std::string_view, ANIM_TAG> TAGS[]{
    {"stand", ANIM_TAG::Stand},   {"start", ANIM_TAG::AttackStart}, {"jump", ANIM_TAG::Jump},
    {"end", ANIM_TAG::AttackEnd}, {"run", ANIM_TAG::Run},           {"idle", ANIM_TAG::Idle},
    {"walk", ANIM_TAG::Walk},     {"use_item", ANIM_TAG::UseItem},  {"search", ANIM_TAG::Search}};

constexpr float JUMP_CLIP_LENGTH = 0.2f;
constexpr float THROW_TIME = 0.416f;
constexpr float WALK_PACE = 0.5f;
constexpr float ARRIVED_DISTANCE = 0.01f;
constexpr int MAX_WALK_TARGET_TRIES = 15;

}  // namespace

DEFINE_COMPONENT(HomeMeCtrl);

void HomeMeCtrl::Start() {
  // A treasure sequence may have placed the hero already.
  if (!Field() || !Field()->IsEffectPlaying) Object()->SetLocalEuler({0, 180, 0});
  // Taken once in world space; ThrowPowder turns him towards this spot from wherever he has
  // wandered.
  homePosition = Object()->Position();
  meEvent->OnMeHit.Add(Bind(this, &HomeMeCtrl::OnHit));
  meEvent->OnMeStand.Add(Bind(this, &HomeMeCtrl::SetAnimKind, ANIM_KIND::Stand));
  meEvent->OnMeEndSearch.Add(Bind(this, &HomeMeCtrl::idleWaitWalkOrSearch));
  drawSword(false);
}

// A number outside the enum reads as Idle. The check rests on Stand being the first kind after
// Idle and Search the last.
HomeMeCtrl::ANIM_KIND HomeMeCtrl::CurrentAnimKind() const {
  const auto kind = static_cast<ANIM_KIND>(animator->GetInteger("AnimKind"));
  return kind >= ANIM_KIND::Stand && kind <= ANIM_KIND::Search ? kind : ANIM_KIND::Idle;
}

// The first tag that matches wins, and a clip with none of these tags counts as Idle.
ANIM_TAG HomeMeCtrl::CurrentAnim() const {
  for (const auto& [name, tag] : TAGS) {
    if (animator->IsTag(name)) return tag;
  }
  return ANIM_TAG::Idle;
}

void HomeMeCtrl::SetAnimKind(ANIM_KIND kind) { animator->SetInteger("AnimKind", static_cast<int>(kind)); }

void HomeMeCtrl::drawSword(bool drawn) {
  handedSword->SetActive(drawn);
  backSword->SetActive(!drawn);
}

void HomeMeCtrl::OnHit() {
  if (!isAttackCancel) Field()->AttackHit();
}

Routine HomeMeCtrl::MyUpdate() {
  while (true) {
    UpdateMe();
    co_await NextFrame();
  }
}

void HomeMeCtrl::UpdateMe() {
  // Cleared each frame because Approach alone sets it: with no target, "IsLong" is therefore true.
  inJumpRange = false;
  if (const Ref<SceneObject> target = CountTargets()) {
    Approach(target->Position());
  } else if (CurrentAnim() == ANIM_TAG::Walk) {
    Walk();
  }

  const bool striking = CurrentAnim() == ANIM_TAG::AttackEnd;
  if (weaponTrailRenderer) weaponTrailRenderer->SetEnabled(striking);
  animator->SetBool("IsLong", !inJumpRange);
  // During the closing stroke the animator keeps the count it had, unless the count falls to zero.
  // If it goes from 1 to 2 in mid-stroke, the 2 is passed on once the clip has changed; a fall
  // from 1 to 0 goes through at once.
  if (monsterCount == 0 || !striking) animator->SetInteger("MonsterCount", monsterCount);

  // Acts just on the frame where targets appear or run out. The sword is drawn at once, but stays
  // in hand afterwards until WaitThenIdle puts it back.
  if (isAttack == (monsterCount > 0)) return;
  isAttack = !isAttack;
  isAttack ? drawSword(true) : standToIdle();
}

// Gives the one to go for now.
Ref<SceneObject> HomeMeCtrl::CountTargets() {
  const Ref<HomeQuestCtrl> field = Field();
  // Locked-on slimes raise the count without giving a place to go. With two locked on and an
  // undamaged slime at the front of the attack list the count is 3; once that slime is damaged it
  // is 2, though he still heads for it. A box counts, and is a target, while the attack list is
  // empty.
  monsterCount = static_cast<int>(field->LockonMonsterCtrls().size());
  if (!field->AttackMonsters().empty()) {
    const Ref<HomeMonsterCtrl>& first = field->AttackMonsters().front();
    if (!first->IsDamaged()) ++monsterCount;
    return first->Object();
  }
  if (TreasureTransform) ++monsterCount;
  return TreasureTransform;
}

void HomeMeCtrl::Approach(Vec3 target) {
  const HomeQuestSetting& setting = *HomeQuestSetting::Instance();
  if (CurrentAnim() == ANIM_TAG::Stand) {
    // Drawn anew on each frame of standing, so the value in force is the last one before the
    // attack begins. The upper bound is exclusive, hence the + 1: the draw gives 1 or 2.
    animator->SetInteger("StartWith", Random::Range(static_cast<int>(ATK_TYPE::A), static_cast<int>(ATK_TYPE::B) + 1));
  }
  // A stroll cut short by a target gives up its destination here.
  walkEnd();

  const Vec3 position = Object()->Position();
  const float distance = glm::distance(position, target);
  const float way = distance - setting.ME_RANGE_ATTACK;
  inJumpRange = distance < setting.ME_RANGE_JUMP;
  HomeQuestUtil::TurnTowards(*Object(), target - position, setting.ME_SPEED_ROTATE_ATTACK * Clock::DeltaTime());

  const bool jumping = CurrentAnim() == ANIM_TAG::Jump;
  // The speed is worked out on the first frame of a jump that is out of range, then held, because
  // `way` shrinks with each step. In range, or in another clip, it is dropped and playback returns
  // to 1.
  if (!jumping || inJumpRange) {
    jumpSpeed.reset();
  } else if (!jumpSpeed) {
    jumpSpeed = way / setting.ME_SPEED_MOVE_JUMP / JUMP_CLIP_LENGTH;
  }
  animator->SetSpeed(jumpSpeed.value_or(1));

  // He covers ground in the jump clip alone; in others he just turns. A distance of zero would
  // divide by zero below.
  if (!jumping || distance == 0) return;
  // The landing point stops short of the target by the attack range. At distance 3 with a range of
  // 1, `way` is 2 and he lands two thirds along; nearer than the range, `way` is negative and he
  // backs off.
  const Vec3 landing = position + (target - position) * (way / distance);
  Object()->SetPosition(HomeQuestUtil::MoveTowards(position, landing, setting.ME_SPEED_MOVE_JUMP * Clock::DeltaTime()));
}

void HomeMeCtrl::Walk() {
  const HomeQuestSetting& setting = *HomeQuestSetting::Instance();
  // Chosen on the first frame of the walk and kept until walkEnd, 1 or 2 being the distance asked
  // for. It is in local space, as are the positions below.
  if (!walkTargetPosition) walkTargetPosition = CalcRandomPosition(Random::Range(1, 3));
  const Vec3 position = Object()->LocalPosition();
  const Vec3 way = *walkTargetPosition - position;
  const float step = setting.MONSTER_ANIM_WALK_DISTANCE * Clock::DeltaTime() * WALK_PACE;
  HomeQuestUtil::TurnTowards(*Object(), way, setting.MONSTER_SPEED_ROTATE * Clock::DeltaTime());
  Object()->SetLocalPosition(HomeQuestUtil::MoveTowards(position, *walkTargetPosition, step));
  // `way` was measured before this frame's step, so arrival is noticed a frame after it happens.
  // When no free spot was found the target is his own position, and the walk ends at once.
  if (glm::length(way) >= ARRIVED_DISTANCE) return;
  walkEnd();
  idleWaitWalkOrSearch();
}

Vec3 HomeMeCtrl::CalcRandomPosition(float distance) {
  const Vec3 position = Object()->LocalPosition();
  for (int calcCount = 0; calcCount < MAX_WALK_TARGET_TRIES; ++calcCount) {
    const Vec3 candidate = position + HomeQuestUtil::RandomStep(distance);
    if (HomeQuestCtrl::IsInArea(candidate) && !HidesALessonSlime(position, candidate)) return candidate;
  }
  // After 15 refused candidates he stays where he is.
  return position;
}

// While a lesson asks for the field's slimes to be traced, the hero wanders only where he stands in front of none of
// them, on his way or at its end: one that he hid would be the slime that the player is told to trace.
bool HomeMeCtrl::HidesALessonSlime(Vec3 from, Vec3 to) {
  constexpr float MOST_HIDDEN = 0.2f;
  constexpr int STEPS_ON_THE_WAY = 3;
  const Ref<HomeQuestCtrl> field = Field();
  const Ref<Camera> camera = field ? field->QuestCamera() : nullptr;
  if (!TutorialManager::NowTutorial() || !camera || !Object()->Parent()) return false;
  const std::vector<Rect> figure = HomeQuestUtil::Pictures(*Object(), *camera);
  const Vec3 foot = camera->WorldToScreen(Object()->Position());
  if (figure.empty() || foot.z <= 0) return false;
  // Looks at one third, two thirds and the end of the way; the spot he already stands on is not
  // tested.
  for (int step = 1; step <= STEPS_ON_THE_WAY; ++step) {
    const Vec3 at = glm::mix(from, to, static_cast<float>(step) / STEPS_ON_THE_WAY);
    // The way is in the parent's space, while the camera needs world positions.
    const Vec3 moved = camera->WorldToScreen(Object()->Parent()->LocalToWorld(at));
    if (moved.z <= 0) continue;
    // His pictures move with his feet and grow as he comes nearer.
    const float scale = foot.z / moved.z;
    // Each rectangle keeps its offset from the feet, times the scale. Coming from depth 6 to depth
    // 4 gives 1.5, so an edge 40 above the feet is placed 60 above the new ones.
    std::vector<Rect> there;
    for (const Rect& picture : figure) {
      there.push_back(
          {Vec2(moved) + (picture.min - Vec2(foot)) * scale, Vec2(moved) + (picture.max - Vec2(foot)) * scale});
    }
    for (const Ref<HomeMonsterCtrl>& slime : field->AllFieldMonsterCtrls().at(field->CurrentPartitionId())) {
      // A slime no farther from the camera than he is cannot be behind him.
      if (camera->WorldToScreen(slime->Object()->Position()).z <= moved.z) continue;
      const Rect target = HomeQuestUtil::Footprint(HomeQuestUtil::Pictures(*slime->Object(), *camera));
      if (HomeQuestUtil::Covered(target, there) > MOST_HIDDEN) return true;
    }
  }
  return false;
}

// Does nothing unless the walk clip is playing, so it can be called at any time. As it may set
// Idle, callers that want another kind set theirs afterwards.
void HomeMeCtrl::walkEnd() {
  if (CurrentAnim() != ANIM_TAG::Walk) return;
  walkTargetPosition.reset();
  SetAnimKind(ANIM_KIND::Idle);
}

void HomeMeCtrl::cancelWaitAnimation() {
  beforeWaitWalkOrSearch.Stop();
  beforeStandToIdle.Stop();
}

// Stops any earlier wait first, so that two of them never compete to choose the next action.
void HomeMeCtrl::idleWaitWalkOrSearch() {
  cancelWaitAnimation();
  SetAnimKind(ANIM_KIND::Idle);
  beforeWaitWalkOrSearch = WaitThenWalkOrSearch();
}

Routine HomeMeCtrl::WaitThenWalkOrSearch() {
  const Ref<HomeQuestSetting> setting = HomeQuestSetting::Instance();
  co_await Seconds(Random::Range(setting->ME_IDLE_TIME_MIN, setting->ME_IDLE_TIME_MAX));
  // If a target or another clip came up meanwhile, the loop ends here; it is started again when
  // the fight or the sequence is over.
  if (monsterCount != 0 || CurrentAnim() != ANIM_TAG::Idle) co_return;
  // Two searches never follow each other: after a search the next choice is a walk, without a
  // draw.
  const bool searches = beforeAnimKind != ANIM_KIND::Search && Random::Value() < setting->ME_IDLE_TO_SEARCH_RATE;
  beforeAnimKind = searches ? ANIM_KIND::Search : ANIM_KIND::Walk;
  SetAnimKind(beforeAnimKind);
}

void HomeMeCtrl::standToIdle() {
  cancelWaitAnimation();
  beforeStandToIdle = WaitThenIdle();
}

Routine HomeMeCtrl::WaitThenIdle() {
  co_await Seconds(HomeQuestSetting::Instance()->ME_STAND_TO_IDLE_DELEY);
  // A new target during the delay keeps the sword in his hand.
  if (isAttack || CurrentAnim() != ANIM_TAG::Stand) co_return;
  drawSword(false);
  // This also stops beforeStandToIdle, the very routine running here, so it has to come last.
  idleWaitWalkOrSearch();
}

Routine HomeMeCtrl::ThrowPowder() {
  cancelWaitAnimation();
  walkEnd();
  SetAnimKind(ANIM_KIND::UseItem);
  HomeQuestUtil::Face(*Object(), homePosition - Object()->Position());
  drawSword(false);
  co_await Seconds(THROW_TIME);
  // Leaves him idle with no wait started; OnEndPowder takes the loop up again.
  SetAnimKind(ANIM_KIND::Idle);
}

void HomeMeCtrl::OnEndPowder() {
  // Touches are let through a little earlier, so a turn may have begun.
  if (!IsRun()) idleWaitWalkOrSearch();
}

void HomeMeCtrl::RunStart() {
  cancelWaitAnimation();
  walkEnd();
  drawSword(false);
  SetAnimKind(ANIM_KIND::Run);
  animator->Play("run");
}

void HomeMeCtrl::RunEnd() {
  isAttackCancel = false;
  idleWaitWalkOrSearch();
}

void HomeMeCtrl::WinStart() {
  cancelWaitAnimation();
  SetAnimKind(ANIM_KIND::Win);
  drawSword(true);
}

void HomeMeCtrl::WinEnd() {
  // No new wait starts here, so he stays put until something such as PlayWalkAround begins one.
  SetAnimKind(ANIM_KIND::Idle);
  drawSword(false);
}

Routine HomeMeCtrl::WaitForAttackedTreasure(Ref<SceneObject> box) {
  // The field is both the target that CountTargets offers and the signal to wait on: the routine
  // ends once it is cleared.
  TreasureTransform = box;
  while (TreasureTransform) co_await NextFrame();
}

// Reads and clears in one step, so a second blow on the same box gets false.
bool HomeMeCtrl::ClearWaitForAttackTresure() { return static_cast<bool>(std::exchange(TreasureTransform, nullptr)); }

}  // namespace olvane
