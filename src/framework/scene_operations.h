#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"
#include "framework/original.h"

namespace olvane {

class Camera;
class Label;
class Sprite;
class Widget;

}  // namespace olvane

// Operations on scene objects that screens share: making children, layers, sizes from texts, moves.
namespace olvane::KsCommon {

inline constexpr auto TAG = "Common";

enum class DoInstantiate { Do, Dont };

// A new object under the parent, unturned, at a scale of 1 and on the parent's layer. Without a parent it stays as it
// was made; without an original the result is null.
Ref<SceneObject> AddChild(const Ref<SceneObject>& parent, const Original& original, Vec3 position = Vec3(0));
// With `Dont`, places the object itself.
Ref<SceneObject> AddChild(const Ref<SceneObject>& parent, const Ref<SceneObject>& object, Vec3 position,
                          DoInstantiate doInstantiate);
Ref<SceneObject> AddChildWorldPos(const Ref<SceneObject>& parent, const Original& original, Vec3 worldPosition);

// Adds a NEW component to the new object, and keeps the original's rotation. For a component that the template has,
// use `AddChild(...)->Get<T>()`.
template <class T>
Ref<T> AddChild(const Ref<SceneObject>& parent, const Original& original, Vec3 position = Vec3(0)) {
  const Ref<SceneObject> object = original.Instantiate(parent);
  const Ref<T> component = object->AddComponent<T>();
  if (parent) {
    object->SetLocalPosition(position);
    object->SetLocalScale(1);
  }
  return component;
}

inline void SetLayerRecursively(const Ref<SceneObject>& object, int layer) { object->SetLayer(layer); }
// A handler for an `Event<>` that calls one of the target's actions. Throws when it has none of that name.
NamedAction CreateCallbackList(const Ref<Component>& target, std::string_view methodName);

int CalcTextHeight(const Ref<Label>& label, std::string_view text);
// How much higher than `minLine` lines the text is, up to the lines that the label shows at most; 0 when it fits.
int CalcAddTextHeight(const Ref<Label>& label, std::string_view text, int minLine);
// Moves the object down in its parent, or up for a negative distance.
void MoveDown(const Ref<SceneObject>& object, float distance);
// Makes the widget higher, or lower for a negative amount.
void Grow(const Ref<Widget>& widget, float by);
// The horizontal scale, at most 1, at which a row of digits fits.
float SpriteLabelWidthMatchScaleX(float spriteAlignCurrentX, float spriteLabelMaxWidth);

// Counted from the middle of the screen.
Vec3 DetectUiPositionFromWorldPosition(const Ref<Camera>& camera, Vec3 worldPosition);

// Both tell whether the reference holds an active `T` afterwards; the first searches only while it is empty.
template <class T>
bool FindObj(Ref<T>& reference) {
  if (!reference) reference = World::FindComponent<T>();
  return static_cast<bool>(reference);
}

bool isIPad();
inline float iOSVersion() { return -1; }

}  // namespace olvane::KsCommon
