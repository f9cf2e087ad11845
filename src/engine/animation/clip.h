#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/content/template_node.h"

namespace olvane {

// The way from the animated object to another: at each step an id, a path or a name.
using ClipTarget = std::vector<std::string>;

// The keys of one value of one object, and where they lie in their clip.
struct ClipTrack {
  // The time on its keys at a time of the clip.
  float KeyTime(float clipTime) const;
  // Where it ends; for one that repeats for ever, where its first pass does.
  float End() const;

  ClipTarget target;
  std::string property;
  // Which of the two applies is known only once the property is found.
  std::shared_ptr<const Curve> numbers;
  std::shared_ptr<const Curve> texts;
  std::string whyNotNumbers;
  float start = 0;
  // Seconds of the clip for one second of the keys.
  float stretch = 1;
  // The length of one pass, in the keys' time, and how many there are (may be infinite).
  float period = 0;
  float passes = 1;
  // Scales a relative value.
  float amount = 1;
  // A grow that would carry its object past the edges of the view that shows it stops at them.
  bool withinView = false;
  SourcePlace place;
};

struct ClipEvent {
  float time = 0;
  // "OnHit" or "PlaySound(3)".
  std::string call;
  ClipTarget target;
  // The action may be missing, or belong to a component that is added later.
  bool optional = false;
  SourcePlace place;
};

// Keyframes and events, not yet tied to any object. See docs/animation.md for how one is written.
struct Clip {
  // It loops, or a track of it goes on after its end.
  bool NeverRests() const;

  std::string name;
  float length = 0;
  bool loop = false;
  // Both in the order of time.
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
};

using ClipPtr = std::shared_ptr<const Clip>;

// All of these throw ContentError on a faulty clip.
namespace Clips {

// From the files of content/clips. Null for none.
ClipPtr Named(std::string_view name);
std::vector<std::string> Names();
// Adds those of a <Clips> element to the shared ones.
void Add(const TemplateNode& root);
// A <Clip> or a <State>.
ClipPtr Read(const TemplateNode::Pointer& node);
// Lets go now of the clips of templates that are gone, as the cache does by itself every few pages' worth of reads:
// for a count of the heap that the sweep's turn should not sway.
void LetGoOfGone();

}  // namespace Clips

// Throws ContentError for an attribute that is not among the blank-separated names.
void AllowOnlyAttributes(const TemplateNode& node, std::string_view names);

}  // namespace olvane
