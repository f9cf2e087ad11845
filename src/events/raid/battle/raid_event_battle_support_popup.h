#pragma once

#include "base/rec.h"
#include "model/raid/battle_data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// The owner's call for help: guild members, followers, everyone; the choice is kept for later battles.
class RaidEventBattleSupportPopup : public BasePopup {
  COMPONENT(RaidEventBattleSupportPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickGuild();
  void OnClickFollow();
  void OnClickAll();
  void OnClickDecide();
  // The audiences of the call, the ones already asked included.
  static int RescueType(bool guild, bool follow, bool all);

 private:
  void updateUI();
  Routine sendSupportImpl();

  Wired<SceneObject> guildButton{this, "guildButton"};
  Wired<SceneObject> guildSendButton{this, "guildSendButton"};
  Wired<SceneObject> followButton{this, "followButton"};
  Wired<SceneObject> followSendButton{this, "followSendButton"};
  Wired<SceneObject> guildSendText{this, "guildSendText"};
  Wired<SceneObject> guildSendTextRare{this, "guildSendTextRare"};
  Wired<SceneObject> guildCheck{this, "guildCheck"};
  Wired<SceneObject> followCheck{this, "followCheck"};
  Wired<SceneObject> allCheck{this, "allCheck"};
  Wired<SceneObject> sendSpportButton{this, "sendSpportButton"};
  Wired<SceneObject> sendSpportDisableButton{this, "sendSpportDisableButton"};
  Callback<void()> onSent{this};
  Rec<Raid::BattleData> battle;
};

}  // namespace olvane
