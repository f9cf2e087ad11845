#include "home/rewards/home_treasure_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "engine/render/placement.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/rewards/treasure_get_item_ctrl.h"
#include "home/rewards/treasure_get_mask_ctrl.h"
#include "model/items/item_amount.h"
#include "shell/overlays/result_card.h"

namespace olvane {
namespace {

constexpr float UNSKIPPABLE_SECONDS = 0.8f;
constexpr float CLOSING_SECONDS = 1;
// The banner's slam ends in this time.
constexpr float BANNER_LANDS_SECONDS = 0.3f;
constexpr float BANNER_WATCH_SECONDS = 0.1f;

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
  // The banner lands over the top of the home: the home's buttons under it, those that show later too, step aside
  // while it stands, rather than show cut by it, and come back with it gone.
  co_await Seconds(BANNER_LANDS_SECONDS);
  const Ref<SceneObject> banner = m_rewardCutin ? m_rewardCutin->FindDeep("title") : nullptr;
  if (!banner) co_return;
  // Where it stands once landed, not where it flies off to as it goes.
  const Rect landed = Placement(*banner).Bounds();
  std::vector<Ref<SceneObject>> aside;
  while (m_rewardCutin) {
    for (const Ref<Button>& button : HomePageRoot->GetAllInChildren<Button>()) {
      const Ref<SceneObject> object = button->Object();
      if (object->IsWithin(*m_rewardCutin) || object->GetInParent<TreasureGetItemCtrl>() ||
          object->GetInParent<TreasureGetMaskCtrl>() || Placement(*object).Bounds().Intersect(landed).Empty()) {
        continue;
      }
      object->SetActive(false);
      aside.push_back(object);
    }
    co_await Seconds(BANNER_WATCH_SECONDS);
  }
  for (const Ref<SceneObject>& object : aside) {
    if (object) object->SetActive(true);
  }
}

Routine HomeTreasureCtrl::PlayGetTreasure(std::vector<HomeRewardModel> rewards) {
  const auto view = Template::Load("HomeQuest/Treasure/TreasureGetItem").Instantiate<TreasureGetItemCtrl>(HomePageRoot);
  view->SetItem(rewards);
  const auto mask = Template::Load("HomeQuest/Treasure/TreasureGetMask").Instantiate<TreasureGetMaskCtrl>(HomePageRoot);
  mask->SetMask(view->ItemCount());

  // What the box gave stands to be read: the hand that tapped at the box goes on at the same beat. A tap after the
  // view's first moments is kept, and takes it away as soon as it has been read.
  const double shownAt = ResultCard::ComesUp();
  co_await Seconds(UNSKIPPABLE_SECONDS);
  mask->IsSkipEnabled = true;
  co_await Until([&] { return ResultCard::HasBeenRead(shownAt); });
  if (!mask->IsTouched()) mask->ShowPrompt();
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
