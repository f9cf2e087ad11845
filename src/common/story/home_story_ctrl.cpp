/*
 * Plays a short message as one timed routine: it prepares the balloon, waits out the delay, brings
 * the character in, opens the balloon, types the text, and then closes and leaves unless the
 * message is to stay. The full text is kept in a field, so that hiding the object halfway can
 * still complete the label.
 */
#include "common/story/home_story_ctrl.h"

#include "common/story/typing.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace olvane {
namespace {

constexpr float LARGE_BALLOON_WIDTH = 470;
constexpr float LARGE_BALLOON_HEIGHT = 120;
constexpr float SMALL_BALLOON_WIDTH = 336;
constexpr float SMALL_BALLOON_HEIGHT = 80;
constexpr float BALLON_LABEL_PADDING = 50;

constexpr int OPEN_TWEEN = 0;
constexpr int CLOSE_TWEEN = 1;

constexpr float ENTER_SECONDS = 0.5f;
constexpr float READ_SECONDS = 3;
constexpr float CLOSE_SECONDS = 0.2f;
constexpr float LEAVE_SECONDS = 0.5f;

}  // namespace

DEFINE_COMPONENT(HomeStoryCtrl);

void HomeStoryCtrl::OnEnable() {
  // Start sets the flag, so an enabling before it leaves the animator alone.
  if (!initialized) return;
  dozuzuAnimator->Play("stand_bake");
  // It may have been hidden before the balloon had opened.
  if (isStay) {
    dozuzuAnimator->SetActive(true);
    balloon->SetActive(true);
  }
}

void HomeStoryCtrl::OnDisable() {
  // Typing may be cut short by the hiding, so the label gets the whole message at once.
  if (label) label->SetText(story);
}

Routine HomeStoryCtrl::PlayAndStay(std::string message, float delay, bool isSmall) {
  // Play reads the flag only after typing, so a message still being typed stays as well.
  isStay = true;
  return Play(std::move(message), delay, isSmall);
}

Routine HomeStoryCtrl::Play(std::string message, float delay, bool isSmall) {
  // The tweens are picked by their order on the balloon's object: the first opens it, the second
  // closes it.
  const auto tweenBalloon = balloon->Object()->GetAll<Tweener>();
  story = std::move(message);
  label->SetText("");
  adjustBalloonWidth(isSmall);
  co_await Seconds(delay);

  dozuzuAnimator->SetActive(true);
  co_await Seconds(ENTER_SECONDS);
  balloon->SetActive(true);
  tweenBalloon.at(OPEN_TWEEN)->Replay();
  co_await TypeOut(this, label, story);
  if (isStay) co_return;

  co_await Seconds(READ_SECONDS);
  tweenBalloon.at(CLOSE_TWEEN)->Replay();
  co_await Seconds(CLOSE_SECONDS);
  dozuzuAnimator->SetTrigger("out");
  co_await Seconds(LEAVE_SECONDS);
}

void HomeStoryCtrl::adjustBalloonWidth(bool isSmall) {
  const Vec2 size =
      isSmall ? Vec2(SMALL_BALLOON_WIDTH, SMALL_BALLOON_HEIGHT) : Vec2(LARGE_BALLOON_WIDTH, LARGE_BALLOON_HEIGHT);
  balloon->SetSize(size);
  // The text keeps clear of the balloon's edges: 470 - 50 gives 420 for the large one, 336 - 50
  // gives 286 for the small one.
  label->SetWidth(size.x - BALLON_LABEL_PADDING);
}

}  // namespace olvane
