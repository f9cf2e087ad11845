#pragma once

#include <string>

#include "base/geometry.h"
#include "engine/scene/scene_object.h"
#include "platform/bitmap.h"

namespace olvane {

class Camera;

// A root with a flat camera, on which tests and benchmarks put widgets without the rest of the game.
class Stage {
 public:
  Stage();

  // An object with one component; a side of `size` that is 0 is the component's to choose.
  template <class T>
  Ref<T> Add(Vec2 size = {}, Vec2 position = {}, const Ref<SceneObject>& parent = nullptr) {
    const Ref<SceneObject> object = SceneObject::Create("Object", parent ? parent : root);
    object->SetSize(size);
    object->SetLocalPosition(position.x, position.y);
    return object->AddComponent<T>();
  }

  static Bitmap Render(PixelSize window = {720, 1280});
  // Saves the frame among the shots, as `name`.png.
  static void Shot(const std::string& name, PixelSize window = {720, 1280});

  Ref<SceneObject> root;
  Ref<Camera> camera;
};

}  // namespace olvane
