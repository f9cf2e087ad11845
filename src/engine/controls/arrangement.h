#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace olvane {

// What `Table` and `Grid` share: they put their shown children in rows, in the order of their names, and fit their own
// box round them. That happens on `Reposition`, and by itself at the end of a frame in which a child came or went.
class Arrangement : public Component {
  COMPONENT(Arrangement, Component);

 public:
  // The children that it places, in their order.
  std::vector<Ref<SceneObject>> Cells() const;
  // Also repositions the tables and grids inside it, and has the one round it follow.
  void Reposition();
  // At the end of this frame, or of the next in which it is shown.
  void RepositionLater() { stale = true; }

  // 0 for a single row.
  int Columns() const { return columns; }
  void SetColumns(int count) {
    columns = count;
    stale = true;
  }

  // Whether `a` comes before `b`; by default their names in text order.
  using Order = std::function<bool(const SceneObject& a, const SceneObject& b)>;
  void SetOrder(Order order) {
    this->order = std::move(order);
    stale = true;
  }

  Event<> onReposition{this};

 protected:
  // The room of one cell, relative to the cell's position.
  virtual Rect RoomOf(const SceneObject& cell) const = 0;

  void LateUpdate() override;
  void OnLoaded() override;
  void CopyFrom(const Component& original) override;
  void FitBox() override { Arrange(); }
  bool ArrangesChildren() const override { return true; }
  bool SizedByContent() const override { return true; }

 private:
  static void ArrangeBelow(const SceneObject& object);
  void Arrange();
  void Resize(Vec2 size);
  std::size_t Membership() const;

  int columns = 1;
  Vec2 gap{0};
  bool sorted = true;
  bool skipHidden = true;
  // Whether a row with too few cells stands in the middle.
  bool centered = false;
  // Lays the rows from the bottom up, so that the first cell stands lowest.
  bool upward = false;
  // Puts the first cell at the origin, whatever the pivot: for pages that code moves by their width.
  bool firstAtOrigin = false;

  // The template gave a width, which cells can fill and which then stays.
  std::optional<bool> keepsWidth;
  Order order;
  bool stale = true;
  std::size_t arrangedMembership = 0;
};

}  // namespace olvane
