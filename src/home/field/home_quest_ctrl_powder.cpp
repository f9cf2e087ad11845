#include <optional>

#include "base/bind.h"
#include "base/counts.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/button.h"
#include "engine/widgets/widget.h"
#include "framework/scene_operations.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "model/home/home_setting.h"
#include "model/home/slime_prefs.h"
#include "model/home/user_slime.h"
#include "model/king/guild_battle_event_king.h"
#include "model/raid/raid_event.h"
#include "model/raid/raid_slime.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr Vec3 POWDER_POSITION{0, 0, -2};
constexpr float DIMMED_ALPHA = 0.5f;

// During a guild battle, the last slime of a batch restores AP.
bool IsApSlimeDue() {
  return !GuildBattleEventKing::InTerm() && User::Me()->InBattle() &&
         SlimePrefs::ApSlimeCount() < HomeSetting::instance()->MaxApSlimeCount;
}

Rec<MySlime> ApSlime() {
  const Rec<Slime> master = Slime::First([](const Slime& slime) { return slime.IsIn(Slime::Group::Ap); });
  return master ? UserSlime::FindBySlime(master) : nullptr;
}

// The last of a batch makes up for a kind that is due and has not come by chance.
Rec<MySlime> LastOfBatch(bool apSlimeAppeared, bool raidSlimeAppeared) {
  if (!apSlimeAppeared && IsApSlimeDue()) return ApSlime();
  if (!raidSlimeAppeared && RaidEvent::CurrentEvent() && !User::Me()->InBattle()) return UserSlime::SelectRaidSlime();
  return UserSlime::SelectAppearSlime();
}

}  // namespace

void HomeQuestCtrl::checkCanUsePowder() { SetPowderButtonStatus(!IsSlimeCountOverLimit()); }

void HomeQuestCtrl::SetPowderButtonStatus(bool canUse) {
  const HomeFieldHud hud = Page().Hud();
  if (TutorialManager::NowTutorial()) return hud.PowderButton->SetActive(false);

  hud.PowderButton->Get<Widget>()->SetAlpha(canUse ? 1 : DIMMED_ALPHA);
  hud.PowderButton->onClick.Set(Bind(this, [this, canUse, balloon = hud.MaxSlimeCountBalloon] {
    if (canUse) return Page().OnClickPowder();
    balloon->SetActive(true);
    balloon->Get<Tweener>()->Replay();
  }));
}

void HomeQuestCtrl::PostUseSlimePowder() {
  UpdateUserParams(false);
  ShowPowderEffect();
}

Routine HomeQuestCtrl::ShowPowderEffect() { return powderEffectImpl(); }

Routine HomeQuestCtrl::powderEffectImpl() {
  const Ref<HomeQuestSetting> setting = HomeQuestSetting::Instance();
  std::optional<BlockHold> block(std::in_place);
  co_await Seconds(setting->POWDER_FADE_IN_TIME);
  const Ref<SceneObject> blackout = KsCommon::AddChild(root3D, blackoutTemplate);
  co_await Seconds(setting->FADE_IN_AFTER_POWDER_THROW_TIME);

  co_await meCtrl->ThrowPowder();
  const Ref<SceneObject> powder = KsCommon::AddChild(root3D, powderTemplate, POWDER_POSITION);
  co_await Seconds(setting->POWDER_THROW_AFTER_SLIME_SPAWN_TIME);
  AddMonstersPowder(currentPartitionId);
  co_await Seconds(setting->SLIME_SPAWN_AFTER_FADE_OUT_TIME);

  blackout->Find("Blackout")->Get<Animator>()->Play("FadeGloomyToBright");
  block.reset();
  co_await Seconds(setting->FADE_OUT_AFTER_DESTROY_TIME);
  blackout->Destroy();
  powder->Destroy();
  meCtrl->OnEndPowder();
}

Routine HomeQuestCtrl::AddMonstersPowder(int partitionId) {
  bool apSlimeAppeared = false;
  bool raidSlimeAppeared = false;
  for (int count = CappedCount(HomeSetting::instance()->SlimeCountByPowder, MAX_SLIMES_BY_POWDER, "A powder's slimes");
       count > 0; --count) {
    const Rec<MySlime> slime =
        count == 1 ? LastOfBatch(apSlimeAppeared, raidSlimeAppeared) : UserSlime::SelectAppearSlime();
    if (slime.As<RaidSlime>()) raidSlimeAppeared = true;
    if (slime && slime->Slime()->IsIn(Slime::Group::Ap)) apSlimeAppeared = true;
    SpawnAndRecord(partitionId, true, slime);
    co_await Seconds(Random::Range(0.f, MAX_BATCH_INTERVAL));
  }
  SlimePrefs::Save();
}

}  // namespace olvane
