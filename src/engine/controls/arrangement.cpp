/*
 * Lays out in two passes: the first measures the rooms and takes the widest of each column and the
 * tallest of each row, the second puts each cell in the middle of its column and row. The object's
 * own box is resized between them, because the second pass starts from it. `Reposition` works from
 * the innermost arrangements outwards, since an outer one may measure what the inner ones have
 * become. `LateUpdate` calls it when `stale` is set or the hash of the children differs.
 */
#include "engine/controls/arrangement.h"

#include <algorithm>
#include <numeric>

#include "base/sequences.h"
#include "base/text.h"

namespace olvane {

DEFINE_COMPONENT(Arrangement, FIELDS(columns, gap, sorted, skipHidden, centered, upward, firstAtOrigin),
                 ACTIONS(Reposition));

namespace {

// The length of the first `count` spans with the gaps between them.
float Span(const std::vector<float>& lengths, std::size_t count, float gap) {
  // The zero case comes first because `count - 1` is unsigned and would wrap. Three lengths of 10
  // with a gap of 2 give 30 + 4 = 34.
  return count == 0 ? 0 : std::accumulate(lengths.begin(), lengths.begin() + count, 0.0f) + gap * (count - 1);
}

}  // namespace

std::vector<Ref<SceneObject>> Arrangement::Cells() const {
  std::vector<Ref<SceneObject>> cells = Object()->Children();
  std::erase_if(cells, [this](const auto& cell) { return cell->IsDoomed() || (skipHidden && !cell->ActiveSelf()); });
  if (!sorted) return cells;
  if (order) return Seq::Sorted(cells, [this](const auto& a, const auto& b) { return order(*a, *b); });
  return Seq::Sorted(cells, [](const auto& a, const auto& b) { return CompareText(a->Name(), b->Name()) < 0; });
}

void Arrangement::Reposition() {
  const Vec2 sizeBefore = Object()->Size();
  ArrangeBelow(*Object());
  Arrange();
  const Ref<SceneObject> parent = Object()->Parent();
  const Ref<Arrangement> outer = parent ? parent->GetInParent<Arrangement>() : nullptr;
  if (outer && Object()->Size() != sizeBefore) outer->RepositionLater();
  onReposition();
}

void Arrangement::LateUpdate() {
  if (stale || Membership() != arrangedMembership) Reposition();
}

void Arrangement::OnLoaded() {
  if (!keepsWidth) keepsWidth = Object()->Size().x > 0;
}

void Arrangement::CopyFrom(const Component& original) {
  // A value set here, even false, keeps `OnLoaded` from mistaking the width that the original was
  // fitted to for one that the template gave.
  keepsWidth = static_cast<const Arrangement&>(original).keepsWidth.value_or(false);
}

void Arrangement::Resize(Vec2 size) {
  Object()->SetSize({keepsWidth.value_or(false) ? Object()->Size().x : size.x, size.y});
}

void Arrangement::ArrangeBelow(const SceneObject& object) {
  for (const auto& child : object.OwnedChildren()) {
    if (!child->ActiveSelf()) continue;
    ArrangeBelow(*child);
    const Ref<Arrangement> inner = child->Get<Arrangement>();
    if (inner && inner->Enabled()) inner->Arrange();
  }
}

void Arrangement::Arrange() {
  // A layout made while hidden is made again once shown.
  stale = !ActiveInHierarchy();
  arrangedMembership = Membership();
  const std::vector<Ref<SceneObject>> cells = Cells();
  if (cells.empty()) return Resize(Vec2(0));

  // Seven cells in three columns make (7 + 3 - 1) / 3 = 3 rows.
  const std::size_t perRow = columns > 0 ? columns : cells.size();
  std::vector<Rect> rooms;
  // A column that no cell reaches is as wide as the first cell, so that a short list starts where a long one does.
  std::vector<float> widths(perRow, 0), heights((cells.size() + perRow - 1) / perRow, 0);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Vec2 size = rooms.emplace_back(RoomOf(*cells[i])).Size();
    widths[i % perRow] = std::max(widths[i % perRow], size.x);
    heights[i / perRow] = std::max(heights[i / perRow], size.y);
  }
  if (cells.size() < perRow) std::fill(widths.begin() + cells.size(), widths.end(), widths.front());

  const Vec2 size(Span(widths, perRow, gap.x), Span(heights, heights.size(), gap.y));
  Resize(size);
  if (firstAtOrigin && size.x > 0 && size.y > 0) {
    Object()->SetPivot({widths.front() / 2 / size.x, 1 - heights.front() / 2 / size.y});
  }

  // Read after the resize and the pivot, which both move its edges.
  const Rect box = Object()->Box();
  float top = box.max.y;
  for (std::size_t step = 0; step < heights.size(); ++step) {
    const std::size_t row = upward ? heights.size() - 1 - step : step;
    const std::size_t count = std::min(perRow, cells.size() - row * perRow);
    float left = box.Center().x - Span(widths, centered ? count : perRow, gap.x) / 2;
    // A kept width may exceed the row, which then starts at the left edge instead of standing in
    // the middle.
    if (columns == 0 && !centered) left = box.min.x;
    for (std::size_t column = 0; column < count; ++column) {
      const std::size_t i = row * perRow + column;
      // The middle of the room goes there, not the cell's origin: a room from 0 to 40 puts the
      // origin 20 further left.
      const Vec2 position = Vec2(left + widths[column] / 2, top - heights[row] / 2) - rooms[i].Center();
      cells[i]->SetLocalPosition(position.x, position.y);
      left += widths[column] + gap.x;
    }
    top -= heights[row] + gap.y;
  }
}

// Depends on which children there are and on their order, not on whether they are shown, so hiding
// one does not change it.
std::size_t Arrangement::Membership() const {
  std::size_t hash = 0;
  for (const auto& child : Object()->OwnedChildren()) {
    if (!child->IsDoomed()) hash = hash * 31 + std::hash<const void*>()(child.get());
  }
  return hash;
}

}  // namespace olvane
