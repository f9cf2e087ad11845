/*
 * Binds the tracks and events of clips to scene objects, and writes the values that a clip has at
 * a given time. Add resolves every target once and groups the tracks into lanes, one for each
 * value they animate; the values are shared by all clips of the player, so Undo knows each one's
 * state from before the first clip touched it. Pose writes lanes and RaiseEvents calls actions;
 * neither does the other's work, so the owner calls both with its own time.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "engine/render/placement.h"

namespace olvane {
namespace {

// Each step is searched from the object that the step before it found, by id first. An empty
// target gives the object itself.
Ref<SceneObject> Follow(Ref<SceneObject> object, const ClipTarget& target, const SourcePlace& place) {
  for (const std::string& step : target) {
    Ref<SceneObject> next = object->FindById(step);
    if (!next) next = object->Find(step);
    if (!next) next = object->FindDeep(step);
    if (!next) throw ContentError(place, "there is no \"" + step + "\" below \"" + object->Name() + "\"");
    object = next;
  }
  return object;
}

// Catches everything, so that a failing action is logged and the events after it are still raised.
// A listener that is gone is passed over.
void Raise(const ClipEvent& event, const Ref<SceneObject>& listener) {
  try {
    if (listener) NamedAction::Find(*listener, event.call)();
  } catch (...) {
    Log::Error(ErrorText(std::current_exception()) + " in " + event.call + " (" + event.place.ToString() + ")");
  }
}

// The grow, no greater than the one that brings the object's box to the nearest edge of its view, unless that is less
// than its size at rest. `now` is the grow that the object stands at.
Vec4 KeptWithinView(const SceneObject& object, Vec4 grow, Vec4 now) {
  constexpr float TINY = 1e-3f;
  const Placement placement(object);
  // At a grow near 0 the size at rest cannot be worked out from the present box, so the grow
  // passes unchanged.
  if (!placement.GetCamera() || now.x < TINY || now.y < TINY) return grow;
  const Rect box = placement.Bounds();
  const Rect view = placement.Clip();
  const Vec2 origin = placement.Bounds(Rect{{0, 0}, {0, 0}}).min;
  float most = std::numeric_limits<float>::infinity();
  // Each side of the box, as far from the origin as it lies at a grow of 1, may reach that side of the view.
  const auto reach = [&](float room, float extent, float grown) {
    // A box that reaches 60 from the origin at a grow of 2 reaches 30 at 1; with 90 of room it may
    // grow to 3. A side that does not extend beyond the origin sets no limit.
    if (extent * grown > TINY) most = std::min(most, room / (extent * grown));
  };
  reach(origin.x - view.min.x, origin.x - box.min.x, 1 / now.x);
  reach(view.max.x - origin.x, box.max.x - origin.x, 1 / now.x);
  reach(origin.y - view.min.y, origin.y - box.min.y, 1 / now.y);
  reach(view.max.y - origin.y, box.max.y - origin.y, 1 / now.y);
  most = std::max(most, 1.0f);
  const float largest = std::max(grow.x, grow.y);
  if (largest <= most) return grow;
  // One factor for all axes keeps the proportions: a grow of 4 by 2 with a limit of 3 becomes 3 by
  // 1.5.
  const float cut = most / largest;
  return {grow.x * cut, grow.y * cut, grow.z * cut, grow.w};
}

}  // namespace

int ClipPlayer::Add(const Ref<SceneObject>& object, ClipPtr clip) {
  root = object;
  BoundClip bound{.clip = std::move(clip)};
  for (const ClipTrack& track : bound.clip->tracks) Bind(track, bound);
  // Relative values build on absolute ones, and nothing may follow the hiding of the whole.
  std::ranges::stable_sort(bound.lanes, {}, [this](const Lane& lane) {
    // False sorts before true: absolute values come first, then relative ones, and last the lane
    // that switches the root's own activity.
    return std::pair(HidesRoot(values[lane.value].animated), values[lane.value].animated.IsRelative());
  });

  for (const ClipEvent& event : bound.clip->events) {
    // One listener for each event, in the same order, since RaiseEvents uses one index for both.
    bound.listeners.push_back(Follow(root, event.target, event.place));
    if (event.optional || NamedAction::Find(*bound.listeners.back(), event.call)) continue;
    throw ContentError(event.place, "no component here or above has the action \"" + event.call + "\"");
  }
  // Added only once all is bound, so a clip that throws above gets no index.
  clips.push_back(std::move(bound));
  return Count() - 1;
}

void ClipPlayer::Bind(const ClipTrack& track, BoundClip& bound) {
  std::optional<AnimatedValue> animated;
  try {
    animated.emplace(Follow(root, track.target, track.place), track.property);
  } catch (const std::invalid_argument& error) {
    throw ContentError(track.place, error.what());
  }
  // Only now is it known that numbers were needed, so the parse error kept by the reader is raised
  // here.
  if (!animated->IsText() && !track.numbers) throw ContentError(track.place, track.whyNotNumbers);

  // Lanes refer to values by index, because the vector may move its elements as it grows.
  const std::size_t index = std::ranges::find(values, *animated, &Value::animated) - values.begin();
  if (index == values.size()) values.push_back({*animated});
  auto lane = std::ranges::find(bound.lanes, index, &Lane::value);
  if (lane == bound.lanes.end()) lane = bound.lanes.insert(lane, {index});
  // The pointer stays good because the bound clip shares ownership of the clip. Tracks arrive
  // sorted by start, which the search in Apply relies on.
  lane->tracks.push_back(&track);
  if (track.numbers) lane->width = std::max(lane->width, track.numbers->Width());
}

bool ClipPlayer::HidesRoot(const AnimatedValue& animated) const {
  return animated.GetKind() == AnimatedValue::Kind::Active && animated.Object() == root;
}

void ClipPlayer::Pose(int index, double time) {
  // The old clip is released before the new one writes, or its relative values would wipe out what
  // the new one sets.
  if (posed && posed != index) Release(clips[*posed]);
  posed = index;
  const Clip& clip = *clips.at(index).clip;
  // Wrapped as a double and only then narrowed, so a loop that has run for long stays exact. Time
  // 7.5 in a loop of length 2 is 1.5.
  const auto within = static_cast<float>(clip.loop ? std::fmod(time, clip.length) : time);
  for (const Lane& lane : clips[index].lanes) Apply(lane, within);
}

void ClipPlayer::Apply(const Lane& lane, float time) {
  Value& value = values[lane.value];
  if (!value.animated.Exists()) return;
  // Of tracks that start at 0, 1 and 3, the one at 1 governs time 2. Before the first start the
  // first track applies, held at its first key.
  const auto later = std::ranges::upper_bound(lane.tracks, time, {}, &ClipTrack::start);
  const ClipTrack& track = later == lane.tracks.begin() ? **later : **(later - 1);

  if (value.animated.IsText()) {
    const Curve::Key* key = &track.texts->KeyAt(track.KeyTime(time));
    // Text is written only when the key changes, so a text that other code sets in between stays
    // until the next key.
    if (std::exchange(value.writtenText, key) != key) value.animated.SetText(key->text);
    return;
  }
  Vec4 numbers = track.numbers->At(track.KeyTime(time));
  // An amount of 0.5 takes a value of 3 with a neutral of 1 to 2.
  if (value.animated.IsRelative()) numbers = glm::mix(value.animated.Neutral(), numbers, track.amount);
  // Kept from the first write until Undo, whichever clips follow.
  if (!value.before) value.before = value.animated.Get();
  if (track.withinView) numbers = KeptWithinView(*value.animated.Object(), numbers, value.animated.Get());
  value.animated.Set(numbers, lane.width);
  // Read back instead of copied from `numbers`, since Undo compares it with what the value then
  // returns. The check is repeated because the value may be gone after the Set.
  if (value.animated.Exists()) value.written = value.animated.Get();
}

void ClipPlayer::Release(const BoundClip& bound) {
  for (const Lane& lane : bound.lanes) {
    Value& value = values[lane.value];
    // Forgetting the key makes the next pose write the text again.
    value.writtenText = nullptr;
    if (value.animated.Exists() && value.animated.IsRelative()) value.animated.Set(value.animated.Neutral());
  }
}

void ClipPlayer::Undo() {
  if (posed) Release(clips[*posed]);
  posed.reset();
  for (Value& value : values) {
    // Cleared even for values that are skipped below, so that the next run notes its own starting
    // point.
    const std::optional<Vec4> before = std::exchange(value.before, std::nullopt);
    AnimatedValue& animated = value.animated;
    // Relative values have already gone back to neutral in Release, and the root's own activity is
    // left as it is.
    if (!before || !animated.Exists() || animated.IsRelative() || HidesRoot(animated)) continue;
    if (animated.Get() == value.written) animated.Set(*before);
  }
}

void ClipPlayer::RaiseEvents(int index, double from, double to, const std::function<bool()>& goOn) const {
  // A handler may add clips, so nothing of `clips` is held across one.
  const ClipPtr clip = GetClip(index);
  if (clip->events.empty()) return;
  const double length = clip->length;
  // `from` may be BEFORE_START, which must not lead to a negative pass. With a length of 2 and an
  // event at 0.5, going from 1.9 to 4.6 covers passes 0 to 2 and raises it at 2.5 and 4.5.
  const int firstPass = clip->loop ? static_cast<int>(std::max(from, 0.0) / length) : 0;
  const int lastPass = clip->loop ? static_cast<int>(to / length) : 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (std::size_t i = 0; i < clip->events.size(); ++i) {
      const double time = pass * length + clip->events[i].time;
      // Leaving out `from` and including `to` lets adjoining spans raise each event once.
      if (time <= from || time > to) continue;
      // Asked before each event, since the handler of the last one may have changed what its owner
      // is playing.
      if (!goOn()) return;
      // The listener is copied because the handler may make `clips` grow and so move the original.
      Raise(clip->events[i], Ref(clips[index].listeners[i]));
    }
  }
}

}  // namespace olvane
