#pragma once

#include "net/api.h"

namespace olvane {

// The server's paths for stepping through a quest area.
struct QuestsApi {
  static Request Start(int areaId, OnSuccess ok = {}, OnError fail = {});
  static Request Step(int areaId, OnSuccess ok = {}, OnError fail = {});
  static Request DefeatBoss(OnSuccess ok = {}, OnError fail = {});
  static Request RecoverStaminaByPotion(OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane
