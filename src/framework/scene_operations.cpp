/*
 * Makes, places and measures scene objects for the screens that share these helpers. The variants
 * of AddChild come down to making or taking an object and then resetting its local transform
 * through Place. The transform is reset only when there is a parent, and a missing object is
 * handed back as null, so callers check the result before they use it.
 */
#include "framework/scene_operations.h"

#include <algorithm>

#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_log_manager.h"
#include "platform/device.h"

namespace olvane::KsCommon {
namespace {

void Place(SceneObject& object, Vec3 position) {
  object.SetLocalPosition(position);
  object.SetLocalScale(1);
  object.SetLocalEuler(Vec3(0));
}

}  // namespace

Ref<SceneObject> AddChild(const Ref<SceneObject>& parent, const Original& original, Vec3 position) {
  const Ref<SceneObject> object = original.Instantiate(parent);
  if (object && parent) Place(*object, position);
  return object;
}

Ref<SceneObject> AddChild(const Ref<SceneObject>& parent, const Ref<SceneObject>& object, Vec3 position,
                          DoInstantiate doInstantiate) {
  if (doInstantiate == DoInstantiate::Do) return AddChild(parent, object, position);
  if (object && parent) {
    // The parent comes first, because Place sets values that are relative to it.
    object->SetParent(parent);
    Place(*object, position);
  }
  return object;
}

Ref<SceneObject> AddChildWorldPos(const Ref<SceneObject>& parent, const Original& original, Vec3 worldPosition) {
  const Ref<SceneObject> object = AddChild(parent, original);
  // Has to follow AddChild, which sets the local position to zero and would undo the world
  // position.
  if (object && parent) object->SetPosition(worldPosition);
  return object;
}

NamedAction CreateCallbackList(const Ref<Component>& target, std::string_view methodName) {
  // The name is looked up now, so a misspelt one throws here and not when the event is raised. The
  // target must not be null.
  const ActionInfo* action = target->Class().FindAction(methodName);
  if (!action) ThrowBadValue(methodName, "an action of " + std::string(target->Class().name));
  return {.target = target, .action = action, .sender = target->Object()};
}

int CalcTextHeight(const Ref<Label>& label, std::string_view text) { return static_cast<int>(label->Measure(text).y); }

// A frame grows no further than its label shows: another player's text of many lines ends at the label's cap, inside
// the frame, where the frame grew over what lies under it.
int CalcAddTextHeight(const Ref<Label>& label, std::string_view text, int minLine) {
  // With a font size of 20, a spacing of 4, a minLine of 2 and a cap of 3 lines, a text measured
  // at 120 is cut to 72, and 72 - 48 gives 24. A MaxLines of 0 means no cap.
  const int line = label->FontSize() + label->LineSpacing();
  int height = CalcTextHeight(label, text);
  if (label->MaxLines() > 0) height = std::min(height, label->MaxLines() * line);
  return std::max(height - minLine * line, 0);
}

void MoveDown(const Ref<SceneObject>& object, float distance) {
  object->SetLocalY(object->LocalPosition().y - distance);
}

void Grow(const Ref<Widget>& widget, float by) { widget->SetHeight(widget->Height() + by); }

float SpriteLabelWidthMatchScaleX(float spriteAlignCurrentX, float spriteLabelMaxWidth) {
  // 300 in a room of 200 gives about 0.67, while 150 stays at 1. A row is never stretched to fill
  // the room.
  return spriteAlignCurrentX > spriteLabelMaxWidth ? spriteLabelMaxWidth / spriteAlignCurrentX : 1;
}

Vec3 DetectUiPositionFromWorldPosition(const Ref<Camera>& camera, Vec3 worldPosition) {
  // On a screen of 720 by 1280 the point (500, 640) becomes (140, 0). The depth is dropped and z
  // is 0.
  return {Vec2(camera->WorldToScreen(worldPosition)) - Screen::SIZE / 2.0f, 0};
}

bool isIPad() {
  const std::string model = Device::Current().ModelName();
  KsLogManager::Instance()->Log(TAG, model);
  return Contains(model, "iPad");
}

}  // namespace olvane::KsCommon
