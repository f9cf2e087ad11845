#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace olvane {

class Collider;

struct RayHit {
  Ref<Collider> collider;
  float distance = 0;
  Vec3 point{0};
};

// A shape in a 3D scene that rays can hit while it is enabled. The interface uses TouchArea instead.
class Collider : public Component {
  COMPONENT(Collider, Component);

 public:
  // The nearest hit. A ray that starts inside a collider does not hit it.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask = ~0u);

  Vec3 center{0};

 protected:
  // The ray is counted from the centre, in local space, and its direction is as long as one world unit.
  virtual std::optional<float> Entry(Vec3 origin, Vec3 direction) const = 0;
};

class BoxCollider : public Collider {
  COMPONENT(BoxCollider, Collider);

 public:
  // The whole lengths of its sides.
  Vec3 sides{1};

 private:
  std::optional<float> Entry(Vec3 origin, Vec3 direction) const override;
};

class SphereCollider : public Collider {
  COMPONENT(SphereCollider, Collider);

 public:
  float radius = 0.5f;

 private:
  std::optional<float> Entry(Vec3 origin, Vec3 direction) const override;
};

}  // namespace olvane
