/*
 * Applies the frame rate on waking, then checks memory and full screen late in every frame.
 */
#include "framework/ks_hardware_manager.h"

#include "engine/input/app_events.h"
#include "engine/scene/clock.h"
#include "platform/memory.h"

namespace olvane {

DEFINE_COMPONENT(KsHardwareManager, FIELDS(_FPS, _ForceGcFrameCnt));

void KsHardwareManager::Awake() {
  KsSingletonComponent::Awake();
  FrameRate::SetTarget(_FPS);
}

void KsHardwareManager::LateUpdate() {
  // Testing for above 0 first keeps the remainder from dividing by 0.
  if (_ForceGcFrameCnt > 0 && Clock::FrameCount() % _ForceGcFrameCnt == 0) ReturnFreedMemory();
  if (AppEvents::IsFullScreen()) AppEvents::LeaveFullScreen();
}

}  // namespace olvane
