/*
 * Fits cameras and effects to tall screens and keeps scene objects aligned with a camera. The
 * manager attaches the viewport component to cameras that lack it, and that component decides at
 * its start whether its own camera gets bars. Aiming, facing and following instead run again each
 * frame in LateUpdate and skip the frame when they have no target.
 */
#include "common/stage/stage_cameras.h"

#include <algorithm>

#include "base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "shell/application/application_util.h"

namespace olvane {

DEFINE_COMPONENT(CameraManager);
DEFINE_COMPONENT(ViewportRectAdjustFor3DCamera);
DEFINE_COMPONENT(ParticleEffectAdjustFor2D);
DEFINE_COMPONENT(AimCamera, FIELDS(twist));
DEFINE_COMPONENT(LookAtCamera, FIELDS(IsFlip));
DEFINE_COMPONENT(CamerasForMeCtrl);
DEFINE_COMPONENT(StretchBillboardUsingParticle2DDisplayCtrl);

namespace {
constexpr float DESIGN_HEIGHT = 1280;
}

Ref<Camera> CameraUtil::Get3DCamera() {
  for (Camera* camera : Camera::All()) {
    if (camera->Object()->Tag() == "3DCamera") return camera;
  }
  return nullptr;
}

void CameraManager::Awake() {
  isLongHeightScreen = ApplicationUtil::IsLongHeightScreen();
  KsSingletonComponent::Awake();
}

void CameraManager::Update() {
  if (!isLongHeightScreen) return;
  const std::vector<Camera*>& all = Camera::All();
  // The cache only grows. From its 10 slots, 12 cameras make it 12; if 3 remain later, the 9 older
  // entries stay but the loop, bound by the live count, does not read them.
  if (cameraCache.size() < all.size()) cameraCache.resize(all.size());
  std::copy(all.begin(), all.end(), cameraCache.begin());
  for (std::size_t i = 0; i < all.size(); i++) {
    // Cameras of other layers get the component too. Its Start then returns early, and its
    // presence keeps it from being added again next frame.
    if (!cameraCache[i]->Get<ViewportRectAdjustFor3DCamera>()) {
      cameraCache[i]->Object()->AddComponent<ViewportRectAdjustFor3DCamera>();
    }
  }
}

bool ViewportRectAdjustFor3DCamera::IsStageLayer(int layer) {
  return layer == 12 || layer == 22 || layer == 23 || layer == 28 || layer == 29;
}

Rect ViewportRectAdjustFor3DCamera::Letterbox(const Rect& viewport, float uiHeight) {
  // For an interface 1600 units high, 1280 / 1600 gives a height of 0.8 and a lower edge of 0.1,
  // which leaves equal bars above and below. The horizontal extent is kept.
  const float height = DESIGN_HEIGHT / uiHeight;
  return Rect::FromSize({viewport.min.x, (1 - height) * 0.5f}, {viewport.Size().x, height});
}

void ViewportRectAdjustFor3DCamera::Start() {
  const Ref<Camera> camera = Get<Camera>();
  if (!camera || !ApplicationUtil::IsLongHeightScreen() || !IsStageLayer(Object()->Layer())) return;
  camera->SetViewport(Letterbox(camera->Viewport(), ApplicationUtil::HeightForUiRoot()));
}

void ParticleEffectAdjustFor2D::Start() {
  if (ApplicationUtil::IsLongHeightScreen())
    Object()->SetLocalScale(DESIGN_HEIGHT / ApplicationUtil::HeightForUiRoot());
}

void AimCamera::LateUpdate() {
  if (!aim) return;
  Object()->LookAt(aim->Position());
  // The twist is multiplied on after LookAt, so it turns about the object's own axis.
  Object()->SetRotation(Object()->Rotation() * FromEuler({0, 0, twist}));
}

void LookAtCamera::Start() {
  if (!camera) camera = CameraUtil::Get3DCamera();
}

void LookAtCamera::LateUpdate() {
  if (!camera) return;
  const Vec3 own = Object()->Position();
  const Vec3 seen = camera->Object()->Position();
  // With the object at (0, 1, 0) and the camera at (3, 2, 4), the flipped target is the mirrored
  // point (-3, 0, -4), height difference included. Unflipped it is (3, 1, 4), level with the
  // object, so it does not tilt.
  Object()->LookAt(IsFlip ? own + (own - seen) : Vec3(seen.x, own.y, seen.z));
}

void CamerasForMeCtrl::MoveOneFrame() {
  // The roots are searched once, found or not. The loop does not stop at a match, so the last root
  // that has the path wins.
  if (!cameraAnchor && !searched) {
    searched = true;
    for (const auto& root : World::Roots()) {
      if (const Ref<SceneObject> found = root->Find(ANCHOR_PATH)) cameraAnchor = found;
    }
  }
  if (!cameraAnchor) return;
  Object()->SetPosition(cameraAnchor->Position());
  Object()->SetRotation(cameraAnchor->Rotation());
  Object()->SetLocalScale(cameraAnchor->LocalScale());
}

void StretchBillboardUsingParticle2DDisplayCtrl::Update() {
  const Vec3 at = Object()->LocalPosition();
  Object()->SetLocalPosition({at.x, at.y, static_cast<float>(Random::Range(1, 10)) * 0.1f});
}

}  // namespace olvane
