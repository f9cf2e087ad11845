#pragma once

#include <optional>

#include "engine/input/touch_area.h"

namespace olvane {

class ScrollBar;

// Moves the object "content" behind its own box, which a panel on the same object clips. It measures the content by
// itself (see `ExtentOf`), so a list that changes needs no call.
//
// A position is the distance scrolled from the start: x to the right and y downward.
class ScrollView : public TouchArea {
  COMPONENT(ScrollView, TouchArea);

 public:
  ScrollView();
  ~ScrollView() override;

  const Ref<SceneObject>& Content() const { return content; }

  Vec2 Position() const { return position; }
  // The position at the end; 0 on a side where all fits.
  Vec2 Range() const;
  // These three keep within the range, and stop any movement.
  void SetPosition(Vec2 wanted);
  void ResetPosition() { SetPosition(Vec2(0)); }
  // From 0 at the start to 1 at the end.
  void SetAmount(float amount) { SetPosition(Range() * amount); }
  float Amount() const;

  void GlideTo(Vec2 wanted);
  // Brings something inside it as near to the middle as the range allows.
  void CenterOn(const SceneObject& child) { GlideTo(PositionThatCenters(child)); }
  Vec2 PositionThatCenters(const SceneObject& child) const;
  // Of the cells of its table or grid, the one that is nearest to the middle. Null for none.
  Ref<SceneObject> CenteredChild() const { return ChildNearest(position); }
  // Whether a drag ends with a cell in the middle, and at most one view further.
  void SetCenterOnChild(bool value) { centerOnChild = value; }

  bool IsMoving() const { return dragging || goal || velocity != Vec2(0); }
  void StopMoving();

  bool CatchesTouches() const override;
  bool OnWheel(Vec2 notches) override;
  void OnPress(bool down) override;
  void OnDragStart() override;
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;

  Event<> onDragStart{this, "dragStart"};
  Event<> onDragEnd{this, "dragEnd"};
  // In every frame in which the position has changed, for whatever reason.
  Event<> onMove{this, "move"};
  // A drag, and the flight or glide after it, has come to rest.
  Event<> onStop{this, "stop"};

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // 1 on the sides that scroll.
  Vec2 Axes() const;
  Rect View() const;
  Rect ContentExtent() const;
  Vec2 Clamped(Vec2 wanted) const { return glm::clamp(wanted, Vec2(0), Range()); }
  Ref<SceneObject> ChildNearest(Vec2 wanted) const;
  void Advance(float seconds);
  void Glide(float seconds);
  void Fly(float seconds);
  void Place();

  Wired<SceneObject> content{this, "content"};
  Wired<ScrollBar> scrollBar;
  // Room before the start and after the end.
  float margin = 0;
  bool centerOnChild = false;

  Vec2 position{0};
  Vec2 lastPosition{0};
  Vec2 dragOrigin{0};
  Vec2 velocity{0};
  std::optional<Vec2> goal;
  bool dragging = false;
  bool wasMoving = false;
};

}  // namespace olvane
