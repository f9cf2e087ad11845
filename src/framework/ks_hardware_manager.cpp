#include "framework/ks_hardware_manager.h"

namespace olvane {

DEFINE_COMPONENT(KsHardwareManager, FIELDS(_FPS));

void KsHardwareManager::Awake() {
  KsSingletonComponent::Awake();
  FrameRate::SetTarget(_FPS);
}

}  // namespace olvane
