/*
 * Reads and writes one animatable thing of an object as up to four numbers. The constructor looks
 * the name up in a table of the object's own values and, failing that, searches the components for
 * a field. Get and Set reduce single axes and partial widths to whole values, which GetWhole and
 * SetWhole fetch and store by kind. The RestPose or Drawable that some kinds need is found or
 * added at the first read or write, not in the constructor.
 */
#include "engine/animation/animated_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/animation/rest_pose.h"
#include "engine/render/drawable.h"

namespace olvane {
namespace {

using Kind = AnimatedValue::Kind;

struct Named {
  std::string_view name;
  Kind kind;
  int axis = -1;
};

// clang-format off
constexpr Named OWN_VALUES[] = {
    {"position", Kind::Position}, {"x", Kind::Position, 0}, {"y", Kind::Position, 1}, {"z", Kind::Position, 2},
    {"scale", Kind::Scale}, {"scaleX", Kind::Scale, 0}, {"scaleY", Kind::Scale, 1},
    {"rotation", Kind::Rotation}, {"angleX", Kind::Rotation, 0}, {"angleY", Kind::Rotation, 1},
    {"angle", Kind::Rotation, 2},
    {"size", Kind::Size}, {"width", Kind::Size, 0}, {"height", Kind::Size, 1},
    {"active", Kind::Active}, {"alpha", Kind::Alpha},
    {"offset", Kind::Offset}, {"offsetX", Kind::Offset, 0}, {"offsetY", Kind::Offset, 1}, {"offsetZ", Kind::Offset, 2},
    {"grow", Kind::Grow}, {"growX", Kind::Grow, 0}, {"growY", Kind::Grow, 1},
    {"turnX", Kind::Turn, 0}, {"turnY", Kind::Turn, 1}, {"turn", Kind::Turn, 2},
};
// clang-format on

bool IsA(const ComponentClass* described, std::string_view className) {
  // Walks up the base classes, so a component also answers to the name of a class it derives from.
  return described && (described->name == className || IsA(described->base, className));
}

}  // namespace

AnimatedValue::AnimatedValue(const Ref<SceneObject>& object, std::string_view name) : object(object) {
  const auto own = std::ranges::find(OWN_VALUES, name, &Named::name);
  if (own == std::end(OWN_VALUES)) {
    FindField(name);
  } else {
    kind = own->kind;
    axis = own->axis;
  }
}

void AnimatedValue::FindField(std::string_view name) {
  // "Label.color" splits into the class "Label" and the field "color". Without a dot, npos + 1
  // wraps round to 0, so the whole name is the field and "Component" stands in as the class. The
  // first component that matches and has the field wins.
  const std::size_t dot = name.find('.');
  const std::string_view className = dot == name.npos ? "Component" : name.substr(0, dot);
  for (const auto& candidate : object->OwnedComponents()) {
    field = IsA(&candidate->Class(), className) ? candidate->Class().FindField(name.substr(dot + 1)) : nullptr;
    if (!field) continue;
    component = candidate.get();
    return;
  }
  throw std::invalid_argument(fmt::format("\"{}\" has no field \"{}\"", object->Name(), name));
}

bool AnimatedValue::operator==(const AnimatedValue& other) const {
  // Pose and Fader fill `component` late, so two values for the same thing may differ in it until
  // both have been used; only for a field does it tell them apart.
  return object == other.object && kind == other.kind && axis == other.axis && field == other.field &&
         (kind != Kind::Field || component == other.component);
}

Vec4 AnimatedValue::Get() { return axis == ALL_AXES ? GetWhole() : Vec4(GetWhole()[axis]); }

void AnimatedValue::Set(Vec4 value, int width) {
  // A lone 90 becomes (0, 0, 90), a turn about z.
  if (axis == ALL_AXES && width == 1 && kind == Kind::Rotation) return SetWhole({0, 0, value.x, 0});
  if (axis == ALL_AXES && (width == 1 || width == 4)) return SetWhole(value);
  // What is not given has to be read back first: a width of 2 with (7, 8) turns (1, 2, 3) into (7,
  // 8, 3), and axis 1 with 5 turns it into (1, 5, 3).
  Vec4 whole = GetWhole();
  if (axis == ALL_AXES) {
    for (int i = 0; i < width; ++i) whole[i] = value[i];
  } else {
    whole[axis] = value.x;
  }
  SetWhole(whole);
}

RestPose& AnimatedValue::Pose() {
  if (!component) component = object->GetOrAdd<RestPose>();
  return static_cast<RestPose&>(*component);
}

// A bare Drawable draws nothing, and lets a plain group fade.
Component& AnimatedValue::Fader() {
  if (!component) component = object->GetOrAdd<Drawable>();
  return *component;
}

Vec4 AnimatedValue::GetWhole() {
  switch (kind) {
    case Kind::Position: return ToNumbers(object->LocalPosition());
    case Kind::Scale: return ToNumbers(object->LocalScale());
    case Kind::Rotation: return ToNumbers(Pose().Euler());
    case Kind::Size: return ToNumbers(object->Size());
    case Kind::Active: return ToNumbers(object->ActiveSelf());
    case Kind::Alpha: return ToNumbers(static_cast<Drawable&>(Fader()).Alpha());
    case Kind::Offset: return ToNumbers(Pose().Offset());
    case Kind::Grow: return ToNumbers(Pose().Grow());
    case Kind::Turn: return ToNumbers(Pose().Turn());
    case Kind::Field: return field->getNumbers(*component);
  }
  return {};
}

void AnimatedValue::SetWhole(Vec4 value) {
  switch (kind) {
    case Kind::Position: return object->SetLocalPosition(value);
    case Kind::Scale: return object->SetLocalScale(Vec3(value));
    case Kind::Rotation: return Pose().SetEuler(value);
    case Kind::Size: return object->SetSize(value);
    // There is nothing between on and off, so a blend from 0 to 1 switches the object on at 0.5.
    case Kind::Active: return object->SetActive(value.x >= 0.5f);
    case Kind::Alpha: return static_cast<Drawable&>(Fader()).SetAlpha(std::clamp(value.x, 0.0f, 1.0f));
    case Kind::Offset: return Pose().SetOffset(value);
    case Kind::Grow: return Pose().SetGrow(value);
    case Kind::Turn: return Pose().SetTurn(value);
    case Kind::Field: return field->setNumbers(*component, value);
  }
}

}  // namespace olvane
