#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "model/home/home_reward.h"
#include "model/livebattle/guild_battle_match.h"

namespace olvane {

class HomeQuestCtrl;

// On the home page: the cut-in when the hero opens a treasure box, and then the view of what it held.
class HomeTreasureCtrl : public Component {
  COMPONENT(HomeTreasureCtrl, Component);

 public:
  // Takes on the field's treasure events, for as long as the page lives.
  void Serve(HomeQuestCtrl& field);

  void ShowBossBattleRewardCutin();
  void ShowGuildBattleRewardCutin(GuildBattleMatch::WIN_KIND winKind);
  // Both end when the player has dismissed the view, which takes the cut-in with it.
  Routine PlayGetTreasure(std::vector<HomeRewardModel> rewards);
  Routine PlayGetTreasureForGuildBattle(RecList<ItemAmount> rewards);

 private:
  void OnDestroy() override;
  Routine showRewardCutin(Template cutin);

  Wired<SceneObject> HomePageRoot{this, "Root"};
  Ref<HomeQuestCtrl> servedField;
  Ref<SceneObject> m_rewardCutin;
};

}  // namespace olvane
