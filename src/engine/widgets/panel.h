#pragma once

#include <optional>

#include "base/geometry.h"
#include "engine/render/drawable.h"

namespace olvane {

// Draws all that is below it as one piece, at its own depth among the things round it; depths inside it count only
// there. It can clip to a rectangle, which stays upright in the world when the panel turns.
class Panel : public Drawable {
  COMPONENT(Panel, Drawable);

 public:
  Role GetRole() const final { return Role::Panel; }

  bool Clips() const { return State().clips; }
  void SetClips(bool value) { MutableState().clips = value; }
  // Moves the clip rectangle away from the object's box.
  Vec2 ClipOffset() const { return clipOffset; }
  void SetClipOffset(Vec2 offset) { clipOffset = offset; }
  // Clips to a local rectangle, by fitting the box to it. The offset still applies.
  void SetClipRegion(Vec2 centre, Vec2 size);
  Rect LocalClip() const;
  Rect WorldClip() const;

 private:
  Vec2 clipOffset{0};
};

}  // namespace olvane
