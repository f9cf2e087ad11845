#pragma once

#include "model/account/user_summary.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Table;

// A player's record in guild battles: how often he fought, stunned and healed, and his best blows.
class UserBattleRecordPopup : public BasePopup {
  COMPONENT(UserBattleRecordPopup, BasePopup);

 public:
  void Init(Params param) override;
  void Start() override { DispPage(); }
  // The record shown, of the player whose it is.
  const Rec<UserSummary>& Summary() const { return _summary; }

 private:
  void DispPage();
  void TableReposition();
  void OnClose() { Close(); }

  Wired<Table> Table{this, "Table"};
  Wired<Label> BattleCountLabel{this, "BattleCountLabel"};
  Wired<Label> StunCountLabel{this, "StunCountLabel"};
  Wired<Label> HeartCountLabel{this, "HeartCountLabel"};
  Wired<Label> FrontMaxAssaultDamageLabel{this, "FrontMaxAssaultDamageLabel"};
  Wired<Label> FrontMaxMagicDamageLabel{this, "FrontMaxMagicDamageLabel"};
  Wired<Label> BackCriticalCountLabel{this, "BackCriticalCountLabel"};
  Wired<Label> BackMaxAssaultDamageLabel{this, "BackMaxAssaultDamageLabel"};
  Wired<Label> BackMaxMagicDamageLabel{this, "BackMaxMagicDamageLabel"};
  Rec<UserSummary> _summary;
};

}  // namespace olvane
