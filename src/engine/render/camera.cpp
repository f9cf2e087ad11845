/*
 * Keeps the list of enabled cameras, which the enable callbacks fill and empty and All sorts on
 * reading, and maps points between world and screen. WorldToScreenMatrix and ScreenToWorld are
 * inverses built on the same Zoom and ScreenArea, so a change to one needs the matching change in
 * the other. ScreenRay follows from ScreenToWorld at two depths.
 */
#include "engine/render/camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "base/per_run.h"
#include "engine/scene/scene_object.h"

namespace olvane {
namespace {

constexpr int LAYER_COUNT = 32;

PerRun<std::vector<Camera*>> enabledCameras;

}  // namespace

DEFINE_COMPONENT(Camera, FIELDS(order, perspective, fieldOfView, halfHeight, nearPlane, viewport, clearColor),
                 PROPERTY("layers", Layers, SetLayers));

void Camera::OnEnable() { enabledCameras->push_back(this); }

void Camera::OnDisable() { std::erase(*enabledCameras, this); }

const std::vector<Camera*>& Camera::All() {
  // An insertion sort: stable, without the buffer that std::stable_sort allocates.
  std::vector<Camera*>& cameras = *enabledCameras;
  // Sorted on each call because SetOrder does not touch the list. The caller gets the live list,
  // so enabling or disabling a camera while walking it invalidates the walk.
  for (auto next = cameras.begin(); next != cameras.end(); ++next) {
    std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->order, {}, &Camera::Order), next, next + 1);
  }
  return cameras;
}

Ref<Camera> Camera::ForLayer(int layer) {
  Camera* last = nullptr;
  for (Camera* camera : All()) {
    if (camera->Sees(layer)) last = camera;
  }
  return last;
}

std::uint32_t Camera::LayerMask() const {
  // The mask keeps the shift below 32, as a larger one is undefined: layer 33 gives bit 1.
  return layerMask ? *layerMask : 1u << (Object()->Layer() & (LAYER_COUNT - 1));
}

void Camera::SetLayerMask(std::uint32_t mask) { layerMask = mask; }

std::string Camera::Layers() const {
  if (!layerMask) return "own";
  std::vector<int> numbers;
  for (int layer = 0; layer < LAYER_COUNT; ++layer) {
    if (Sees(layer)) numbers.push_back(layer);
  }
  return fmt::format("{}", fmt::join(numbers, " "));
}

void Camera::SetLayers(const std::string& numbers) {
  // Cleared before parsing, so a list that throws leaves the camera on its own layer.
  layerMask.reset();
  if (numbers == "own") return;
  std::uint32_t mask = 0;
  std::istringstream words(numbers);
  // Skipping blanks first lets "5 8 " end cleanly after the 8, with bits 5 and 8 set.
  for (int layer = 0; !(words >> std::ws).eof(); mask |= 1u << layer) {
    if (!(words >> layer) || layer < 0 || layer >= LAYER_COUNT) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a list of layers from 0 to 31", numbers));
    }
  }
  layerMask = mask;
}

float Camera::Zoom() const {
  // A flat camera whose halfHeight is a quarter of its screen area's height gets a zoom of 2.
  const float halfView = perspective ? std::tan(glm::radians(fieldOfView) / 2) : halfHeight;
  return ScreenArea().Size().y / 2 / halfView;
}

Mat4 Camera::WorldToScreenMatrix() const {
  // Scale is left out: a rig that is scaled moves its camera, but does not zoom it.
  const Mat4 view = glm::translate(glm::mat4_cast(glm::inverse(Object()->Rotation())), -Object()->Position());
  const Vec2 centre = ScreenArea().Center();
  Mat4 projection(1);
  projection[0].x = projection[1].y = Zoom();
  // Under perspective w becomes the depth, and the centre is multiplied by it too, so dividing by
  // w restores the centre. A flat camera keeps w at 1.
  projection[2] = perspective ? Vec4(centre, 1, 1) : Vec4(0, 0, 1, 0);
  projection[3] = perspective ? Vec4(0) : Vec4(centre, 0, 1);
  return projection * view;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec4 projected = WorldToScreenMatrix() * Vec4(world, 1);
  return {projected.w == 0 ? Vec2(0) : Vec2(projected) / projected.w, projected.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Vec2 offset = (Vec2(screen) - ScreenArea().Center()) / Zoom();
  return Object()->Position() + Object()->Rotation() * Vec3(perspective ? offset * screen.z : offset, screen.z);
}

Ray Camera::ScreenRay(Vec2 screen) const {
  // At depth 0 a perspective camera gives its own position for any point, while a flat one gives a
  // separate origin for each.
  const Vec3 origin = ScreenToWorld({screen, 0});
  return {origin, glm::normalize(ScreenToWorld({screen, 1}) - origin)};
}

}  // namespace olvane
