#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

// The line that tells a player when the rings ask for a tap. The battle's first attack brings it up before its first
// ring closes, and so would a miss before it; it stays until a target is hit, and it stands only while the player
// attacks, since it speaks of the rings and through the dragon's rage and blow nothing can be tapped. The tutorial
// teaches the same with its practice, so it never comes there. The boss battle page owns it and tells it of each
// target and each phase.
class HomeBossMissHint {
 public:
  explicit HomeBossMissHint(Component* owner) : line{owner, "missHint"} {}

  // A target's window has closed, hit or not.
  void NoteTarget(bool hit);
  // A phase begins: `attacking` for the player's attack, `over` for the battle's end.
  void EnterPhase(bool attacking, bool over);
  bool Shows() const { return line->ActiveSelf(); }

 private:
  Wired<SceneObject> line;
  bool given = false;
  // Given and not yet answered by a hit: it shows again with the player's next attack.
  bool owed = false;
};

}  // namespace olvane
