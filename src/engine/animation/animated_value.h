#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace olvane {

class RestPose;

// One thing about an object that animation can change, found by name: a part of its pose, its activity, or a field
// of a component ("color", or "Label.color" to say which).
class AnimatedValue {
 public:
  enum class Kind { Position, Scale, Rotation, Size, Active, Alpha, Offset, Grow, Turn, Field };

  // Throws std::invalid_argument when the object has no such thing. Changes nothing yet.
  AnimatedValue(const Ref<SceneObject>& object, std::string_view name);

  bool Exists() const { return object && (kind != Kind::Field || component); }
  Kind GetKind() const { return kind; }
  const Ref<SceneObject>& Object() const { return object; }
  bool IsRelative() const { return kind == Kind::Offset || kind == Kind::Grow || kind == Kind::Turn; }
  // Of a relative value: the one that leaves the object at rest.
  Vec4 Neutral() const { return Vec4(kind == Kind::Grow ? 1 : 0); }
  // A field that holds no numbers can only jump, through SetText.
  bool IsText() const { return kind == Kind::Field && !field->setNumbers; }

  Vec4 Get();
  // With a width of 2 or 3, the numbers after those keep their values. A rotation of width 1 is about z.
  void Set(Vec4 value, int width = 4);
  void SetText(std::string_view text) const { field->parse(*component, text); }

  bool operator==(const AnimatedValue& other) const;

 private:
  static constexpr int ALL_AXES = -1;

  void FindField(std::string_view name);
  RestPose& Pose();
  Component& Fader();
  Vec4 GetWhole();
  void SetWhole(Vec4 value);

  Ref<SceneObject> object;
  Kind kind = Kind::Field;
  int axis = ALL_AXES;
  Ref<Component> component;
  const FieldInfo* field = nullptr;
};

}  // namespace olvane
