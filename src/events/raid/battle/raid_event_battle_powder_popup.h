/*
 * Declares the powder popup, which keeps the chosen count, the usable limit and the two attack
 * callbacks between opening and the player's decision. Init must run first, since it fills these
 * from the arguments and the items held.
 */
#pragma once

#include <functional>

#include "base/rec.h"
#include "events/raid/battle/raid_attack_buttons.h"
#include "model/raid/battle_data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Bar;
class Label;
struct RaidEvent;

// Too little RP: powder to spend on the next attack, and which attack.
class RaidEventBattlePowderPopup : public BasePopup {
  COMPONENT(RaidEventBattlePowderPopup, BasePopup);

 public:
  // The most powder one attack can use, however much is held.
  static constexpr int MOST_POWDER = 4;

  void Init(Params param) override;
  void OnClickUsePowder(int count);
  void OnClickAttck();
  void OnClickFullAttack();
  void OnClickGoShop();
  // The saved count within what is held, at least one.
  static int StartCount(int saved, int held);

 private:
  void showCount();
  void battleAttackUIUpdate();
  Routine timerRpImpl();

  Wired<Bar> userRPGauge{this, "userRPGauge"};
  Wired<Bar> userRPGaugeUP{this, "userRPGaugeUP"};
  Wired<Label> userRPLabel{this, "userRPLabel"};
  Wired<Label> userRPTimeLabel{this, "userRPTimeLabel"};
  Wired<Label> powderCountLabel{this, "powderCountLabel"};
  Wired<Label> usePowderCountLabel{this, "usePowderCountLabel"};
  Wired<Label> recoverRPLabel{this, "recoverRPLabel"};
  // These three lists run in parallel: the same index is the same amount, as usable, unavailable
  // and selected button.
  WiredList<SceneObject> powderButtons{this, "powderButtons"};
  WiredList<SceneObject> powderNotButtons{this, "powderNotButtons"};
  WiredList<SceneObject> powderSelectedButtons{this, "powderSelectedButtons"};
  RaidAttackButtons attackButtons{this};
  // The RP display of the layout without powder, which has no preview of recovered RP.
  Wired<Bar> userRPNotingGauge{this, "userRPNotingGauge"};
  Wired<Label> userRPNotingLabel{this, "userRPNotingLabel"};
  Wired<Label> userRPNotingTimeLabel{this, "userRPNotingTimeLabel"};
  Wired<SceneObject> PowderUI{this, "PowderUI"};
  Wired<SceneObject> noPowderUI{this, "noPowderUI"};
  Wired<Label> attackButtonsLabel{this, "attackButtonsLabel"};
  Wired<Label> fullAttackButtonsLabel{this, "fullAttackButtonsLabel"};
  // Called with the powder to spend, 0 when none is held; either may be empty and is then skipped.
  std::function<void(int)> OnAttck;
  std::function<void(int)> OnAttckFull;
  Rec<Raid::MemberData> myData;
  bool isOtherBattle = false;
  Rec<RaidEvent> curentRaidEvent;
  int usePowderCount = 1;
  // From 0 to MOST_POWDER once Init has run, while usePowderCount stays at 1 or more.
  int canUsePowderCount = 1;
  bool isGuildMemberBonusAttack = false;
};

}  // namespace olvane
