/*
 * Runs the powder button, the throw and the batch of slimes. Throw hands its members by value to
 * ThrowOn, a coroutine that therefore does not need this object once started. ThrowOn blocks
 * touches, darkens the field, has the hero cast, calls spawnBatch and clears up without waiting
 * for the batch. SpawnBatch notes which special kinds came by chance, so that LastOfBatch can
 * choose the final slime.
 */
#include "home/field/home_slime_powder.h"

#include <optional>

#include "base/counts.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/button.h"
#include "engine/widgets/widget.h"
#include "framework/scene_operations.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/field/ihome_field_page.h"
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
// Between two slimes of a batch, in seconds.
constexpr float MAX_BATCH_INTERVAL = 0.1f;

// During a guild battle, the last slime of a batch restores AP.
bool IsApSlimeDue() {
  return !GuildBattleEventKing::InTerm() && User::Me()->InBattle() &&
         SlimePrefs::ApSlimeCount() < HomeSetting::instance()->MaxApSlimeCount;
}

Rec<MySlime> ApSlime() {
  const Rec<Slime> master = Slime::First([](const Slime& slime) { return slime.IsIn(Slime::Group::Ap); });
  // Null when no master belongs to the Ap group; SpawnAndRecord ignores it, and the batch ends one
  // slime short.
  return master ? UserSlime::FindBySlime(master) : nullptr;
}

// The last of a batch makes up for a kind that is due and has not come by chance.
Rec<MySlime> LastOfBatch(bool apSlimeAppeared, bool raidSlimeAppeared) {
  // An AP slime needs InBattle to be true and a raid slime needs it false, so at most one of the
  // two cases applies.
  if (!apSlimeAppeared && IsApSlimeDue()) return ApSlime();
  if (!raidSlimeAppeared && RaidEvent::CurrentEvent() && !User::Me()->InBattle()) return UserSlime::SelectRaidSlime();
  return UserSlime::SelectAppearSlime();
}

}  // namespace

// The arguments are kept as references, so they must outlive this object; what is assigned to them
// later is seen by the next Throw.
HomeSlimePowder::HomeSlimePowder(const Ref<SceneObject>& root, const Ref<HomeMeCtrl>& hero, const Template& blackout,
                                 const Template& powder)
    : root(root), hero(hero), blackout(blackout), powder(powder) {}

void HomeSlimePowder::SetButton(const HomeFieldHud& hud, bool canUse, std::function<void()> onUse) {
  if (TutorialManager::NowTutorial()) return hud.PowderButton->SetActive(false);

  hud.PowderButton->Get<Widget>()->SetAlpha(canUse ? 1 : DIMMED_ALPHA);
  // canUse is fixed in the handler, so a change in the slime count takes effect only when
  // SetButton runs again, which checkCanUsePowder sees to.
  hud.PowderButton->onClick.Set([canUse, onUse = std::move(onUse), balloon = hud.MaxSlimeCountBalloon] {
    if (canUse) return onUse();
    balloon->SetActive(true);
    balloon->Get<Tweener>()->Replay();
  });
}

Routine HomeSlimePowder::Throw(Host host, std::function<void()> spawnBatch) const {
  return ThrowOn(host, root, hero, blackout, powder, std::move(spawnBatch));
}

Routine HomeSlimePowder::ThrowOn(Host, Ref<SceneObject> root, Ref<HomeMeCtrl> hero, Template blackout, Template powder,
                                 std::function<void()> spawnBatch) {
  const Ref<HomeQuestSetting> setting = HomeQuestSetting::Instance();
  // An optional, so that the hold can be dropped at the brightening, ahead of the routine's end.
  std::optional<BlockHold> block(std::in_place);
  co_await Seconds(setting->POWDER_FADE_IN_TIME);
  const Ref<SceneObject> dark = KsCommon::AddChild(root, blackout);
  co_await Seconds(setting->FADE_IN_AFTER_POWDER_THROW_TIME);

  co_await hero->ThrowPowder();
  const Ref<SceneObject> cast = KsCommon::AddChild(root, powder, POWDER_POSITION);
  co_await Seconds(setting->POWDER_THROW_AFTER_SLIME_SPAWN_TIME);
  // Not awaited: with the default timings the throw ends about 0.8 seconds after this, while 50
  // slimes up to 0.1 seconds apart can take 5.
  spawnBatch();
  co_await Seconds(setting->SLIME_SPAWN_AFTER_FADE_OUT_TIME);

  dark->Find("Blackout")->Get<Animator>()->Play("FadeGloomyToBright");
  block.reset();
  co_await Seconds(setting->FADE_OUT_AFTER_DESTROY_TIME);
  dark->Destroy();
  cast->Destroy();
  hero->OnEndPowder();
}

Routine HomeSlimePowder::SpawnBatch(Host, PlaceSlime place) {
  bool apSlimeAppeared = false;
  bool raidSlimeAppeared = false;
  // The count runs down, so 1 marks the last slime: of three, the first two are drawn freely.
  for (int count = CappedCount(HomeSetting::instance()->SlimeCountByPowder, MAX_SLIMES, "A powder's slimes"); count > 0;
       --count) {
    const Rec<MySlime> slime =
        count == 1 ? LastOfBatch(apSlimeAppeared, raidSlimeAppeared) : UserSlime::SelectAppearSlime();
    if (slime.As<RaidSlime>()) raidSlimeAppeared = true;
    if (slime && slime->Slime()->IsIn(Slime::Group::Ap)) apSlimeAppeared = true;
    place(slime);
    co_await Seconds(Random::Range(0.f, MAX_BATCH_INTERVAL));
  }
  SlimePrefs::Save();
}

}  // namespace olvane
