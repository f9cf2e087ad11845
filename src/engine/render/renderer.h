#pragma once

#include <cstdint>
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
    // The object's matrix, made while it was at hand. Drawing changes no pose, and asks for it a few items ahead.
    const ObjectState* state;
    const SceneObject* interfaceRoot;
    int layer;
    int ownDepth;
    float alpha;
    // In `clips`, or NO_CLIP.
    int clip;
    // The object's box, taken while the walk had it at hand, so that drawing reads only the matrix of its state.
    Vec2 size, pivot;
  };
  static constexpr int NO_CLIP = -1;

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

  // An object that the walk reaches, in walk order, and what the walk reads of it: kept from frame to frame while the
  // tree stays as it is, so that a frame reads its scene from a few arrays in order.
  struct Node {
    const SceneObject* object;
    ObjectState* state;
    // Of the parent's node; NONE at the top.
    std::uint32_t parent;
    // Past the last node below it.
    std::uint32_t end;
    // Its drawables, in `parts`.
    std::uint32_t firstPart;
    std::uint16_t partCount;
    // How far below the top.
    std::uint16_t level;
  };
  static constexpr std::uint32_t NONE = ~0u;

  void Rebuild();
  void Record(const SceneObject& object, std::uint32_t parent, std::uint16_t level);
  void Collect();
  void LookAhead(std::size_t node);
  void LayOutTurns();
  void DrawThrough(const Camera& camera);

  Canvas canvas;
  std::vector<Node> nodes;
  std::vector<DrawablePart> parts;
  // The tree's version when the nodes were recorded, and the deepest of them.
  std::uint64_t recordedAt = 0;
  std::uint32_t levels = 0;
  // Kept from frame to frame for their capacity: what each level of the walk takes over, the panels not yet left
  // below the top of the tree, and the panels left, in that order.
  std::vector<Inherited> above;
  struct Scope {
    std::uint32_t end;
    std::uint32_t firstItem;
    int depth;
    // The depth of the last run within it.
    int lastDepth = 0;
    bool any = false;
  };
  std::vector<Scope> scopes;
  struct ClosedPanel {
    std::uint32_t first, last;
    int depth;
  };
  std::vector<ClosedPanel> closedPanels;
  // The clip rectangles of this frame, and the one in use at each level of the walk.
  std::vector<Rect> clips;
  std::vector<int> clipAbove;
  // What the drawings of this frame and the last said that they would read again, and where the spans of each drawing,
  // in turn, end. Most say nothing.
  std::vector<Canvas::Span> expected, lastExpected;
  std::vector<std::uint32_t> expectedEnds, lastExpectedEnds;
  std::vector<Item> items;
  // Empty when the items are in drawing order.
  std::vector<Turn> turns, cameraTurns;
  // The items that a camera draws, in turn.
  std::vector<int> drawOrder;
};

}  // namespace olvane
