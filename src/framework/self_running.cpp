/*
 * Runs timers, effects and motion either in Update, a step each frame, or in routines that Start
 * launches and that wait between steps. Times come from the scene clock's frame delta, except in
 * PlayersCtrl, whose turn per frame makes its speed follow the frame rate.
 */
#include "framework/self_running.h"

#include <algorithm>

#include "engine/scene/clock.h"

namespace olvane {
namespace {

void Rotate(SceneObject& object, Vec3 degrees) {
  // Multiplying on the right turns the object about its own axes. Normalizing keeps rounding
  // errors from building up over many frames.
  object.SetLocalRotation(glm::normalize(object.LocalRotation() * FromEuler(degrees)));
}

template <class T>
T TakeFirst(std::vector<T>& list) {
  T first = list.at(0);
  list.erase(list.begin());
  return first;
}

}  // namespace

DEFINE_COMPONENT(SelfDestroy, FIELDS(LifeTime));
DEFINE_COMPONENT(SelfDisable, FIELDS(LifeTime));
DEFINE_COMPONENT(PlaySequence, FIELDS(EffectTemplates, DelayTimes));
DEFINE_COMPONENT(Move, FIELDS(duration, delay, destination));
DEFINE_COMPONENT(KsTweenEndressRotate, FIELDS(_Play, _Speed, _RotatePosition));
DEFINE_COMPONENT(PlayersCtrl);

void SelfDestroy::Update() {
  LifeTime -= Clock::DeltaTime();
  if (LifeTime < 0) Object()->Destroy();
}

void SelfDisable::Update() {
  duration += Clock::DeltaTime();
  if (duration <= LifeTime) return;
  // Reset before hiding, so that the next showing gets its full time.
  duration = 0;
  SetActive(false);
}

Routine PlaySequence::Play(Ref<PlaySequence> sequence) {
  while (!sequence->DelayTimes.empty()) {
    const float delay = TakeFirst(sequence->DelayTimes);
    // DelayTimes sets the number of rounds, so there must be at least as many templates; at(0)
    // throws on an empty list.
    const Template effectTemplate = TakeFirst(sequence->EffectTemplates);
    co_await Seconds(delay);
    // The sequence may have been destroyed during the wait, and then its remaining effects are
    // dropped.
    if (!sequence) co_return;
    effectTemplate.Instantiate();
  }
}

Routine Move::Run() {
  co_await Seconds(delay);
  // Read after the delay, so the path begins wherever the object is by then.
  const Vec3 start = Object()->Position();
  const Vec3 offset = destination - start;
  for (float elapsed = 0; elapsed <= duration;) {
    // With a duration of 1 and frames of 0.3 seconds it is set to 0, 30, 60 and 90 percent of the
    // way, and the loop ends at 1.2.
    Object()->SetPosition(start + offset * std::min(1.0f, elapsed / duration));
    elapsed += Clock::DeltaTime();
    co_await NextFrame();
  }
}

void KsTweenEndressRotate::Update() {
  if (_Play) Rotate(*Object(), _RotatePosition * _Speed * Clock::DeltaTime());
}

void PlayersCtrl::Update() {
  constexpr float DEGREES_PER_FRAME = 0.4f;
  Rotate(*Object(), {0, DEGREES_PER_FRAME, 0});
}

}  // namespace olvane
