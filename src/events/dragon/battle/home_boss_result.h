#pragma once

#include <string>

#include "base/rec.h"
#include "engine/scene/component.h"
#include "model/dragon/dragon_battle_api.h"

namespace olvane {

struct UserDragon;
struct UserDragonBattle;
struct UserDragonBattleMission;

// The end of a boss battle as the server hears it: the result sent and its answer read, the dialog that offers to
// send it again or to give it up for the title, and the result popup, which sets the records as they stood before
// the battle beside the answer. It sits beside the page on the page's object; the page counts, says when the battle
// ends, and takes the ways out.
class HomeBossResult : public Component {
  COMPONENT(HomeBossResult, Component);

 public:
  enum class Sent { Counted, CountedBefore, Failed };

  // Before the result goes: the mission and the chase as the popup shows them beside what the battle gave.
  void KeepRecordsBefore();
  // One sending of the encrypted result. An answer that cannot be read is taken as lost: sent again, the result is
  // found counted.
  Coroutine<Sent> Send(std::string encrypted);
  // False when the player gives the result up for the title; otherwise true once a moment has passed.
  Coroutine<bool> AskToResend();
  const Rec<DragonBattleApi::AttackAnswer>& Answer() const { return attackAnswer; }
  // The server has counted the result, by this sending or an earlier one.
  bool IsCounted() const { return counted; }
  // `onClosed` once the player has seen it through.
  void OpenPopup(Rec<UserDragon> oldDragon, int totalDamage, int maxChain, std::function<void()> onClosed) const;

 private:
  Rec<UserDragonBattleMission> oldMission;
  Rec<UserDragonBattle> oldDragonBattle;
  Rec<DragonBattleApi::AttackAnswer> attackAnswer;
  float autoUpCounts = 0;
  bool counted = false;
};

}  // namespace olvane
