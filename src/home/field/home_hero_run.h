#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

namespace olvane {

class HomeMeCtrl;

// The hero's run between two partitions of the home field as it turns, a frame at a time: out of sight on the side it
// turns to, then in from the other side to the hero's place. The field owns it and waits the frames; the four points
// are in its template.
class HomeHeroRun {
 public:
  HomeHeroRun(Component* owner, const Ref<HomeMeCtrl>& hero);

  void StartOut(bool isRight);
  // One frame of the run out; false once the hero is out of sight.
  bool StepOut();
  void StartIn(bool isRight);
  // One frame of the run in; false once the hero stands in its place.
  bool StepIn();

 private:
  Component* const owner;
  const Ref<HomeMeCtrl>& hero;
  Wired<SceneObject> leftIn{owner, "leftIn"};
  Wired<SceneObject> leftOut{owner, "leftOut"};
  Wired<SceneObject> rightIn{owner, "rightIn"};
  Wired<SceneObject> rightOut{owner, "rightOut"};
  Vec3 target{};
  // How far the hero turns a frame on the way out, as fast as the frame that began it.
  float turnStep = 0;
};

}  // namespace olvane
