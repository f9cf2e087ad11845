#include "engine/render/renderer.h"

#include <algorithm>

#include "base/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"

namespace olvane {
namespace {

PerRun<Renderer> renderer;

// Components lie scattered in memory, so a large scene would spend much of its time waiting for the next one.
constexpr std::size_t LOOK_AHEAD = 6;

// The lines that hold `BYTES` from `address`, wherever in a line it starts. Asking for more than is read only crowds
// out what is.
template <std::size_t BYTES>
void Prefetch(const void* address) {
  constexpr std::size_t CACHE_LINE = 64;
  for (std::size_t offset = 0; offset <= BYTES; offset += CACHE_LINE) {
    __builtin_prefetch(static_cast<const char*>(address) + std::min(offset, BYTES - 1));
  }
}

// What drawing reads of a drawable: a sprite's fields end within it. One that reads further, as a label does, says so
// (see Canvas::Expect).
constexpr std::size_t DRAWABLE_BYTES = 192;

void Sort(auto first, auto last) {
  if (!std::is_sorted(first, last)) std::sort(first, last);
}

// Of what a drawing expects to read, the most that is asked for ahead.
constexpr std::size_t MOST_EXPECTED = 512;

void PrefetchUpTo(const void* address, std::size_t bytes) {
  constexpr std::size_t CACHE_LINE = 64;
  for (std::size_t offset = 0; offset < std::min(bytes, MOST_EXPECTED); offset += CACHE_LINE) {
    __builtin_prefetch(static_cast<const char*>(address) + offset);
  }
}

// Turns as the walk leaves them: all as near, and each in sequence at its own place. Those are in order unless a depth
// falls, which is quicker to look for.
void SortCollected(auto first, auto last) {
  const auto falls = [](const auto& turn, const auto& next) { return next.depth < turn.depth; };
  if (std::adjacent_find(first, last, falls) != last) std::sort(first, last);
}

}  // namespace

Renderer& Renderer::Get() { return *renderer; }

const DrawList& Renderer::Draw(PixelSize window) {
  Font::TrimPages();
  items.clear();
  turns.clear();
  std::swap(expected, lastExpected);
  expected.clear();
  std::swap(expectedEnds, lastExpectedEnds);
  expectedEnds.clear();
  if (recordedAt != World::TreeVersion()) Rebuild();
  Collect();

  canvas.BeginFrame(window);
  for (const Camera* camera : Camera::All()) DrawThrough(*camera);
  return canvas.list;
}

// Every link, order, activity and component of the tree raises its version, so the nodes stand until it rises.
void Renderer::Rebuild() {
  nodes.clear();
  parts.clear();
  levels = 0;
  for (const auto& root : World::Roots()) Record(*root, NONE, 0);
  above.resize(levels);
  clipAbove.resize(levels);
  recordedAt = World::TreeVersion();
}

void Renderer::Record(const SceneObject& object, std::uint32_t parent, std::uint16_t level) {
  if (!object.ActiveSelf()) return;
  const auto index = static_cast<std::uint32_t>(nodes.size()), firstPart = static_cast<std::uint32_t>(parts.size());
  for (const auto& component : object.OwnedComponents()) {
    if (Drawable* drawable = Drawable::From(*component)) parts.push_back({drawable, &drawable->State()});
  }
  nodes.push_back({&object, object.StatePointer(), parent, 0, firstPart,
                   static_cast<std::uint16_t>(parts.size() - firstPart), level});
  levels = std::max<std::uint32_t>(levels, level + 1);
  for (const auto& child : object.OwnedChildren()) Record(*child, index, level + 1);
  nodes[index].end = static_cast<std::uint32_t>(nodes.size());
}

// The nodes in turn, as a walk down the tree would take them: what an object takes over is its parent's, one level up,
// and a panel's contents are sorted once the walk has left the last of them.
//
// Most frames need no sorting at all: an interface is drawn in tree order unless a depth falls somewhere. The walk
// watches for that, and only then lays out the turns.
void Renderer::Collect() {
  scopes.assign(1, {NONE, 0, 0});
  closedPanels.clear();
  clips.clear();
  bool falls = false, outsideInterface = false;
  // Things of one scope draw by rising depth, so a depth below the one before means sorting.
  const auto add = [&](Scope& scope, int depth) {
    falls |= scope.any && depth < scope.lastDepth;
    scope.any = true;
    scope.lastDepth = depth;
  };
  const auto closePanelsBefore = [&](std::uint32_t node) {
    while (scopes.size() > 1 && scopes.back().end <= node) {
      const Scope panel = scopes.back();
      scopes.pop_back();
      const auto last = static_cast<std::uint32_t>(items.size());
      if (panel.firstItem == last) continue;
      closedPanels.push_back({panel.firstItem, last, panel.depth});
      // All of a panel is one run at its own depth in the scope round it.
      add(scopes.back(), panel.depth);
    }
  };
  for (std::uint32_t index = 0, count = static_cast<std::uint32_t>(nodes.size()); index < count;) {
    closePanelsBefore(index);
    LookAhead(index);
    const Node& node = nodes[index];
    ObjectState& state = *node.state;
    if (!state.activeSelf) {
      index = node.end;
      continue;
    }
    Inherited& inherited = above[node.level];
    inherited = node.level ? above[node.level - 1] : Inherited();
    const Panel* outerPanel = inherited.panel;
    const bool clipped = inherited.clip.has_value();
    const DrawablePart* own = parts.data() + node.firstPart;
    inherited.Enter(*node.object, state.layer, own, own + node.partCount);
    if (inherited.alpha <= 0) {
      index = node.end;
      continue;
    }
    int& clip = clipAbove[node.level];
    clip = node.level && clipped ? clipAbove[node.level - 1] : NO_CLIP;
    if (!inherited.clip) {
      clip = NO_CLIP;
    } else if (clip == NO_CLIP || clips[clip] != *inherited.clip) {
      clip = static_cast<int>(clips.size());
      clips.push_back(*inherited.clip);
    }
    state.Matrix(node.parent == NONE ? nullptr : nodes[node.parent].state);
    // The object's own drawables are inside its panel.
    if (inherited.panel != outerPanel) {
      scopes.push_back({node.end, static_cast<std::uint32_t>(items.size()), inherited.panelDepth});
    }
    Scope& scope = scopes.back();
    for (const DrawablePart* part = own; part != own + node.partCount; ++part) {
      if (!part->state->enabled || part->state->role == Drawable::Role::Panel) continue;
      const int depth = part->state->OwnDepth().value_or(inherited.depth);
      // Made in place: a copy from the stack waits for the stores before it.
      items.emplace_back(part->drawable, &state, inherited.interfaceRoot, inherited.layer, depth, inherited.alpha, clip,
                         state.size, state.pivot);
      add(scope, depth);
      outsideInterface |= !inherited.interfaceRoot;
    }
    ++index;
  }
  closePanelsBefore(NONE);
  // A 3D scene is sorted by each camera, by the depths of the turns.
  if (falls || outsideInterface) LayOutTurns();
}

// The nodes ahead are the ones read next, and their states lie in order only as far as the objects were made so.
void Renderer::LookAhead(std::size_t node) {
  if (node + LOOK_AHEAD < nodes.size()) Prefetch<sizeof(ObjectState)>(nodes[node + LOOK_AHEAD].state);
}

// Each panel's contents are settled in the order that the walk left the panels, and made one run for the sort of the
// panel round it.
void Renderer::LayOutTurns() {
  for (int item = 0; item < static_cast<int>(items.size()); ++item)
    turns.push_back({items[item].ownDepth, 0, item, item});
  for (const ClosedPanel& panel : closedPanels) {
    SortCollected(turns.begin() + panel.first, turns.begin() + panel.last);
    for (std::uint32_t index = panel.first; index < panel.last; ++index) {
      turns[index].depth = panel.depth;
      turns[index].sequence = static_cast<int>(index);
    }
  }
  SortCollected(turns.begin(), turns.end());
}

void Renderer::DrawThrough(const Camera& camera) {
  const std::uint32_t mask = camera.LayerMask();
  const Mat4 worldToScreen = camera.WorldToScreenMatrix();
  // An interface camera draws the items it sees in the order of the turns, which only a scene's distances change.
  // Without turns the items are in order, and all of them are in the interface, whose depths then matter no more.
  const bool inOrder = turns.empty();
  const auto turnAt = [&](std::size_t at) {
    return inOrder ? Turn{0, 0, static_cast<int>(at), static_cast<int>(at)} : turns[at];
  };
  drawOrder.clear();
  bool reordered = false;
  for (std::size_t at = 0; at < items.size(); ++at) {
    const Turn turn = turnAt(at);
    const Item& item = items[turn.item];
    if (!(mask >> (item.layer & 31) & 1)) continue;
    reordered = reordered || camera.IsPerspective() || !item.interfaceRoot;
    drawOrder.push_back(turn.item);
  }
  if (reordered) {
    cameraTurns.clear();
    for (std::size_t at = 0; at < items.size(); ++at) {
      Turn turn = turnAt(at);
      const Item& item = items[turn.item];
      if (!(mask >> (item.layer & 31) & 1)) continue;
      if (camera.IsPerspective() || !item.interfaceRoot) {
        // A piece of interface that stands in a 3D scene keeps together: all of it is as far away as its root.
        const Mat4& anchor = item.interfaceRoot ? item.interfaceRoot->WorldMatrix() : item.state->worldMatrix;
        turn.nearness = -(worldToScreen * anchor[3]).z;
        turn.depth = item.ownDepth;
      }
      turn.sequence = static_cast<int>(cameraTurns.size());
      cameraTurns.push_back(turn);
    }
    Sort(cameraTurns.begin(), cameraTurns.end());
    for (std::size_t index = 0; index < cameraTurns.size(); ++index) drawOrder[index] = cameraTurns[index].item;
  }

  canvas.BeginCamera(camera);
  for (std::size_t index = 0; index < drawOrder.size(); ++index) {
    if (index + LOOK_AHEAD < drawOrder.size()) {
      const Item& ahead = items[drawOrder[index + LOOK_AHEAD]];
      Prefetch<DRAWABLE_BYTES>(ahead.drawable);
      Prefetch<sizeof(Mat4)>(ahead.state);
    }
    if (const std::size_t ahead = expectedEnds.size() + LOOK_AHEAD; ahead < lastExpectedEnds.size()) {
      for (std::uint32_t span = lastExpectedEnds[ahead - 1]; span < lastExpectedEnds[ahead]; ++span) {
        PrefetchUpTo(lastExpected[span].address, lastExpected[span].bytes);
      }
    }
    const Item& item = items[drawOrder[index]];
    const ObjectState& state = *item.state;
    const bool clipped = item.clip != NO_CLIP;
    const Rect clip = clipped ? ClipOnScreen(clips[item.clip], worldToScreen, state.worldMatrix[3].z) : Rect();
    canvas.BeginObject(state.worldMatrix, item.size, item.pivot, item.alpha, clipped ? &clip : nullptr);
    canvas.expectedCount = 0;
    item.drawable->Draw(canvas);
    for (int span = 0; span < canvas.expectedCount; ++span) expected.push_back(canvas.expected[span]);
    expectedEnds.push_back(static_cast<std::uint32_t>(expected.size()));
  }
}

}  // namespace olvane
