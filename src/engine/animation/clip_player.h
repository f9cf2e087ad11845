#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/animated_value.h"
#include "engine/animation/clip.h"

namespace olvane {

// Ties clips to an object and those below it, and poses them. Its owner keeps the time, which for a looping clip
// goes on rising.
class ClipPlayer {
 public:
  // The time "before 0", from which events at 0 are still to come.
  static constexpr double BEFORE_START = -1;
  // Frame times are sums of rounded steps; without this a clip of a whole number of frames could take one more.
  static constexpr double SLACK = 1e-5;

  // Throws ContentError for a target, a field or an action that is not there. Returns the clip's index.
  int Add(const Ref<SceneObject>& root, ClipPtr clip);
  int Count() const { return static_cast<int>(clips.size()); }
  const ClipPtr& GetClip(int index) const { return clips.at(index).clip; }

  // Relative values of the clip posed before go back to rest; other values stay as that clip left them.
  void Pose(int index, double time);
  // Raises the events after `from` up to and including `to`, in order, for as long as `goOn` allows.
  void RaiseEvents(int index, double from, double to, const std::function<bool()>& goOn) const;
  // Puts back the numbers that the clips have changed, unless something else has changed them since.
  void Undo();

 private:
  struct Value {
    AnimatedValue animated;
    std::optional<Vec4> before;
    Vec4 written{0};
    const Curve::Key* writtenText = nullptr;
  };

  // The tracks of one clip on one value. The one that started last governs it.
  struct Lane {
    std::size_t value;
    std::vector<const ClipTrack*> tracks;
    int width = 1;
  };

  struct BoundClip {
    ClipPtr clip;
    std::vector<Lane> lanes;
    // For each event, where the search for its action begins.
    std::vector<Ref<SceneObject>> listeners;
  };

  void Bind(const ClipTrack& track, BoundClip& bound);
  void Apply(const Lane& lane, float time);
  void Release(const BoundClip& bound);
  bool HidesRoot(const AnimatedValue& animated) const;

  Ref<SceneObject> root;
  std::vector<Value> values;
  std::vector<BoundClip> clips;
  std::optional<int> posed;
};

}  // namespace olvane
