/*
 * Runs one clip at a time on a clock that Play sets, poses the object through ClipPlayer and
 * raises the clip's events as they are passed. Play only sets up the state; Update moves the time,
 * poses, raises events and finishes, and LateUpdate poses what Update has not posed yet. Handlers
 * may play or stop something in the midst of an update, and a change of `generation` shows it.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/clock.h"

namespace olvane {

DEFINE_COMPONENT(Animation, FIELDS(clip, autoPlay, speed, realTime, delay, phase), ACTIONS(PlayClip));

Ref<Animation> Animation::PlayOn(const Ref<SceneObject>& object, std::string_view name) {
  const Ref<Animation> animation = object->GetOrAdd<Animation>();
  animation->Play(name);
  return animation;
}

void Animation::Play(std::string_view name) {
  current = IndexOf(name);
  // With a delay of 0.5 and no phase the time starts at -0.5, and the first pose is held until it
  // reaches 0.
  time = phase - delay;
  raisedUpTo = phase > 0 ? phase : ClipPlayer::BEFORE_START;
  playing = true;
  lingering = posed = false;
  ++generation;
}

void Animation::Stop() {
  playing = lingering = false;
  ++generation;
}

float Animation::Length(std::string_view name) { return player.GetClip(IndexOf(name))->length; }

Wait Animation::Finished() {
  return While([self = Ref(this)] { return self && self->playing; });
}

int Animation::IndexOf(std::string_view name) {
  if (name.empty()) name = clip.empty() && !ownClips.empty() ? ownClips.front()->name : clip;
  for (int index = 0; index < player.Count(); ++index) {
    if (player.GetClip(index)->name == name) return index;
  }
  const ClipPtr shared = Clips::Named(name);
  if (!shared) throw std::invalid_argument("no clip is named \"" + std::string(name) + "\"");
  return player.Add(Object(), shared);
}

bool Animation::ReadChild(const TemplateNode::Pointer& node) {
  if (node->name != "Clip") return false;
  ownClips.push_back(Clips::Read(node));
  return true;
}

void Animation::CopyFrom(const Component& original) { ownClips = static_cast<const Animation&>(original).ownClips; }

void Animation::OnLoaded() {
  // Own clips go in first, so they win over a shared clip of the same name. Looking up the default
  // right after makes an unknown name throw on loading.
  for (const ClipPtr& own : ownClips) player.Add(Object(), own);
  if (HasDefault()) IndexOf({});
}

void Animation::OnEnable() {
  if (!std::exchange(wasShown, true) && autoPlay && !playing && HasDefault()) Play();
}

void Animation::Update() {
  if (!playing && !lingering) return;
  const ClipPtr playingClip = player.GetClip(current);
  time += (realTime ? Clock::RealDeltaTime() : Clock::DeltaTime()) * std::max(speed, 0.0f);
  if (lingering) return player.Pose(current, time);
  const bool ended = !playingClip->loop && time + ClipPlayer::SLACK >= playingClip->length;
  if (ended) time = std::max<double>(time, playingClip->length);

  // A handler can call Play and so change `current` and `time`, hence the copies.
  const int index = current;
  const double now = time;
  const double from = now < 0 ? now : std::exchange(raisedUpTo, now);
  posed = true;
  player.Pose(index, std::max(now, 0.0));
  const auto undisturbed = [this, started = generation] { return generation == started; };
  player.RaiseEvents(index, from, now, undisturbed);
  if (!ended || !undisturbed()) return;
  // `playing` is cleared before the finish handlers run, so that one of them can start the next
  // clip.
  lingering = std::exchange(playing, false) && playingClip->NeverRests();
  onFinished();
}

// What was started in this frame shows its first pose in this frame.
void Animation::LateUpdate() {
  if (playing && !std::exchange(posed, true)) player.Pose(current, std::max(time, 0.0));
}

void Animation::OnDisable() {
  // Switching off this component alone keeps the clip where it is.
  if (ActiveInHierarchy()) return;
  wasShown = false;
  Stop();
  player.Undo();
}

}  // namespace olvane
