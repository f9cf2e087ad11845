/*
 * Turns a box's attributes into the sizes and positions of scene objects. Prepare works from the
 * attributes already read and sets the pivot and the first sizes; Apply then measures and places
 * the whole tree. Measuring hands room down and brings content sizes back up, and placing follows
 * because it needs the final extents. KeepLineUps hands rows and columns to LineUp with what
 * measuring found. Axis 0 is x and axis 1 is y, which points up.
 */
#include "engine/content/layout.h"

#include <algorithm>

#include "engine/content/line_up.h"
#include "engine/content/values.h"
#include "engine/scene/scene_object.h"

namespace olvane {
namespace {

using Length = LayoutBox::Length;
using Kind = Length::Kind;

Length ReadLength(std::string_view text) {
  if (text == "auto") return {};
  if (text == "fit") return {Kind::Fit};
  // What follows "fill" is kept with its sign turned: "fill-20" gives an amount of 20, which
  // Measure takes off the room, so 300 becomes 280.
  if (text.starts_with("fill")) return {Kind::Fill, text == "fill" ? 0 : -ParseValue<float>(text.substr(4))};
  return {Kind::Fixed, ParseValue<float>(text)};
}

// "top-left", "center", or the two shares themselves.
Vec2 ReadSpot(std::string_view text) {
  if (text.find_first_of("0123456789") != text.npos) return ParseValue<Vec2>(text);
  // A side sets just its own axis, so "top" alone gives (0.5, 1) and "left" gives (0, 0.5).
  Vec2 spot(0.5f);
  for (const std::string_view word : SplitWords(text, "- ")) {
    if (word == "left" || word == "right") {
      spot.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      spot.y = word == "top";
    } else if (word != "center") {
      ThrowBadValue(text, "a side or a corner");
    }
  }
  return spot;
}

}  // namespace

bool LayoutBox::Read(std::string_view attribute, std::string_view value) {
  if (attribute == "size") {
    const std::vector<std::string_view> words = SplitWords(value);
    if (words.empty() || words.size() > 2) ThrowBadValue(value, "a width and a height");
    lengths = {ReadLength(words.front()), ReadLength(words.back())};
  } else if (attribute == "width" || attribute == "height") {
    lengths[attribute == "height"] = ReadLength(value);
  } else if (attribute == "x" || attribute == "y") {
    offset[attribute == "y"] = ParseValue<float>(value);
  } else if (attribute == "pos") {
    const Vec3 position = ParseValue<Vec3>(value);
    offset = position;
    object->SetLocalPosition(position);
  } else if (attribute == "anchor") {
    anchor = value == "fill" ? Vec2(0.5f) : ReadSpot(value);
    // This replaces both lengths: a size read earlier is lost, while a width read later still
    // wins.
    if (value == "fill") lengths.fill({Kind::Fill});
  } else if (attribute == "pivot") {
    pivot = ReadSpot(value);
  } else if (attribute == "padding") {
    const auto sides = ParseValue<std::vector<float>>(value);
    // Four numbers go left, top, right, bottom, so "4 8 12 16" gives low (4, 16) and high (12, 8).
    paddingLow = sides.size() == 4 ? Vec2(sides[0], sides[3]) : ParseValue<Vec2>(value);
    paddingHigh = sides.size() == 4 ? Vec2(sides[2], sides[1]) : paddingLow;
  } else if (flowAxis && attribute == "gap") {
    gap = ParseValue<float>(value);
  } else if (flowAxis && attribute == "align") {
    align = ReadSpot(value);
  } else if (flowAxis && attribute == "spread") {
    spread = ParseValue<bool>(value);
  } else {
    return false;
  }
  return true;
}

void LayoutBox::Prepare(bool sizedByContent, const LayoutBox* parent) {
  followsContent = sizedByContent;
  // The pivot is the point that stays put when the content changes the size. Taken from the spot
  // that places the box, it keeps the box there: with (0, 1) it grows rightwards and down.
  if (sizedByContent && !pivot) pivot = parent && InFlowOf(*parent) ? parent->align : anchor;
  if (pivot) object->SetPivot(*pivot);
  for (const int axis : {0, 1}) {
    if (lengths[axis].kind == Kind::Fixed) SetLength(axis, lengths[axis].amount);
    if (lengths[axis].kind == Kind::Fill) SetLength(axis, 1);
  }
}

// All widths come before any height, since a text's height follows from its width.
void LayoutBox::Apply(const Rect& parentBox, bool spansParent) {
  for (const int axis : {0, 1}) Measure(axis, parentBox.Size()[axis], spansParent);
  for (const int axis : {0, 1}) {
    PlaceWithin(axis, parentBox.min[axis], parentBox.max[axis], anchor.value_or(Vec2(0.5f))[axis]);
    // Without an anchor the plain offset counts, and it replaces what PlaceWithin has just set.
    if (!anchor) object->SetLocalPosition(offset.x, offset.y);
    PlaceChildren(axis);
  }
}

void LayoutBox::KeepLineUps(const LayoutBox* parent, bool placedByParent) const {
  if (flowAxis && !arrange) {
    // The fits are what Measure last stored in fitted, so this counts on an Apply before it.
    LineUp::Plan plan{.axis = *flowAxis,
                      .gap = gap,
                      .align = align,
                      .spread = spread,
                      .paddingLow = paddingLow,
                      .paddingHigh = paddingHigh,
                      .fits = {fitted[0], fitted[1]}};
    // A row, a column or a table round this one places it again itself.
    if (parent ? !parent->flowAxis && !parent->arrange : !placedByParent)
      plan.keeps = anchor ? anchor : pivot ? std::nullopt : std::optional(align);
    for (const LayoutBox& child : children) {
      const bool filling[] = {child.lengths[0].kind == Kind::Fill, child.lengths[1].kind == Kind::Fill};
      plan.cells.push_back({.object = child.object,
                            .offset = child.offset,
                            .anchor = child.anchor,
                            .fills = {filling[0], filling[1]},
                            .leaves = {child.lengths[0].amount, child.lengths[1].amount}});
    }
    LineUp::Keep(*object, std::move(plan));
  }
  for (const LayoutBox& child : children) child.KeepLineUps(this);
}

// An inactive child adds neither its extent nor a gap, and the others close up over it.
bool LayoutBox::TakesRoomIn(const LayoutBox& parent) const { return InFlowOf(parent) && object->ActiveSelf(); }

float LayoutBox::Extent(int axis) const { return object->Size()[axis] * std::abs(object->LocalScale()[axis]); }

void LayoutBox::SetLength(int axis, float value) const {
  Vec2 size = object->Size();
  size[axis] = std::max(value, 0.0f);
  object->SetSize(size);
}

void LayoutBox::Measure(int axis, std::optional<float> room, bool spansRoom) {
  const Length& length = lengths[axis];
  if (arrange) {
    if (room && length.kind == Kind::Fill) SetLength(axis, *room - length.amount);
    if (length.kind == Kind::Fixed || length.kind == Kind::Fill) room = object->Size()[axis];
    for (LayoutBox& child : children) child.Measure(axis, room, false);
    // This runs once per axis, so in the width pass the children's heights have not been measured
    // in this round.
    return arrange();
  }
  // A text that is still empty must stay free to grow.
  const bool hasNaturalSize = followsContent || object->Size()[axis] != 0;
  // While this stays false, the content decides the size further down. That is so for "fit", and
  // for a filling axis that is given no room.
  bool known = length.kind == Kind::Fixed || (length.kind == Kind::Auto && hasNaturalSize);
  if (room && (length.kind == Kind::Fill || (length.kind == Kind::Auto && !known && spansRoom && !flowAxis))) {
    SetLength(axis, *room - length.amount);
    known = true;
  }

  const std::optional<float> inner = known ? std::optional(object->Size()[axis] - Inset(axis)) : std::nullopt;
  for (LayoutBox& child : children) {
    // Children that fill wait for MeasureFilling: their room depends on this box's size, which may
    // itself follow from the other children.
    if (child.lengths[axis].kind != Kind::Fill) child.Measure(axis, inner, !child.InFlowOf(*this));
  }
  fitted[axis] = !known;
  if (!known) SetLength(axis, ContentExtent(axis) + Inset(axis));
  MeasureFilling(axis);
}

// Along a row or a column, those that fill share what the others leave.
void LayoutBox::MeasureFilling(int axis) {
  const float inner = object->Size()[axis] - Inset(axis);
  const auto shares = [&](const LayoutBox& child) {
    return child.lengths[axis].kind == Kind::Fill && child.TakesRoomIn(*this) && flowAxis == axis;
  };
  // ContentExtent counts a filling child as 0 but includes its gaps. With 300 inside, fixed
  // children of 60 and 40, two that fill and a gap of 10, the content is 100 + 30 and each share
  // is 170 / 2 = 85. The 1 avoids a division by zero when none shares.
  const float share = (inner - ContentExtent(axis)) / std::max<int>(1, std::ranges::count_if(children, shares));
  for (LayoutBox& child : children) {
    if (child.lengths[axis].kind != Kind::Fill) continue;
    // A background reaches under the padding.
    const bool isBackground = child.anchor && child.lengths[1 - axis].kind == Kind::Fill;
    child.Measure(axis, shares(child) ? share : isBackground ? object->Size()[axis] : inner, true);
  }
}

float LayoutBox::ContentExtent(int axis) const {
  float extent = 0;
  int flowing = 0;
  for (const LayoutBox& child : children) {
    const float own = child.lengths[axis].kind == Kind::Fill ? 0 : child.Extent(axis);
    if (!flowAxis) {
      // An offset without an anchor counts twice, since it is taken from the middle: a child of
      // 100 moved by 20 reaches 70 to one side, so a centred box needs 140.
      extent = std::max(extent, own + std::abs(child.offset[axis]) * (child.anchor ? 1 : 2));
    } else if (child.TakesRoomIn(*this)) {
      extent = flowAxis == axis ? extent + own + (flowing++ > 0 ? gap : 0) : std::max(extent, own);
    }
  }
  return extent;
}

void LayoutBox::PlaceChildren(int axis) const {
  if (arrange) {
    for (const LayoutBox& child : children) child.PlaceChildren(axis);
    return;
  }
  const Rect box = object->Box();
  const float low = box.min[axis] + paddingLow[axis];
  const float high = box.max[axis] - paddingHigh[axis];
  if (flowAxis == axis) PlaceFlow(axis, low, high);

  for (const LayoutBox& child : children) {
    const bool fills = child.lengths[axis].kind == Kind::Fill;
    if (child.InFlowOf(*this)) {
      if (flowAxis != axis) child.PlaceWithin(axis, low, high, align[axis]);
    } else if (child.anchor && fills && child.lengths[1 - axis].kind == Kind::Fill) {
      // MeasureFilling gave this child the size of the whole box, so it goes between the bare
      // edges, not the padded ones.
      child.PlaceWithin(axis, box.min[axis], box.max[axis], (*child.anchor)[axis]);
    } else if (child.anchor || fills) {
      child.PlaceWithin(axis, low, high, child.anchor.value_or(Vec2(0.5f))[axis]);
    } else {
      Vec3 position = child.object->LocalPosition();
      // Uneven padding moves the middle: 30 on the low side and 10 on the high side shift the
      // child by 10.
      position[axis] = child.offset[axis] + (paddingLow[axis] - paddingHigh[axis]) / 2;
      child.object->SetLocalPosition(position);
    }
    child.PlaceChildren(axis);
  }
}

void LayoutBox::PlaceFlow(int axis, float low, float high) const {
  std::vector<const LayoutBox*> flowing;
  float used = 0;
  for (const LayoutBox& child : children) {
    if (!child.TakesRoomIn(*this)) continue;
    flowing.push_back(&child);
    used += child.Extent(axis);
  }
  // A column runs downwards.
  if (axis == 1) std::ranges::reverse(flowing);

  const int gaps = std::max<int>(flowing.size(), 1) - 1;
  // For children of 60 and 40 in 300, spreading makes the step 200 and leaves nothing for align to
  // share out. With a fixed gap of 10 instead, 190 is left, and an align of 0.5 starts the line at
  // 95. A lone child cannot be spread, so align places it.
  const float step = spread && gaps > 0 ? (high - low - used) / gaps : gap;
  float at = low + (high - low - used - step * gaps) * align[axis];
  for (const LayoutBox* child : flowing) {
    child->PlaceWithin(axis, at, at + child->Extent(axis), 0);
    at += child->Extent(axis) + step;
  }
}

void LayoutBox::PlaceWithin(int axis, float low, float high, float share) const {
  const float extent = Extent(axis);
  // A negative scale flips the box about its pivot, so a pivot of 0.2 then lies 0.8 of the extent
  // above the low edge.
  const float ownPivot = object->LocalScale()[axis] < 0 ? 1 - object->Pivot()[axis] : object->Pivot()[axis];
  Vec3 position = object->LocalPosition();
  position[axis] = low + (high - low - extent) * share + extent * ownPivot + offset[axis];
  object->SetLocalPosition(position);
}

}  // namespace olvane
