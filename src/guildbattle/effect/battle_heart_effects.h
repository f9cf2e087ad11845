#pragma once

#include <cstdint>

#include "base/rec.h"
#include "guildbattle/effect/stage_part.h"

namespace olvane {

class BattleEffectCtrl;
struct Beast;
struct Heart;
struct UserBeastHeart;

// The dragon breaks of the guild battle's stage: the preparation when the player invokes one, and the cut-in when one
// of either side fires, with the side's sub break beside it and, for a break whose reaction is not known yet, the wait
// for it. Each holds the battle's displays and the touches until the player may act again.
class BattleHeartEffects : public StagePart {
  COMPONENT(BattleHeartEffects, StagePart);

 public:
  // Asks the server unless `isTest`, then shows the preparation for 4 s.
  Routine Prepare(std::int64_t id, bool isTest, bool isSub, Action onEnd);
  Routine Cutin(Rec<Beast> beast, Rec<Heart> heart, int level, bool isEnemy, Action onEnd);
  // The cut-in of the break of a record; without one, of the side's invoked break.
  void Fire(Rec<UserBeastHeart> userBeastHeart, bool isEnemy, Action onEnd);

 private:
  Ref<BattleEffectCtrl> Stage() const;
};

}  // namespace olvane
