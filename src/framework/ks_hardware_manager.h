#pragma once

#include "engine/frame_rate.h"
#include "framework/ks_singleton_component.h"

namespace olvane {

// Sets the game's frame rate, hands freed memory back to the system now and then, and keeps the game in its window.
class KsHardwareManager : public KsSingletonComponent<KsHardwareManager> {
  COMPONENT(KsHardwareManager, KsSingletonComponent);

 public:
  int FramesBetweenTrims() const { return _ForceGcFrameCnt; }

 protected:
  void Awake() override;
  // After every update of the frame.
  void LateUpdate() override;

 private:
  int _FPS = FrameRate::DEFAULT;
  // Every this many frames; none when it is 0 or less.
  int _ForceGcFrameCnt = 600;
};

}  // namespace olvane
