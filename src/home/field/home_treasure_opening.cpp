/*
 * Plays a treasure box's opening as one coroutine: pose the hero, pause, place the box, await his
 * strike if asked, burst it, then cheer while the items are shown. Timing is split between fixed
 * waits and the caller's callbacks, and the placed box is the result.
 */
#include "home/field/home_treasure_opening.h"

#include "engine/animation/animator.h"
#include "framework/scene_operations.h"
#include "home/field/home_me_ctrl.h"

namespace olvane {
namespace {

constexpr Vec3 HERO_POSITION{1, 0, -1};
constexpr Vec3 HERO_ANGLES{0, -170, 0};
constexpr Vec3 BOX_POSITION{0, 0, -2};
constexpr Vec3 BOX_ANGLES{0, -135, 0};
constexpr float PAUSE_BEFORE_BOX = 1;
constexpr float OPENING_TIME = 2.3f;

}  // namespace

HomeTreasureOpening::HomeTreasureOpening(const Ref<SceneObject>& root, const Ref<HomeMeCtrl>& hero)
    : root(root), hero(hero) {}

Coroutine<Ref<SceneObject>> HomeTreasureOpening::Open(Host host, Template box, Steps steps) const {
  // The static coroutine takes root and hero by value, so its frame holds its own references
  // across the waits; the members only refer to the owner's fields.
  return OpenOn(host, root, hero, std::move(box), std::move(steps));
}

Coroutine<Ref<SceneObject>> HomeTreasureOpening::OpenOn(Host, Ref<SceneObject> root, Ref<HomeMeCtrl> hero, Template box,
                                                        Steps steps) {
  hero->Object()->SetLocalPosition(HERO_POSITION);
  hero->Object()->SetLocalEuler(HERO_ANGLES);
  co_await Seconds(PAUSE_BEFORE_BOX);
  const Ref<SceneObject> placed = KsCommon::AddChild(root, box, BOX_POSITION);
  placed->SetLocalEuler(BOX_ANGLES);
  if (steps.strike) co_await hero->WaitForAttackedTreasure(placed);

  placed->Get<Animator>()->SetTrigger("attack");
  if (steps.struck) steps.struck();
  co_await Seconds(OPENING_TIME);

  placed->Get<Animator>()->SetTrigger("delete");
  hero->WinStart();
  if (steps.showItems) co_await Ended(steps.showItems());
  hero->WinEnd();
  co_return placed;
}

}  // namespace olvane
