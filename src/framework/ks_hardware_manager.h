#pragma once

#include "engine/frame_rate.h"
#include "framework/ks_singleton_component.h"

namespace olvane {

// Sets the game's frame rate.
class KsHardwareManager : public KsSingletonComponent<KsHardwareManager> {
  COMPONENT(KsHardwareManager, KsSingletonComponent);

 protected:
  void Awake() override;

 private:
  int _FPS = FrameRate::DEFAULT;
};

}  // namespace olvane
