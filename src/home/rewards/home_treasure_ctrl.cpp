#include "home/rewards/home_treasure_ctrl.h"

#include "engine/animation/animator.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/rewards/treasure_get_item_ctrl.h"
#include "home/rewards/treasure_get_mask_ctrl.h"
#include "model/items/item_amount.h"

namespace olvane {
namespace {

constexpr float UNSKIPPABLE_SECONDS = 0.8f;
constexpr float CLOSING_SECONDS = 1;

}  // namespace

DEFINE_COMPONENT(HomeTreasureCtrl);

void HomeTreasureCtrl::Serve(HomeQuestCtrl& field) {
  servedField = &field;
  field.ShowBossBattleRewardCutin.Add(this, Bind(this, &HomeTreasureCtrl::ShowBossBattleRewardCutin));
  field.ShowGuildBattleRewardCutin.Add(this, Bind(this, &HomeTreasureCtrl::ShowGuildBattleRewardCutin));
  field.PlayGetTreasure = Bind(this, &HomeTreasureCtrl::PlayGetTreasure);
  field.PlayGetTreasureForGuildBattle = Bind(this, &HomeTreasureCtrl::PlayGetTreasureForGuildBattle);
}

void HomeTreasureCtrl::OnDestroy() {
  if (!servedField) return;
  servedField->PlayGetTreasure = nullptr;
  servedField->PlayGetTreasureForGuildBattle = nullptr;
}

void HomeTreasureCtrl::ShowBossBattleRewardCutin() {
  showRewardCutin(Template::Load("HomeQuest/Treasure/TreasureCutin"));
}

void HomeTreasureCtrl::ShowGuildBattleRewardCutin(GuildBattleMatch::WIN_KIND winKind) {
  const bool won = winKind == GuildBattleMatch::WIN_KIND::Win;
  showRewardCutin(Template::Load(won ? "HomeQuest/Treasure/BattleWinCutin" : "HomeQuest/Treasure/BattleJoinCutin"));
}

Routine HomeTreasureCtrl::showRewardCutin(Template cutin) {
  co_await Seconds(HomeQuestSetting::Instance()->DELEY_TREASURE_GET);
  m_rewardCutin = cutin.Instantiate(HomePageRoot);
  m_rewardCutin->SetLocalPosition(HomeQuestSetting::Instance()->POSITION_TREASURE_GET);
}

Routine HomeTreasureCtrl::PlayGetTreasure(std::vector<HomeRewardModel> rewards) {
  const auto view = Template::Load("HomeQuest/Treasure/TreasureGetItem").Instantiate<TreasureGetItemCtrl>(HomePageRoot);
  view->SetItem(rewards);
  const auto mask = Template::Load("HomeQuest/Treasure/TreasureGetMask").Instantiate<TreasureGetMaskCtrl>(HomePageRoot);
  mask->SetMask(view->ItemCount());

  co_await Seconds(UNSKIPPABLE_SECONDS);
  mask->IsSkipEnabled = true;
  co_await Until([&] { return mask->IsTouched(); });

  view->Get<Animator>()->Play("TreasureGetItem_end");
  mask->Get<Animator>()->Play("TreasureGetMask_end");
  if (m_rewardCutin) m_rewardCutin->Get<Animator>()->SetTrigger("end");
  co_await Seconds(CLOSING_SECONDS);
  view->Object()->Destroy();
  mask->Object()->Destroy();
  if (m_rewardCutin) m_rewardCutin->Destroy();
}

Routine HomeTreasureCtrl::PlayGetTreasureForGuildBattle(RecList<ItemAmount> rewards) {
  std::vector<HomeRewardModel> models;
  for (const Rec<ItemAmount>& reward : rewards) models.push_back(HomeRewardModel::From(*reward));
  return PlayGetTreasure(std::move(models));
}

}  // namespace olvane
