#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace olvane {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// Shows the objects of some layers, looking along its object's +z. Cameras draw in rising order, each over the last.
// Flat by default, with one world unit to one unit of the screen.
class Camera : public Component {
  COMPONENT(Camera, Component);

 public:
  // The enabled cameras of active objects, in drawing order.
  static const std::vector<Camera*>& All();
  // The last to draw that layer; null when none does.
  static Ref<Camera> ForLayer(int layer);

  int Order() const { return order; }
  void SetOrder(int value) { order = value; }
  // One bit for each layer. Until it is set, the camera sees the layer that it is on.
  std::uint32_t LayerMask() const;
  void SetLayerMask(std::uint32_t mask);
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (LayerMask() >> layer & 1); }

  bool IsPerspective() const { return perspective; }
  void SetPerspective(bool value) { perspective = value; }
  // From top to bottom, in degrees.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float degrees) { fieldOfView = degrees; }
  // Only a perspective camera hides what is nearer.
  float NearPlane() const { return nearPlane; }
  // The part of the screen to draw on, from 0 to 1.
  Rect Viewport() const { return Rect::FromSize({viewport.x, viewport.y}, {viewport.z, viewport.w}); }
  void SetViewport(const Rect& area) { viewport = {area.min, area.Size()}; }
  Rect ScreenArea() const { return {Viewport().min * Screen::SIZE, Viewport().max * Screen::SIZE}; }
  // Painted over the viewport first; transparent by default.
  Color ClearColor() const { return clearColor; }

  // A screen point's z is its distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Ray ScreenRay(Vec2 screen) const;
  // Gives (x * w, y * w, z, w) of the screen point.
  Mat4 WorldToScreenMatrix() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The mask as layer numbers: "5 8".
  std::string Layers() const;
  void SetLayers(const std::string& numbers);
  // Screen units for a world unit; under perspective, at distance 1.
  float Zoom() const;

  int order = 0;
  std::optional<std::uint32_t> layerMask;
  bool perspective = false;
  float fieldOfView = 60;
  // Half the height that a flat camera sees, in world units.
  float halfHeight = Screen::HEIGHT / 2.f;
  float nearPlane = 0.1f;
  Vec4 viewport{0, 0, 1, 1};  // x, y, width, height
  Color clearColor = Color::Clear();
};

}  // namespace olvane
