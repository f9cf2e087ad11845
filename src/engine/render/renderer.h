#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/placement.h"

namespace olvane {

class Drawable;

// Turns the world into a draw list. Nothing else depends on it having run, so frames that nobody sees may skip it.
class Renderer {
 public:
  static Renderer& Get();

  // Good until the next call.
  const DrawList& Draw(PixelSize window);
  // Window pixels for a unit of the screen at the last drawing.
  float PixelsPerScreenUnit() const { return canvas.PixelsPerScreenUnit(); }

 private:
  struct Item {
    Drawable* drawable;
    // The object's, made while it was at hand. Drawing changes no pose, and asks for it a few items ahead.
    const Mat4* transform;
    Rect box;
    int layer;
    int ownDepth;
    float alpha;
    std::optional<Rect> clip;
    const SceneObject* interfaceRoot;
  };

  // An item's place in the drawing order.
  struct Turn {
    int depth;
    float nearness;
    int sequence;
    int item;

    // By the fields in turn. Written out, since the one that the compiler makes of them costs much of a frame's
    // sorting.
    bool operator<(const Turn& other) const {
      if (depth != other.depth) return depth < other.depth;
      if (nearness != other.nearness) return nearness < other.nearness;
      if (sequence != other.sequence) return sequence < other.sequence;
      return item < other.item;
    }
  };

  // Addresses that are only ever prefetched, so they may dangle.
  struct Visit {
    const void* object;
    const void* componentList;
    const void* firstComponent;
    const void* childList;
  };

  void Collect(const SceneObject& object, Inherited inherited);
  void LookAhead(const SceneObject& object);
  void SortFrom(std::size_t first, int depthOfAll);
  void DrawThrough(const Camera& camera);

  Canvas canvas;
  // Kept from frame to frame for their capacity.
  std::vector<Visit> walk, lastWalk;
  // What the drawings of this frame and the last said that they would read again, and where the spans of each drawing,
  // in turn, end. Most say nothing.
  std::vector<Canvas::Span> expected, lastExpected;
  std::vector<std::uint32_t> expectedEnds, lastExpectedEnds;
  std::vector<Item> items;
  std::vector<Turn> turns, cameraTurns;
};

}  // namespace olvane
