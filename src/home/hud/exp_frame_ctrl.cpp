#include "home/hud/exp_frame_ctrl.h"

#include <algorithm>

#include "engine/animation/tweener.h"
#include "framework/scene_operations.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"

namespace olvane {
namespace {

constexpr float HIDE_DELAY = 3;
// Lowered, the counts' right edge meets the screen's margin, and their left end stays right of the sign.
constexpr float LOWERED_ITEM_FRAME_X = 118;

// The frame lies at the hero's feet, but goes over his head when he is too near the buttons.
float LiftAt(float heroZ) { return (heroZ < -3 ? 45.0f : -10.0f) * (2 - heroZ); }
// Along the field it keeps between the arrows at its sides (76 wide, 322 from the middle): half its own 200 inside
// their inner edges.
constexpr float FRAME_MOST_X = 322 - 76 / 2.0f - 100 - 6;

}  // namespace

DEFINE_COMPONENT(ExpFrameCtrl, ACTIONS(EndHide));

bool ExpFrameCtrl::Show() {
  if (isAnimating) return false;
  if (isVisible) {
    RestartCountdown();
    for (const Ref<SceneObject>& frame : {ItemFrame(), Ref<SceneObject>(expFrame)}) {
      frame->GetAll<Tweener>().at(VISIBLE)->PlayForward();
    }
    return false;
  }
  isVisible = true;
  followHero();
  Replay(VISIBLE);
  return true;
}

bool ExpFrameCtrl::Hide() {
  if (isAnimating || !isVisible) return false;
  RestartCountdown();
  return true;
}

void ExpFrameCtrl::LowerItemFrame(float y) {
  if (!itemFrameHome) itemFrameHome = itemFrame->LocalPosition();
  itemFrame->SetLocalPosition({LOWERED_ITEM_FRAME_X, y, itemFrameHome->z});
}

void ExpFrameCtrl::ReturnItemFrame() {
  if (itemFrameHome) itemFrame->SetLocalPosition(*itemFrameHome);
}

void ExpFrameCtrl::LateUpdate() {
  // The frame lies at the hero's feet, where a treasure box stands before him as it is opened: it steps aside until
  // the box has gone, rather than lie over it.
  const Ref<HomeQuestCtrl> field = Get<HomeQuestPage>()->Field();
  expFrame->SetActive(!field || !field->IsTreasureStanding());
  if (isVisible) followHero();
}

void ExpFrameCtrl::followHero() {
  const Ref<HomeQuestCtrl> field = Get<HomeQuestPage>()->Field();
  if (!field || !field->MeCtrl()) return;
  const Ref<SceneObject> hero = field->MeCtrl()->Object();
  const Vec3 feet = KsCommon::DetectUiPositionFromWorldPosition(field->QuestCamera(), hero->Position());
  expFrame->SetLocalPosition(
      {std::clamp(feet.x, -FRAME_MOST_X, FRAME_MOST_X), feet.y + LiftAt(hero->LocalPosition().z), 0});
}

void ExpFrameCtrl::RestartCountdown() {
  hideCountdown.Stop();
  hideCountdown = HideAfterWait();
}

Routine ExpFrameCtrl::HideAfterWait() {
  co_await Seconds(HIDE_DELAY);
  isAnimating = true;
  Replay(INVISIBLE);
}

void ExpFrameCtrl::EndHide() {
  isAnimating = false;
  isVisible = false;
}

void ExpFrameCtrl::Replay(int tween) {
  expFrame->GetAll<Tweener>().at(tween)->Replay();
  itemFrame->GetAll<Tweener>().at(tween)->Replay();
}

}  // namespace olvane
