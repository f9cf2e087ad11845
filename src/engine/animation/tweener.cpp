/*
 * Drives tweens that live on objects as components. Update spends the delay, moves the factor
 * between 0 and 1 and calls Sample, which eases the factor and hands it to the Show of the
 * concrete class. The controls change the same factor, direction and waiting time, and `rewound`
 * tells Play that a reset came last. The Begin functions set both ends before BeginOnce, because
 * that shows a value at once.
 */
#include "engine/animation/tweener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/clock.h"

namespace olvane {

DEFINE_COMPONENT(Tweener, FIELDS(duration, delay, mode, ease, curve, realTime, group));
DEFINE_COMPONENT(TweenAlpha, FIELDS(from, to));
DEFINE_COMPONENT(TweenColor, FIELDS(from, to));
DEFINE_COMPONENT(TweenPosition, FIELDS(from, to, relative));
DEFINE_COMPONENT(TweenScale, FIELDS(from, to));
DEFINE_COMPONENT(TweenRotation, FIELDS(from, to));
DEFINE_COMPONENT(TweenSize, FIELDS(from, to));
DEFINE_COMPONENT(TweenClip, FIELDS(clip));

std::vector<Ref<Tweener>> Tweener::InGroup(const SceneObject& object, int group) {
  std::vector<Ref<Tweener>> tweeners = object.GetAll<Tweener>();
  std::erase_if(tweeners, [group](const Ref<Tweener>& tweener) { return tweener->group != group; });
  return tweeners;
}

void Tweener::Play(bool forward) {
  reverse = !forward;
  // Only after a reset does the direction choose the end; a tweener stopped at 0.4 and played in
  // reverse runs from 0.4 down to 0.
  if (rewound) factor = forward ? 0 : 1;
  // Must come before enabling: a tweener that is already playing turns round without waiting
  // through its delay again.
  if (!Enabled()) waited = 0;
  SetEnabled(true);
  Sample();
}

void Tweener::ResetToBeginning() {
  // In PingPong, reverse may merely mean the way back, so it does not count as a chosen direction.
  reverse = reverse && Enabled() && mode != Style::PingPong;
  factor = reverse ? 1 : 0;
  waited = 0;
  rewound = true;
  Sample();
}

void Tweener::Replay() {
  reverse = false;
  ResetToBeginning();
  PlayForward();
}

Wait Tweener::Finished() {
  // Holds a Ref, so that the wait also ends when the tweener is destroyed.
  return While([self = Ref(this)] { return self && self->IsPlaying(); });
}

void Tweener::SetFactor(float value) {
  factor = std::clamp(value, 0.0f, 1.0f);
  rewound = false;
  Sample();
}

void Tweener::BeginOnce(float seconds) {
  duration = seconds;
  delay = 0;
  mode = Style::Once;
  // Begin may reuse a tweener, whose earlier handlers would otherwise hear of this run too; new
  // ones must be added after Begin.
  onFinished.Clear();
  if (seconds > 0) return Replay();
  SetFactor(1);
  Stop();
}

void Tweener::Update() {
  const float elapsed = realTime ? Clock::RealDeltaTime() : Clock::DeltaTime();
  // The part of the frame that the delay takes: with a delay of 0.5, 0.4 waited and a frame of
  // 0.3, it is 0.1, and the other 0.2 moves the factor.
  const float waiting = std::clamp(delay - waited, 0.0f, elapsed);
  waited += waiting;
  if (waiting > 0 && waiting == elapsed) return;

  rewound = false;
  const double step = duration > 0 ? static_cast<double>(elapsed - waiting) / duration : 1;
  factor += reverse ? -step : step;
  // Whole passes beyond the range. In PingPong, 1.3 has one pass and becomes 0.7 in reverse; -0.2
  // has -1 and becomes 0.2 going forward. In Loop, 1.3 becomes 0.3 and -0.2 becomes 0.8.
  const double passes = std::floor(factor);
  bool ended = false;
  if (mode == Style::Once) {
    ended = reverse ? factor <= ClipPlayer::SLACK : factor >= 1 - ClipPlayer::SLACK;
    if (ended) factor = reverse ? 0 : 1;
  } else if (mode == Style::PingPong && std::fmod(passes, 2) != 0) {
    factor = 1 - (factor - passes);
    reverse = !reverse;
  } else {
    factor -= passes;
  }
  // Stops before the handlers run, so that one of them can start the tweener again, and samples
  // first so that they find the final value.
  if (ended) Stop();
  Sample();
  if (ended) onFinished();
}

void Tweener::Sample() { Show(curve.Empty() ? Eased(ease, Factor()) : curve.Evaluate(Factor())); }

Ref<TweenAlpha> TweenAlpha::Begin(const Ref<SceneObject>& object, float seconds, float to) {
  const Ref<TweenAlpha> tween = object->GetOrAdd<TweenAlpha>();
  tween->from = AnimatedValue(object, "alpha").Get().x;
  tween->to = to;
  tween->BeginOnce(seconds);
  return tween;
}

void TweenAlpha::Show(float progress) { AnimatedValue(Object(), "alpha").Set(Vec4(std::lerp(from, to, progress))); }

Ref<TweenColor> TweenColor::Begin(const Ref<SceneObject>& object, float seconds, Color to) {
  const Ref<TweenColor> tween = object->GetOrAdd<TweenColor>();
  tween->from = FromNumbers<Color>(AnimatedValue(object, "color").Get());
  tween->to = to;
  tween->BeginOnce(seconds);
  return tween;
}

void TweenColor::OnLoaded() { const AnimatedValue mustExist(Object(), "color"); }

void TweenColor::Show(float progress) {
  AnimatedValue(Object(), "color").Set(glm::mix(ToNumbers(from), ToNumbers(to), progress));
}

Ref<TweenPosition> TweenPosition::Begin(const Ref<SceneObject>& object, float seconds, Vec3 to) {
  const Ref<TweenPosition> tween = object->GetOrAdd<TweenPosition>();
  tween->from = object->LocalPosition();
  tween->to = to;
  // A reused tweener may have been relative, while `from` and `to` are local positions here.
  tween->relative = false;
  tween->BeginOnce(seconds);
  return tween;
}

void TweenPosition::Show(float progress) {
  AnimatedValue(Object(), relative ? "offset" : "position").Set(ToNumbers(glm::mix(from, to, progress)));
}

Ref<TweenScale> TweenScale::Begin(const Ref<SceneObject>& object, float seconds, Vec3 to) {
  const Ref<TweenScale> tween = object->GetOrAdd<TweenScale>();
  tween->from = object->LocalScale();
  tween->to = to;
  tween->BeginOnce(seconds);
  return tween;
}

void TweenScale::Show(float progress) {
  Vec3 scale = glm::mix(from, to, progress);
  // "1.2 0.8" says nothing of z, and a scale of 0 there would leave the object without an inverse.
  if (scale.z == 0) scale.z = 1;
  Object()->SetLocalScale(scale);
}

void TweenRotation::Show(float progress) {
  // Three equal angles count as one number about z: 90 90 90 becomes 0 0 90.
  const auto angles = [](Vec3 given) { return given == Vec3(given.z) ? Vec3(0, 0, given.z) : given; };
  Object()->SetLocalEuler(glm::mix(angles(from), angles(to), progress));
}

void TweenSize::Show(float progress) {
  Vec2 size = Object()->Size();
  for (const int side : {0, 1}) {
    if (from[side] != 0 || to[side] != 0) size[side] = std::lerp(from[side], to[side], progress);
  }
  Object()->SetSize(size);
}

bool TweenClip::ReadChild(const TemplateNode::Pointer& node) {
  if (node->name != "Clip") return false;
  keys = Clips::Read(node);
  return true;
}

void TweenClip::CopyFrom(const Component& original) { keys = static_cast<const TweenClip&>(original).keys; }

void TweenClip::OnLoaded() {
  // A <Clip> read from inside the element wins over the name.
  if (!keys) keys = Clips::Named(clip);
  if (!keys) throw std::invalid_argument("no clip is named \"" + clip + "\"");
  // The constructor's -1 marks a duration that was not given; an explicit 0 stays.
  if (duration < 0) duration = keys->length;
  player.Add(Object(), keys);
}

void TweenClip::Show(float progress) {
  // Before OnLoaded has filled the player, `keys` may still be null.
  if (player.Count() == 0) return;
  const double time = static_cast<double>(progress) * keys->length;
  player.Pose(0, time);
  // Remembers how far events have been raised. At time 0 the mark goes back to BEFORE_START, ready
  // for a fresh pass.
  const double from = std::exchange(raisedUpTo, time > 0 ? time : ClipPlayer::BEFORE_START);
  if (time <= 0) return;
  // In a clip of length 2, going from 1.8 to 0.1 raises the events from 1.8 to the end, then those
  // from the start to 0.1.
  const bool wrapped = mode == Style::Loop && time < from;
  if (wrapped) player.RaiseEvents(0, from, keys->length, [] { return true; });
  player.RaiseEvents(0, wrapped ? ClipPlayer::BEFORE_START : from, time, [] { return true; });
}

}  // namespace olvane
