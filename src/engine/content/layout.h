#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace olvane {

class SceneObject;

// What a template says of one object's size and place. It is worked out once, into plain sizes and local positions.
struct LayoutBox {
  struct Length {
    enum class Kind { Auto, Fixed, Fill, Fit };

    Kind kind = Kind::Auto;
    // The length if fixed; what to leave free if filling.
    float amount = 0;
  };

  // Returns whether the attribute is one of layout.
  bool Read(std::string_view attribute, std::string_view value);
  // Gives the object the sizes that are known, so that its components can tell which are left to them.
  void Prepare(bool sizedByContent, const LayoutBox* parent);
  // `spansParent` is false for a cell of a table or a grid.
  void Apply(const Rect& parentBox, bool spansParent);
  // Has each row and column below keep lining its children up as they change (see `LineUp`). `placedByParent` is true
  // for the top of a tree that a table or a grid places.
  void KeepLineUps(const LayoutBox* parent, bool placedByParent = false) const;

  SceneObject* object = nullptr;
  std::vector<LayoutBox> children;
  // 0 for a row, 1 for a column.
  std::optional<int> flowAxis;
  // Of a table or a grid, which places the children and fits its own box.
  std::function<void()> arrange;

 private:
  bool InFlowOf(const LayoutBox& parent) const { return parent.flowAxis && !anchor; }
  // A hidden child of a row or a column takes no room in it.
  bool TakesRoomIn(const LayoutBox& parent) const;
  float Extent(int axis) const;
  float Inset(int axis) const { return paddingLow[axis] + paddingHigh[axis]; }
  void SetLength(int axis, float value) const;
  void Measure(int axis, std::optional<float> room, bool spansRoom);
  void MeasureFilling(int axis);
  float ContentExtent(int axis) const;
  void PlaceChildren(int axis) const;
  void PlaceFlow(int axis, float low, float high) const;
  void PlaceWithin(int axis, float low, float high, float share) const;

  std::array<Length, 2> lengths;
  std::optional<Vec2> anchor;
  std::optional<Vec2> pivot;
  Vec2 offset{0};
  // Where the children of a row or a column gather.
  Vec2 align{0.5f};
  bool spread = false;
  bool followsContent = false;
  // The sides that were fitted round the children.
  std::array<bool, 2> fitted{false, false};
  float gap = 0;
  Vec2 paddingLow{0};
  Vec2 paddingHigh{0};
};

}  // namespace olvane
