#include "engine/animation/animator.h"
#include "events/dragon/battle/screens.h"
#include "framework/scene_operations.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr Vec3 HERO_POSITION{1, 0, -1};
constexpr Vec3 HERO_ANGLES{0, -170, 0};
constexpr Vec3 BOX_POSITION{0, 0, -2};
constexpr Vec3 BOX_ANGLES{0, -135, 0};
constexpr float PAUSE_BEFORE_BOX = 1;
constexpr float OPENING_TIME = 2.3f;
constexpr float PAUSE_AFTER_BOX = 1;

}  // namespace

Template HomeQuestCtrl::SelectTresure(HomeTreasureType type) const {
  if (TutorialManager::NowTutorial() || type == HomeTreasureType::EggR) return eggRTemplate;
  return type == HomeTreasureType::EggSR ? eggSRTemplate : treasureBoxTemplate;
}

void HomeQuestCtrl::TakeTreasureStance() {
  IsEffectPlaying = true;
  meCtrl->Object()->SetLocalPosition(HERO_POSITION);
  meCtrl->Object()->SetLocalEuler(HERO_ANGLES);
}

Ref<SceneObject> HomeQuestCtrl::PlaceBox(const Template& box) const {
  const Ref<SceneObject> object = KsCommon::AddChild(root3D, box, BOX_POSITION);
  object->SetLocalEuler(BOX_ANGLES);
  return object;
}

Routine HomeQuestCtrl::AppearTreasureBox(HomeReward homeReward) {
  TakeTreasureStance();
  co_await Seconds(PAUSE_BEFORE_BOX);
  const Ref<SceneObject> box = PlaceBox(SelectTresure(homeReward.type));
  if (!TutorialManager::NowTutorial() && homeReward.type == HomeTreasureType::Box) {
    co_await meCtrl->WaitForAttackedTreasure(box);
  }

  box->Get<Animator>()->SetTrigger("attack");
  ShowBossBattleRewardCutin();
  co_await Seconds(OPENING_TIME);

  box->Get<Animator>()->SetTrigger("delete");
  meCtrl->WinStart();
  if (TutorialManager::NowTutorial()) {
    if (PlayGetTreasureForTutorial) co_await Ended(PlayGetTreasureForTutorial());
  } else if (PlayGetTreasure) {
    co_await Ended(PlayGetTreasure(homeReward.rewardModels));
  }

  meCtrl->WinEnd();
  IsEffectPlaying = false;
  if (homeReward.exp > 0) GetExp(*homeReward.exp, meCtrl->Object()->Position());
  if (homeReward.isLevelup) LevelUp();
  co_await Seconds(PAUSE_AFTER_BOX);
  box->Destroy();
}

Routine HomeQuestCtrl::GuildBattleRewards(RecList<ItemAmount> rewards, WIN_KIND winKind) {
  TakeTreasureStance();
  co_await Seconds(PAUSE_BEFORE_BOX);
  const Ref<SceneObject> box = PlaceBox(treasureBoxTemplate);
  co_await meCtrl->WaitForAttackedTreasure(box);

  box->Get<Animator>()->SetTrigger("attack");
  ShowGuildBattleRewardCutin(winKind);
  co_await Seconds(OPENING_TIME);

  box->Get<Animator>()->SetTrigger("delete");
  meCtrl->WinStart();
  if (PlayGetTreasureForGuildBattle) co_await Ended(PlayGetTreasureForGuildBattle(rewards));

  meCtrl->WinEnd();
  IsEffectPlaying = false;
  box->Destroy();
}

void HomeQuestCtrl::ShowBattle() { PageManager::GoScene<HomeBossPage>({}, {.refreshType = REFRESH_TYPE::Force}); }

}  // namespace olvane
