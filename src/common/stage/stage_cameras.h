#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/ks_singleton_component.h"

// What keeps a 3D stage and the flat interface in step: finding the stage camera, facing it, following an anchor,
// and fitting 3D cameras and particles to screens taller than the design.
namespace olvane {

class Camera;

namespace CameraUtil {
// The first camera tagged "3DCamera", in the engine's order, or null.
Ref<Camera> Get3DCamera();
}  // namespace CameraUtil

// On a tall screen, gives every camera its letterbox.
class CameraManager : public KsSingletonComponent<CameraManager> {
  COMPONENT(CameraManager, KsSingletonComponent);

 private:
  void Awake() override;
  void Update() override;

  std::vector<Ref<Camera>> cameraCache = std::vector<Ref<Camera>>(10);
  bool isLongHeightScreen = false;
};

// A 3D camera of the layers that stages use keeps the design's shape on a tall screen.
class ViewportRectAdjustFor3DCamera : public Component {
  COMPONENT(ViewportRectAdjustFor3DCamera, Component);

 public:
  static bool IsStageLayer(int layer);
  // The viewport for a screen whose interface is that many design units high.
  static Rect Letterbox(const Rect& viewport, float uiHeight);

 private:
  void Start() override;
};

// Shrinks a particle effect that lies in the interface as the interface grows on a tall screen.
class ParticleEffectAdjustFor2D : public Component {
  COMPONENT(ParticleEffectAdjustFor2D, Component);

 private:
  void Start() override;
};

// Turns to the target, and then about its own forward axis.
class AimCamera : public Component {
  COMPONENT(AimCamera, Component);

 public:
  float twist = 0;

 private:
  void LateUpdate() override;

  Wired<SceneObject> aim{this, "aim", Need::Optional};
};

// Turns about the vertical to face the camera, or its back to it.
class LookAtCamera : public Component {
  COMPONENT(LookAtCamera, Component);

 public:
  bool IsFlip = false;
  Ref<Camera> camera;

 private:
  void Start() override;
  void LateUpdate() override;
};

// Follows the pose of a camera anchor of the hero's battle.
class CamerasForMeCtrl : public Component {
  COMPONENT(CamerasForMeCtrl, Component);

 public:
  static constexpr char ANCHOR_PATH[] = "Root/HeroRoot/HeroBattle/PosRoot/HeroCamera1";
  void MoveOneFrame();

 private:
  void LateUpdate() override { MoveOneFrame(); }

  Ref<SceneObject> cameraAnchor;
  bool searched = false;
};

// Sets a billboard of a particle display at a random small depth each frame, so that overlapping ones flicker apart.
class StretchBillboardUsingParticle2DDisplayCtrl : public Component {
  COMPONENT(StretchBillboardUsingParticle2DDisplayCtrl, Component);

 private:
  void Update() override;
};

}  // namespace olvane
