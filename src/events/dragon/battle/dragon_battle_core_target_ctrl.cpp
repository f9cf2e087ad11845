/*
 * Shows and hides the parts of one tap target as its owner directs. StartTarget plays the closing
 * ring, MarkNext and LightHitTime change the cursor meanwhile, and TrueTarget settles on lock-on
 * or miss and can start the target's removal. SayWhyMissed belongs after TrueTarget, which hides
 * the reason. The tutorial calls loop the same ring and later set it back to single play.
 */
#include "events/dragon/battle/dragon_battle_core_target_ctrl.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/animation/tweener.h"
#include "engine/widgets/sprite.h"

namespace olvane {
namespace {

constexpr float ALPHA_SHARE = 0.5f;
constexpr float HIDDEN_LIFE = 3;
constexpr float LOOP_DURATION = 1;
constexpr float WAIT_WORD_TIME = 0.6f;
// How a cursor whose turn has not come shows: there, but behind the one the next tap is for.
constexpr float WAITING_ALPHA = 0.55f;

}  // namespace

// 0.234 gives "0.2", and 0.03 would round to 0 but is raised to "0.1". The sign is dropped, since
// MissWords tells early from late in words.
std::string DragonBattleCoreTargetCtrl::Tenths(float by) {
  return fmt::format("{:.1f}", std::max(0.1f, std::round(std::abs(by) * 10) / 10));
}

// -0.2 reads "0.2秒早い！"; exactly 0 falls on the late side.
std::string DragonBattleCoreTargetCtrl::MissWords(std::optional<float> by) {
  if (!by) return "タップなし";
  return *by < 0 ? Format("{0}秒早い！", Tenths(*by)) : Format("{0}秒遅い！", Tenths(*by));
}

void DragonBattleCoreTargetCtrl::SayWhyMissed(std::optional<float> by) {
  missReason->SetText(MissWords(by));
  missReason->Object()->SetActive(true);
}

void DragonBattleCoreTargetCtrl::SayWait() {
  waitWord->SetActive(true);
  // Each showing has its own number. If a second tap comes 0.4 seconds after the first, the first
  // timer ends at 0.6, finds 2 instead of 1 and leaves the word; the second hides it at 1.0.
  HideWaitLater(++waitsShown);
}

Routine DragonBattleCoreTargetCtrl::HideWaitLater(int shownAt) {
  co_await Seconds(WAIT_WORD_TIME);
  if (shownAt == waitsShown) waitWord->SetActive(false);
}

DEFINE_COMPONENT(DragonBattleCoreTargetCtrl, FIELDS(endWaitTime));

void DragonBattleCoreTargetCtrl::StartTarget(float durationTime) {
  ringTap->SetActive(true);
  if (const Ref<TweenAlpha> alpha = ringTap->Get<TweenAlpha>()) {
    // The fade takes half the closing time: for 2 seconds the alpha tween runs 1 and the scale
    // tween all 2.
    alpha->duration = durationTime * ALPHA_SHARE;
    alpha->Replay();
  }
  if (const Ref<TweenScale> scale = ringTap->Get<TweenScale>()) {
    scale->duration = durationTime;
    scale->Replay();
  }
}

void DragonBattleCoreTargetCtrl::MarkNext(bool next) {
  cursorArrow->SetActive(next);
  if (const Ref<Sprite> body = cursorBody->Get<Sprite>()) body->SetAlpha(next ? 1 : WAITING_ALPHA);
}

void DragonBattleCoreTargetCtrl::LightHitTime(bool lit) { hitGlow->SetActive(lit); }

void DragonBattleCoreTargetCtrl::TrueTarget(bool isTap, bool isDestroyOnEnd) {
  ringTap->SetActive(false);
  hitGlow->SetActive(false);
  cursor->SetActive(false);
  cursorArrow->SetActive(false);
  missCursor->SetActive(!isTap);
  missReason->Object()->SetActive(false);
  waitWord->SetActive(false);
  lockOnCursor->SetActive(isTap);
  if (isDestroyOnEnd) EndLater();
}

// With the default wait of 0.5 seconds, the target disappears at 0.5 and its object is destroyed 3
// seconds later.
Routine DragonBattleCoreTargetCtrl::EndLater() {
  co_await Seconds(endWaitTime);
  root->SetActive(false);
  co_await Seconds(HIDDEN_LIFE);
  endTarget();
}

void DragonBattleCoreTargetCtrl::resetObjects() {
  root->SetActive(true);
  hitGlow->SetActive(false);
  cursor->SetActive(true);
  cursorArrow->SetActive(true);
  ringTap->SetActive(false);
  lockOnCursor->SetActive(false);
  missCursor->SetActive(false);
  missReason->Object()->SetActive(false);
  waitWord->SetActive(false);
}

void DragonBattleCoreTargetCtrl::showTargetingLoopAnimation() {
  for (const Ref<Tweener>& tweener : ringTap->GetAll<Tweener>()) {
    tweener->ResetToBeginning();
    tweener->mode = Tweener::Style::Loop;
    tweener->duration = LOOP_DURATION;
    tweener->PlayForward();
  }
  ringTap->SetActive(true);
}

// Without the change back to Once, the next StartTarget would repeat its ring. The loop's duration
// remains until StartTarget sets its own.
void DragonBattleCoreTargetCtrl::resetAnimationForPractice() {
  for (const Ref<Tweener>& tweener : ringTap->GetAll<Tweener>()) {
    tweener->ResetToBeginning();
    tweener->mode = Tweener::Style::Once;
  }
}

void DragonBattleCoreTargetCtrl::StartTargetingLoopForTutorial() {
  // This has to come first: it hides the ring, which the loop then shows.
  resetObjects();
  showTargetingLoopAnimation();
}

void DragonBattleCoreTargetCtrl::EndTargetingLoopForTutorial() {
  resetObjects();
  resetAnimationForPractice();
}

}  // namespace olvane
