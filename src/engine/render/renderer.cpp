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

// What the walk reads of an object (its pose, matrix, children and components come first), of a component (down
// to the fields that all drawables have), and what drawing reads of a drawable.
constexpr std::size_t OBJECT_BYTES = 256, COMPONENT_BYTES = 128, DRAWABLE_BYTES = 320;

void Sort(auto first, auto last) {
  if (!std::is_sorted(first, last)) std::sort(first, last);
}

// Turns as the walk leaves them: all as near, and each in sequence at its own place. Those are in order unless a depth
// falls, which is quicker to look for.
// Of what a drawing expects to read, the most that is asked for ahead.
constexpr std::size_t MOST_EXPECTED = 512;

void PrefetchUpTo(const void* address, std::size_t bytes) {
  constexpr std::size_t CACHE_LINE = 64;
  for (std::size_t offset = 0; offset < std::min(bytes, MOST_EXPECTED); offset += CACHE_LINE) {
    __builtin_prefetch(static_cast<const char*>(address) + offset);
  }
}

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
  std::swap(walk, lastWalk);
  walk.clear();
  std::swap(expected, lastExpected);
  expected.clear();
  std::swap(expectedEnds, lastExpectedEnds);
  expectedEnds.clear();
  for (const auto& root : World::Roots()) Collect(*root, {});
  SortCollected(turns.begin(), turns.end());

  canvas.BeginFrame(window);
  for (const Camera* camera : Camera::All()) DrawThrough(*camera);
  return canvas.list;
}

void Renderer::Collect(const SceneObject& object, Inherited inherited) {
  if (!object.ActiveSelf()) return;
  LookAhead(object);
  const Panel* outerPanel = inherited.panel;
  inherited.Enter(object);
  if (inherited.alpha <= 0) return;

  const std::size_t first = turns.size();
  for (const auto& component : object.OwnedComponents()) {
    Drawable* drawable = Drawable::From(*component);
    if (!drawable || drawable->GetRole() == Drawable::Role::Panel) continue;
    const int depth = drawable->OwnDepth().value_or(inherited.depth), index = static_cast<int>(items.size());
    items.push_back({drawable, &object.WorldMatrix(), object.Box(), inherited.layer, depth, inherited.alpha,
                     inherited.clip, inherited.interfaceRoot});
    turns.push_back({depth, 0, index, index});
  }
  for (const auto& child : object.OwnedChildren()) Collect(*child, inherited);
  if (inherited.panel != outerPanel) SortFrom(first, inherited.panelDepth);
}

// One frame's walk is nearly always the last one's, which therefore tells what memory is needed next.
void Renderer::LookAhead(const SceneObject& object) {
  if (const std::size_t ahead = walk.size() + LOOK_AHEAD; ahead < lastWalk.size()) {
    Prefetch<OBJECT_BYTES>(lastWalk[ahead].object);
    __builtin_prefetch(lastWalk[ahead].componentList);
    Prefetch<COMPONENT_BYTES>(lastWalk[ahead].firstComponent);
    __builtin_prefetch(lastWalk[ahead].childList);
  }
  const auto& components = object.OwnedComponents();
  walk.push_back({&object, components.data(), components.empty() ? nullptr : components.front().get(),
                  object.OwnedChildren().data()});
}

// Settles the order within a panel, and makes its contents one run for the sort of the panel round it.
void Renderer::SortFrom(std::size_t first, int depthOfAll) {
  SortCollected(turns.begin() + first, turns.end());
  for (std::size_t index = first; index < turns.size(); ++index) {
    turns[index].depth = depthOfAll;
    turns[index].sequence = static_cast<int>(index);
  }
}

void Renderer::DrawThrough(const Camera& camera) {
  const std::uint32_t mask = camera.LayerMask();
  const Mat4 worldToScreen = camera.WorldToScreenMatrix();
  cameraTurns.clear();
  // Copied unchanged, the turns keep the order that they were sorted in.
  bool reordered = false;
  for (Turn turn : turns) {
    const Item& item = items[turn.item];
    if (!(mask >> (item.layer & 31) & 1)) continue;
    if (camera.IsPerspective() || !item.interfaceRoot) {
      // A piece of interface that stands in a 3D scene keeps together: all of it is as far away as its root.
      const Mat4& anchor = item.interfaceRoot ? item.interfaceRoot->WorldMatrix() : *item.transform;
      turn.nearness = -(worldToScreen * anchor[3]).z;
      turn.depth = item.ownDepth;
      reordered = true;
    }
    turn.sequence = static_cast<int>(cameraTurns.size());
    cameraTurns.push_back(turn);
  }
  if (reordered) Sort(cameraTurns.begin(), cameraTurns.end());

  canvas.BeginCamera(camera);
  for (std::size_t index = 0; index < cameraTurns.size(); ++index) {
    if (index + LOOK_AHEAD < cameraTurns.size()) {
      const Item& ahead = items[cameraTurns[index + LOOK_AHEAD].item];
      Prefetch<DRAWABLE_BYTES>(ahead.drawable);
      Prefetch<sizeof(Mat4)>(ahead.transform);
    }
    if (const std::size_t ahead = expectedEnds.size() + LOOK_AHEAD; ahead < lastExpectedEnds.size()) {
      for (std::uint32_t span = lastExpectedEnds[ahead - 1]; span < lastExpectedEnds[ahead]; ++span) {
        PrefetchUpTo(lastExpected[span].address, lastExpected[span].bytes);
      }
    }
    const Item& item = items[cameraTurns[index].item];
    const Rect clip = item.clip ? ClipOnScreen(*item.clip, worldToScreen, (*item.transform)[3].z) : Rect();
    canvas.BeginObject(*item.transform, item.box, item.alpha, item.clip ? &clip : nullptr);
    canvas.expectedCount = 0;
    item.drawable->Draw(canvas);
    for (int span = 0; span < canvas.expectedCount; ++span) expected.push_back(canvas.expected[span]);
    expectedEnds.push_back(static_cast<std::uint32_t>(expected.size()));
  }
}

}  // namespace olvane
